/*
 * Moves and zooms a camera in one of three modes. Update drives focusing and mouse dragging,
 * FixedUpdate drives following a target, and each step computes a goal that SetCameraPosition
 * applies. Zooming chases m_targetSize, which is a view size for an orthographic camera and a z
 * depth for a perspective one. Init must run first, since it finds the camera and sets the sizes,
 * depth and plane that the other methods read.
 */
#include "utility/camera/camera_movement_2d.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/base/mathf.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace Gadrin {

using engine::Vector3;

namespace {

float Step() {
    return engine::Time::fixedDeltaTime();
}

}  // namespace

void CameraMovement2D::CameraState::Save(BaseBehaviour& behaviour) {
    TransfromState::Save(behaviour);
    auto* camera = behaviour.GetComponent<engine::Camera>();
    size = camera != nullptr ? camera->orthographicSize : 0;
}

void CameraMovement2D::Init() {
    BaseBehaviour::Init();
    m_camera = GetComponent<engine::Camera>();
    if (!m_camera) engine::Fatal(object().name + ": a camera mover needs a Camera on its object");
    Vector3 position = transform().position();
    m_pressedMouse = m_pressedCamPos = position;
    m_orthographic = m_camera->orthographic;
    m_orthographicSize = m_camera->orthographicSize;
    m_perspectiveDepth = m_zPos = position.z;
    // ResizeBounds reads m_orthographic and m_zPos, so both must be set before this call.
    ResizeBounds(m_orthographicSize);
    m_targetSize = m_orthographic ? m_orthographicSize : m_perspectiveDepth;
    m_hasTarget = static_cast<bool>(m_target);
    m_state = CameraState();
    m_plane = engine::Plane({0, 0, 1}, Vector3::zero());
}

// Recomputes the visible area around the current position. Orthographic `size` is half the height:
// 5 at aspect 1.6 gives 16 by 10. Perspective ignores `size` and takes the height seen at z = 0,
// with the field of view turned from degrees into radians: m_zPos -10 and 60 degrees give about
// 11.55.
void CameraMovement2D::ResizeBounds(float size) {
    float aspect = m_camera->aspect();
    Vector3 extent;
    if (m_orthographic) {
        extent = {size * aspect * 2, size * 2, 0};
    } else {
        float h = m_zPos * -2 * std::tan(m_camera->fieldOfView * 0.5f * 0.017453292f);
        extent = {h * aspect, h, 0};
    }
    m_cameraBounds = engine::Bounds(transform().position(), extent);
}

void CameraMovement2D::Update() {
    if (!m_camera) return;
    if (mode == MoveMode::FocusOnPoint) {
        FocusStep();
        ZoomStep();
    } else if (mode == MoveMode::MouseDrag) {
        DragStep();
        WheelStep();
    }
}

void CameraMovement2D::FixedUpdate() {
    if (m_camera && mode == MoveMode::FollowTarget) FollowStep();
}

void CameraMovement2D::SetTarget(engine::Transform* target) {
    m_target = target;
    m_hasTarget = target != nullptr;
}

void CameraMovement2D::SetSizeImmediately(float size) {
    // The target size is set as well; otherwise the next ZoomStep would drift back towards the old
    // one.
    m_orthographicSize = m_targetSize = size;
    ResizeBounds(size);
    m_camera->orthographicSize = size;
}

// Changes only the position goal, so a zoom under way keeps its target size; the overload below
// replaces that too.
void CameraMovement2D::FocusOnPoint(Vector3 point) {
    m_focusPoint = point;
    mode = MoveMode::FocusOnPoint;
}

void CameraMovement2D::FocusOnPoint(Vector3 point, float focusSize) {
    FocusOnPoint(point);
    m_targetSize = focusSize;
}

void CameraMovement2D::SetCameraPosition(Vector3 p) {
    if (p == m_lastCamPos) {
        m_isMoving = false;
        return;
    }
    // An orthographic camera stays at the depth it had in Init, whatever z the goal carries.
    if (m_orthographic) p.z = m_zPos;
    m_lastCamPos = p;
    m_cameraBounds.center = p;
    transform().position(p);
    m_isMoving = true;
}

// An orthographic camera converts the pointer directly. Otherwise the main camera's ray is
// followed to the z = 0 plane set up in Init. The caller's `z` replaces the result's in both
// cases.
Vector3 CameraMovement2D::GetMouse(float z) const {
    Vector3 pointer = engine::Input::mousePosition();
    Vector3 world;
    if (m_orthographic) {
        world = m_camera->ScreenToWorldPoint(pointer);
    } else if (engine::Camera* main = engine::Camera::main()) {
        engine::Ray ray = main->ScreenPointToRay(pointer);
        float enter = 0;
        m_plane.Raycast(ray, enter);
        world = ray.GetPoint(enter);
    }
    world.z = z;
    return world;
}

