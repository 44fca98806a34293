#pragma once
// Lets the pointer grab 2D physics objects and drag them: through a spring on a "hand" body that follows
// the pointer, by moving the grabbed body directly, or by placing a plain transform. The component sits on
// the hand, an object that also carries a Rigidbody2D and a SpringJoint2D.

#include <cstdint>

#include "engine/base/vector2.h"
#include "engine/base/vector3.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/physics2d/spring_joint2d.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"

namespace Gadrin {

class Dragger2D : public engine::Component {
public:
    enum class DragType { ByBody, ByPosition };
    enum class HookType { ByCollider, ByDistance };

    int _mouseButton = 0;
    bool _dragAll = true;          ///< any collider under the pointer, not only _dragTarget
    bool _multiplyByMass = false;  ///< the spring's frequency also times the hand's mass
    bool _freezeRotation = false;
    bool _makeStatic = false;  ///< move the body directly instead of by the spring
    engine::LayerMask _layerMask{7};
    float _dragForce = 0.5f;       ///< the hand's mass is this × 50
    float _hookDistance = 0.5f;    ///< grab radius around _dragTarget, for ByDistance
    float _springDistance = 0.5f;  ///< the spring's frequency is 1.1 − (this + 0.01)
    float _smoothDamp = 0;         ///< easing of direct moves; 0 leaves the object where it is
    DragType _dragType = DragType::ByBody;
    HookType _hookType = HookType::ByCollider;
    std::uint32_t _dragConstraints = engine::kFreeze2DNone;  ///< RigidbodyConstraints2D bits while dragged

    /// Set whenever a dragger wakes; nothing reads it.
    static inline bool canSlice = false;

    engine::Ref<engine::SceneObject> _dragTarget;

    /// Where the main camera's ray through the pointer meets the plane z = 0.
    engine::Vector3 GetMousePos() const;
    void StartDrag(engine::SceneObject& target, engine::Vector3 point);
    void EndDrag();
    bool dragging() const { return _dragging; }

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

private:
    engine::Ref<engine::SpringJoint2D> spring;
    engine::Ref<engine::Rigidbody2D> springBody;
    engine::Vector2 hookPoint;  ///< in the target's local 2D coordinates
    engine::Ref<engine::Rigidbody2D> draggedBody;
    engine::Ref<engine::Transform> draggedTransform;
    engine::Vector3 pressedMouse, pressedTarget;
    bool _dragging = false;
    std::uint32_t lastContraints = engine::kFreeze2DNone;
};

}  // namespace Gadrin
