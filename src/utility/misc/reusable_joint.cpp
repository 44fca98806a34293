/*
 * Copies a joint's settings at construction and adds a hinge with them to the same object whenever
 * the reference to the current joint has gone empty. Break and joint() both go through the virtual
 * Restore, so a derived class's extra settings are applied there too.
 */
#include "utility/misc/reusable_joint.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"

namespace Gadrin {

ReusableJoint::ReusableJoint(engine::Joint& joint)
    : m_conAnchor(joint.connectedAnchor),
      m_anchor(joint.anchor),
      m_axis(joint.axis),
      m_hinge(joint),
      m_connectedBody(joint.connectedBody),
      m_target(&joint.object()) {}

void ReusableJoint::Break() {
    // Makes sure m_hinge refers to a joint before it is dereferenced below.
    Restore();
    engine::Scene::current().Destroy(*m_hinge);
}

bool ReusableJoint::Restore() {
    if (m_hinge) return false;
    auto& hinge = m_target->Add<engine::HingeJoint>();
    hinge.connectedBody = m_connectedBody;
    hinge.anchor = m_anchor;
    hinge.connectedAnchor = m_conAnchor;
    hinge.axis = m_axis;
    m_hinge = hinge;
    return true;
}

engine::Joint& ReusableJoint::joint() {
    Restore();
    return *m_hinge;
}

ReusableHingeJoint::ReusableHingeJoint(engine::HingeJoint& hinge)
    : ReusableJoint(hinge), m_motor(hinge.motor), m_limits(hinge.limits) {}

bool ReusableHingeJoint::Restore() {
    // False means the current joint still exists, and its limits and motor are left untouched.
    if (!ReusableJoint::Restore()) return false;
    auto& hinge = static_cast<engine::HingeJoint&>(*m_hinge);
    hinge.limits = m_limits;
    hinge.motor = m_motor;
    return true;
}

}  // namespace Gadrin