void CameraMovement2D::LoadState(State& state) {
    auto* camera = dynamic_cast<CameraState*>(&state);
    if (camera == nullptr) engine::Fatal(object().name + ": a camera mover loads camera states only");
    m_state = *camera;
    SetSizeImmediately(m_state.size);
    m_state.Load(*this);
}

void CameraMovement2D::DragStep() {
    if (engine::Input::GetMouseButtonDown(mouseDragButton)) {
        m_dragging = true;
        m_pressedMouse = GetMouse(0);
        m_pressedCamPos = transform().position();
    }
    if (m_dragging) {
        // The offset is measured from where the button went down, not from the last frame, so the
        // goal does not build up errors. In an orthographic view 16 wide, d.x = 0.25 moves the
        // goal by 4.
        Vector3 d = m_pressedMouse - GetMouse(0);
        float sx = 2, sy = 2;
        if (m_orthographic) {
            sx = m_cameraBounds.size().x;
            sy = m_cameraBounds.size().y;
        }
        Vector3 goal = m_pressedCamPos + Vector3{d.x * sx, d.y * sy, 0};
        Vector3 position =
            lerpPosition ? Vector3::Lerp(transform().position(), goal, Step() * GetSmooth()) : goal;
        SetCameraPosition(position);
    }
    // Release is checked last, so the frame that lets go still applies its movement.
    if (engine::Input::GetMouseButtonUp(mouseDragButton)) m_dragging = false;
}

void CameraMovement2D::WheelStep() {
    float w = engine::Input::GetAxis("Mouse ScrollWheel");
    if (w != 0) {
        // The step is proportional to the target: at 10, with w = 0.1 and scrollSpeed = 2, it
        // becomes 9.8. A negative perspective depth also moves towards zero, from -10 to -9.8. The
        // clamp below needs minSize to be no greater than maxSize.
        m_targetSize += w * scrollSpeed * (-0.1f * m_targetSize);
        m_targetSize = std::clamp(m_targetSize, minSize, maxSize);
        m_isScrolling = true;
    } else {
        m_isScrolling = false;
    }
    if (engine::Mathf::Approximately(CurrentSize(), m_targetSize)) {
        m_isZooming = false;
        return;
    }
    // Must be read before ZoomStep, which resizes the bounds of an orthographic view. A
    // perspective zoom leaves their size alone, so the offset below comes out as zero.
    Vector3 before = m_cameraBounds.size();
    ZoomStep();
    // During a drag the position follows from the press point, so zooming must not shift it as
    // well.
    if (m_dragging || !scrollZoomIntoMouse) return;
    // The pointer's offset from the view's middle, scaled by how much the view shrank or grew.
    Vector3 mouse = GetMouse(0) - Vector3{0.5f, 0.5f, 0};
    Vector3 change = before - m_cameraBounds.size();
    Vector3 offset = {mouse.x * change.x, mouse.y * change.y, 0};
    if (before.x != 0 && before.y != 0) offset = {offset.x / before.x, offset.y / before.y, 0};
    SetCameraPosition(transform().position() + offset);
}

void CameraMovement2D::ZoomStep() {
    if (engine::Mathf::Approximately(m_camera->orthographicSize, m_targetSize)) {
        m_isZooming = false;
        return;
    }
    if (m_orthographic) {
        // Each step covers a fraction of the remaining distance, so the zoom slows as it nears the
        // target: a fraction of 0.1 takes 10 to 9.5 on the way to 5.
        float size = engine::Mathf::Lerp(m_camera->orthographicSize, m_targetSize, Step() * zoomSpeed);
        ResizeBounds(size);
        m_cameraBounds.center = transform().position();
        m_camera->orthographicSize = m_orthographicSize = size;
    } else {
        m_perspectiveDepth = engine::Mathf::Lerp(m_perspectiveDepth, m_targetSize, Step() * zoomSpeed);
        Vector3 position = transform().position();
        position.z = m_perspectiveDepth + (mode == MoveMode::FollowTarget ? targetFollowingOffset.z : 0);
        transform().position(position);
    }
    m_isZooming = true;
}

void CameraMovement2D::FocusStep() {
    SetCameraPosition(lerpPosition ? Vector3::Lerp(m_lastCamPos, m_focusPoint, Step() * GetSmooth())
                                   : m_focusPoint);
}

void CameraMovement2D::FollowStep() {
    if (!m_hasTarget || !m_target) return;
    // The offset is subtracted: a target at x = 10 with an offset of 3 puts the goal at 7.
    Vector3 goal = m_target->position() - targetFollowingOffset;
    SetCameraPosition(lerpPosition ? Vector3::Lerp(m_lastCamPos, goal, Step() * GetSmooth()) : goal);
}

}  // namespace Gadrin
