/*
 * Sizes the object once, at start, so later changes to the camera's size or aspect are not
 * followed; without a main camera the scale stays as it was.
 */
#include "utility/misc/camera_background_mesh.h"

#include "engine/base/log.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Gadrin {

void CameraBackgroundMesh::Start() {
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) {
        engine::Log::Error("{}: no main camera to cover", object().name);
        return;
    }
    float height = 2 * camera->orthographicSize;
    // An orthographic size of 5 and an aspect of 1.5 give (15, 10, 0).
    transform().localScale({height * camera->aspect(), height, 0});
}

}  // namespace Gadrin
