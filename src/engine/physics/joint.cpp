/*
 * Joins a joint to the physics world while it is enabled and reads a hinge's state back from the
 * Bullet constraint built for it. `_record` links the two sides: it is set while the joint is
 * registered, and both the teardown and the hinge's readings test it first. Registering builds no
 * constraint yet, so a reading can meet a record without one.
 */
#include "engine/physics/joint.h"

#include "engine/base/log.h"
#include "engine/base/mathf.h"
#include "engine/physics/detail/world.h"
#include "engine/physics/hinge_joint.h"
#include "engine/scene/scene_object.h"

namespace engine {

using detail::World;

// `_record` is left at its default nullptr. Were it copied, destroying the copy would unregister
// the source's joint.
Joint::Joint(const Joint& other)
    : Component(other),
      connectedBody(other.connectedBody),
      anchor(other.anchor),
      axis(other.axis),
      connectedAnchor(other.connectedAnchor),
      autoConfigureConnectedAnchor(other.autoConfigureConnectedAnchor),
      enableCollision(other.enableCollision),
      breakForce(other.breakForce),
      breakTorque(other.breakTorque),
      enablePreprocessing(other.enablePreprocessing),
      massScale(other.massScale),
      connectedMassScale(other.connectedMassScale) {}

Joint::~Joint() {
    if (_record != nullptr) World::current()->Unregister(*this);
}

void Joint::OnEnable() {
    World* world = World::current();
    if (world == nullptr) {
        Log::Error("{}: no physics module is booted, so its joint is not simulated", object().name);
        return;
    }
    world->Register(*this);
}

void Joint::OnDisable() {
    if (_record != nullptr) World::current()->Unregister(*this);
}

float HingeJoint::angle() const {
    World* world = World::current();
    if (world == nullptr || _record == nullptr) return 0;
    world->EnsureStructure();
    // The cast of an empty constraint gives nullptr, so a joint still waiting for its connected
    // body reads 0. A Bullet angle of -0.5 radians comes out as about 28.6 degrees.
    auto* hinge = dynamic_cast<btHingeConstraint*>(_record->constraint.get());
    // Bullet measures the connected side against the own one.
    return hinge != nullptr ? -hinge->getHingeAngle() * Mathf::Rad2Deg : 0;
}

float HingeJoint::velocity() const {
    if (_record == nullptr || _record->constraint == nullptr) return 0;
    auto* hinge = static_cast<btHingeConstraint*>(_record->constraint.get());
    // Bullet hinges turn about the z column of their frame; body B's rotation carries it into
    // world space.
    btVector3 worldAxis =
        hinge->getRigidBodyB().getWorldTransform().getBasis() * hinge->getBFrame().getBasis().getColumn(2);
    btVector3 relative =
        hinge->getRigidBodyB().getAngularVelocity() - hinge->getRigidBodyA().getAngularVelocity();
    return relative.dot(worldAxis) * Mathf::Rad2Deg;
}

}  // namespace engine
