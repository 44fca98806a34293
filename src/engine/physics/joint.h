#pragma once
// What joints have in common: a joint ties the body on its own object to a connected body, or to the world
// when there is none, at an anchor. It takes part while it is enabled on an active object whose body is
// simulated; a joint whose connected body is not simulated waits for it. Changing where the joint sits
// (anchor, axes, connected body or connected anchor) rebuilds it at the next step; the other settings act on
// the joint as it is, every step.

#include <cstdint>
#include <limits>

#include "engine/base/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {

class Rigidbody;

namespace detail {
class World;
struct JointRecord;
}  // namespace detail

class Joint : public Component {
public:
    Ref<Rigidbody> connectedBody;              ///< empty: the joint holds its body to the world
    Vector3 anchor;                            ///< in its own object's local space
    Vector3 axis = Vector3::right();           ///< in its own object's local space
    Vector3 connectedAnchor;                   ///< in the connected body's local space, or in the world
    bool autoConfigureConnectedAnchor = true;  ///< the connected anchor is where the anchor stands when built
    bool enableCollision = false;              ///< whether the two bodies still collide with each other
    /// The force and the torque that break the joint: the joint is destroyed after the step in which its
    /// solver needed more. The solver measures one impulse, so the smaller of the two decides.
    float breakForce = std::numeric_limits<float>::infinity();
    float breakTorque = std::numeric_limits<float>::infinity();
    // Kept for the joint's settings; the solver here has no counterpart for them.
    bool enablePreprocessing = true;
    float massScale = 1;
    float connectedMassScale = 1;

    Joint() = default;
    /// A copy takes the settings only; it joins the simulation when it wakes.
    Joint(const Joint& other);
    ~Joint() override;

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// The joint's own frame in its object's local space: the first axis along `axis`.
    virtual Vector3 secondAxis() const { return Vector3::up(); }

    friend class detail::World;
    detail::JointRecord* _record = nullptr;  ///< set while the joint is registered
};

}  // namespace engine
