#include "utility/misc/camera_background_mesh.h"

#include "engine/base/log.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "utility/extensions/layout_and_camera.h"

namespace Gadrin {

void CameraBackgroundMesh::Start() {
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) {
        engine::Log::Error("{}: no main camera to cover", object().name);
        return;
    }
    engine::Vector2 size = GetSize(*camera);
    transform().localScale({size.x, size.y, 0});
}

}  // namespace Gadrin
