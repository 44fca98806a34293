/*
 * Keeps a hinge's limits and motor in degrees and reads its angle and speed back from the Box2D
 * revolute joint. Setters store the value first and then call Retune, which hands it to the world
 * if the joint is registered. Configure runs when the joint is enabled or its bodies or anchor
 * change, and takes the zero of the joint angle from the transforms.
 */
#include "engine/physics2d/hinge_joint2d.h"

#include <cmath>

#include "engine/physics2d/detail/world2d.h"
#include "engine/scene/scene_object.h"

namespace engine {

void HingeJoint2D::useLimits(bool value) {
    _useLimits = value;
    Retune();
}

void HingeJoint2D::limits(JointAngleLimits2D value) {
    // One infinite or NaN bound refuses the pair, so min and max change together or not at all.
    if (Refused(std::isfinite(value.min) && std::isfinite(value.max), "limit")) return;
    _limits = value;
    Retune();
}

void HingeJoint2D::useMotor(bool value) {
    _useMotor = value;
    Retune();
}

void HingeJoint2D::motor(JointMotor2D value) {
    if (Refused(std::isfinite(value.motorSpeed) && std::isfinite(value.maxMotorTorque), "motor")) return;
    _motor = value;
    Retune();
}

float HingeJoint2D::jointAngle() const {
    const detail::JointRecord2D* record = this->record();
    if (record == nullptr || record->native == nullptr) return 0;
    // The cast relies on a hinge's native joint being a revolute joint. Box2D answers in radians.
    return static_cast<const b2RevoluteJoint*>(record->native)->GetJointAngle() * Mathf::Rad2Deg;
}

float HingeJoint2D::jointSpeed() const {
    const detail::JointRecord2D* record = this->record();
    if (record == nullptr || record->native == nullptr) return 0;
    return static_cast<const b2RevoluteJoint*>(record->native)->GetJointSpeed() * Mathf::Rad2Deg;
}

void HingeJoint2D::Configure(bool bodiesChanged) {
    Joint2D::Configure(bodiesChanged);
    // A moved anchor must not shift the zero of the joint angle, so only a fresh joining measures
    // it again.
    if (!bodiesChanged) return;
    Rigidbody2D* connected = connectedBody();
    float connectedAngle = connected != nullptr ? connected->transform().eulerAngles().z : 0;
    // Connected minus own: with the own object at 30 degrees and the connected one at 75 this is
    // 45. Without a connected body the world counts as 0.
    _referenceAngle = Mathf::DeltaAngle(transform().eulerAngles().z, connectedAngle);
}

}  // namespace engine
