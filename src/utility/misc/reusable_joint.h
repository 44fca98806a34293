#pragma once
// Remembers how a hinge joint was set up, so that it can be broken (destroyed) and built again later on
// the same object with the same connected body, anchors and axis.

#include "engine/base/vector3.h"
#include "engine/physics/hinge_joint.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"

namespace Gadrin {

class ReusableJoint {
public:
    explicit ReusableJoint(engine::Joint& joint);
    virtual ~ReusableJoint() = default;

    /// Destroys the current joint (at the end of the frame), building one first if there is none.
    virtual void Break();
    /// Builds a new hinge with the saved settings when the current joint is gone (destroyed or never
    /// made); true when it did.
    virtual bool Restore();
    /// The current joint, built again first if it is gone.
    engine::Joint& joint();

protected:
    engine::Vector3 m_conAnchor, m_anchor, m_axis;
    engine::Ref<engine::Joint> m_hinge;
    engine::Ref<engine::Rigidbody> m_connectedBody;
    engine::Ref<engine::SceneObject> m_target;
};

/// Also keeps the hinge's limits and motor values; the switches that turn them on are not kept, so a
/// rebuilt hinge has a new joint's switches.
class ReusableHingeJoint : public ReusableJoint {
public:
    explicit ReusableHingeJoint(engine::HingeJoint& hinge);

    bool Restore() override;

protected:
    engine::JointMotor m_motor;
    engine::JointLimits m_limits;
};

}  // namespace Gadrin
