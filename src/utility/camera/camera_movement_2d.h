#pragma once
// Drives the camera it sits on in one of four modes: dragging with a mouse button and zooming with the
// wheel, following a target in the physics step, gliding to a focus point, or standing still. Works with
// orthographic cameras (zoom changes the size) and perspective ones (zoom changes the depth), and saves and
// restores its placement and size. Every eased step uses the physics step length, also those run each frame.

#include "engine/base/bounds.h"
#include "engine/base/plane.h"
#include "engine/graphics/camera.h"
#include "utility/misc/base_behaviour.h"

namespace Gadrin {

class CameraMovement2D : public BaseBehaviour {
public:
    enum class MoveMode { MouseDrag, FollowTarget, FocusOnPoint, LinearMovement };

    /// The saved placement and the orthographic size.
    class CameraState : public TransfromState {
    public:
        float size = 0;
        void Save(BaseBehaviour& behaviour) override;
    };

    MoveMode mode = MoveMode::MouseDrag;
    int mouseDragButton = 2;
    float zoomSpeed = 5;
    float scrollSpeed = 5;
    float maxSize = 50;
    float minSize = -50;
    bool scrollZoomIntoMouse = true;
    bool lerpPosition = true;
    float movementSmooth = 0;  ///< 0 eases fastest, 1 slowest
    engine::Vector3 targetFollowingOffset;

    void Init() override;
    void Update() override;
    void FixedUpdate() override;

    void SetTarget(engine::Transform* target);
    void SetTargetSize(float size) { m_targetSize = size; }
    void SetSizeImmediately(float size);
    void FocusOnPoint(engine::Vector3 point);
    void FocusOnPoint(engine::Vector3 point, float focusSize);
    /// Moves the camera there when it differs from the last place it was put.
    void SetCameraPosition(engine::Vector3 position);
    /// The pointer in the world, with its z replaced.
    engine::Vector3 GetMouse(float z) const;
    float GetSmooth() const { return (1.001f - movementSmooth) * 25; }

    State& state() override { return m_state; }
    void SaveState() override { m_state.Save(*this); }
    /// Takes a CameraState only.
    void LoadState(State& state) override;

    bool isDragging() const { return m_dragging; }
    bool isMoving() const { return m_isMoving; }
    bool isZooming() const { return m_isZooming; }
    bool isScrolling() const { return m_isScrolling; }
    const engine::Bounds& cameraBounds() const { return m_cameraBounds; }

private:
    void DragStep();
    void WheelStep();
    void ZoomStep();
    void FocusStep();
    void FollowStep();
    float CurrentSize() const { return m_orthographic ? m_camera->orthographicSize : m_perspectiveDepth; }
    void ResizeBounds(float size);

    engine::Ref<engine::Camera> m_camera;
    bool m_orthographic = true;
    float m_orthographicSize = 0;
    float m_perspectiveDepth = 0;
    float m_targetSize = 0;
    float m_zPos = 0;
    engine::Bounds m_cameraBounds;
    engine::Plane m_plane;
    engine::Vector3 m_pressedMouse, m_pressedCamPos, m_focusPoint, m_lastCamPos;
    engine::Ref<engine::Transform> m_target;
    bool m_hasTarget = false;
    bool m_dragging = false, m_isMoving = false, m_isZooming = false, m_isScrolling = false;
    CameraState m_state;
};

}  // namespace Gadrin
