#pragma once
// A free-look camera: look around with the right button, orbit a pivot with the left button and left
// Control, pan with the middle button, zoom (together with a pan) with the wheel; every input is eased.

#include "engine/base/vector2.h"
#include "engine/base/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

namespace Gadrin {

class CameraObserver : public engine::Component {
public:
    engine::Vector3 target;
    engine::Ref<engine::Transform> targetTransform;
    float rotateSpeed = 500;
    float zoomSpeed = 500;
    float dragSpeed = 500;
    float smoothTime = 0.5f;

    void Init();
    /// targetTransform's position when set, else target.
    engine::Vector3 GetTargetPos() const;
    /// One eased step towards `point`.
    void MoveTo(engine::Vector3 point);

    void Start() override { Init(); }
    void LateUpdate() override;

private:
    engine::Ref<engine::Transform> _transform;
    bool _useTransformTarget = false;
    engine::Vector2 _lookAroundAxis;
    engine::Vector2 _rotateAroundPivotAxis;
    engine::Vector3 _moveAxis;
    float _zDepth = 0;
    engine::Vector3 _currentPivot;
};

}  // namespace Gadrin
