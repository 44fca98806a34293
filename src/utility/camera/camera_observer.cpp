/*
 * Turns mouse movement into eased camera motion. Each LateUpdate pulls the stored look, orbit and
 * pan values towards the present input, or towards zero when the button is up, then turns, shifts
 * or orbits the camera by what is left of them, so motion runs on for a while after a release.
 * MoveTo and GetTargetPos stand apart from that loop.
 */
#include "utility/camera/camera_observer.h"

#include "engine/base/mathf.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "utility/extensions/transform.h"

namespace Gadrin {

using engine::Vector2;
using engine::Vector3;
namespace Input = engine::Input;

void CameraObserver::Init() {
    _transform = &transform();
    _useTransformTarget = static_cast<bool>(targetTransform);
}

Vector3 CameraObserver::GetTargetPos() const {
    return targetTransform ? targetTransform->position() : target;
}

void CameraObserver::MoveTo(Vector3 point) {
    transform().position(
        Vector3::Lerp(transform().position(), point, engine::Time::deltaTime() * smoothTime * 10));
}

void CameraObserver::LateUpdate() {
    // The share of the remaining way covered this frame: 0.02 s with smoothTime 0.5 gives 0.1, so
    // a larger smoothTime moves faster.
    float s = engine::Time::deltaTime() * smoothTime * 10;
    Vector2 mouse = {Input::GetAxis("Mouse X"), Input::GetAxis("Mouse Y")};
    Vector2 still = Vector2::zero();
    _lookAroundAxis =
        Vector2::Lerp(_lookAroundAxis, Input::GetMouseButton(1) ? mouse * rotateSpeed : still, s);
    bool orbit = Input::GetMouseButton(0) && Input::GetKey(engine::KeyCode::LeftControl);
    _rotateAroundPivotAxis = Vector2::Lerp(_rotateAroundPivotAxis, orbit ? mouse * rotateSpeed : still, s);
    Vector2 pan = Vector2::Lerp({_moveAxis.x, _moveAxis.y}, Input::GetMouseButton(2) ? mouse : still, s);
    _zDepth = engine::Mathf::Lerp(_zDepth, Input::GetAxis("Mouse ScrollWheel") * zoomSpeed * -100, s);
    _moveAxis = {pan.x, pan.y, _zDepth};

    engine::Transform& camera = transform();
    if (_lookAroundAxis != still) {
        Vector3 angles = camera.eulerAngles();
        camera.eulerAngles({angles.x - _lookAroundAxis.y, angles.y + _lookAroundAxis.x, angles.z});
    }
    // The minus cancels the one in -100 above, so a positive wheel value gives a positive z step.
    // The eased depth reaches the camera only while some pan is left.
    if (pan != still) camera.Translate(-(_moveAxis * dragSpeed) * s);
    if (_rotateAroundPivotAxis != still) {
        // Turned about the pivot by the camera's own angles, then looking at it with the world's up.
        Vector3 angles = camera.TransformDirection({_rotateAroundPivotAxis.y, _rotateAroundPivotAxis.x, 0});
        RotateAroundPivot(camera, _currentPivot, angles);
    }
}

}  // namespace Gadrin
