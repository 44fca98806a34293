// The joints of the physics world: each enabled joint becomes a Bullet constraint between the body on its
// object and the connected body (or Bullet's fixed body, for the world), built when both are in the world
// and built again whenever one of them is rebuilt or the joint's placement settings change.

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/base/log.h"
#include "engine/base/mathf.h"
#include "engine/physics/detail/world.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine::detail {

namespace {

/// A right-handed frame whose column `main` is `axis` and whose next column lies along `second` as far
/// as it can.
btMatrix3x3 FrameBasis(Vector3 axis, Vector3 second, int main) {
    btVector3 a = ToBullet(axis);
    a = a.fuzzyZero() ? btVector3(1, 0, 0) : a.normalized();
    btVector3 b = ToBullet(second);
    b -= a * a.dot(b);
    if (b.fuzzyZero()) {
        btVector3 unused;
        btPlaneSpace1(a, b, unused);
    }
    b.normalize();
    btVector3 c = a.cross(b);
    btMatrix3x3 basis;
    if (main == 0) {
        basis.setValue(a.x(), b.x(), c.x(), a.y(), b.y(), c.y(), a.z(), b.z(), c.z());
    } else {  // the axis last: Bullet's hinge turns about its frame's z
        basis.setValue(b.x(), c.x(), a.x(), b.y(), c.y(), a.y(), b.z(), c.z(), a.z());
    }
    return basis;
}

float Radians(float degrees) {
    return degrees * Mathf::Deg2Rad;
}

/// Bullet's range for one degree of freedom: equal ends lock it, a low end above the high one frees it.
std::pair<float, float> Range(ConfigurableJointMotion motion, float low, float high) {
    switch (motion) {
        case ConfigurableJointMotion::Locked:
            return {0, 0};
        case ConfigurableJointMotion::Limited:
            return {std::min(low, high), std::max(low, high)};
        case ConfigurableJointMotion::Free:
            break;
    }
    return {1, -1};
}

}  // namespace

void World::Register(Joint& joint) {
    auto record = std::make_unique<JointRecord>();
    record->joint = &joint;
    joint._record = record.get();
    _joints.push_back(std::move(record));
}

void World::Unregister(Joint& joint) {
    JointRecord* record = joint._record;
    if (record == nullptr) return;
    DropJoint(*record);
    joint._record = nullptr;
    std::erase_if(_joints, [&](const auto& r) { return r.get() == record; });
}

void World::DropJoint(JointRecord& joint) {
    if (joint.constraint == nullptr) return;
    _world->removeConstraint(joint.constraint.get());
    // What the joint held may have fallen asleep; now it is free to move.
    joint.constraint->getRigidBodyA().activate(true);
    joint.constraint->getRigidBodyB().activate(true);
    joint.constraint.reset();
    joint.own = joint.connected = nullptr;
}

void World::SettleJoints() {
    for (auto& record : _joints) {
        JointRecord& joint = *record;
        Joint& component = *joint.joint;
        auto* rigidbody = component.object().GetComponent<Rigidbody>();
        BodyRecord* own = rigidbody != nullptr ? rigidbody->_record : nullptr;
        Rigidbody* other = component.connectedBody.get();
        BodyRecord* connected = other != nullptr ? other->_record : nullptr;
        if (own == nullptr || (other != nullptr && connected == nullptr) || own == connected) {
            if (!joint.logged && (own == nullptr || own == connected)) {
                Log::Warning("{}: a joint needs a simulated body of its own, other than the connected one",
                             component.object().name);
                joint.logged = true;
            }
            DropJoint(joint);
            continue;
        }
        joint.logged = false;
        bool moved = joint.anchor != component.anchor || joint.axis != component.axis ||
                     joint.second != component.secondAxis() || joint.connectedBody != other ||
                     joint.connectedAnchor != component.connectedAnchor;
        if (moved) {
            DropJoint(joint);
            joint.built = false;
        }
        if (joint.constraint != nullptr && joint.own == own && joint.connected == connected) continue;
        DropJoint(joint);
        joint.own = own;
        joint.connected = connected;
        BuildJoint(joint);
    }
}

void World::BuildJoint(JointRecord& joint) {
    Joint& component = *joint.joint;
    BodyRecord& own = *joint.own;
    auto* hinge = dynamic_cast<HingeJoint*>(&component);
    Vector3 axis = component.axis, second = component.secondAxis();
    if (auto* joint6 = dynamic_cast<ConfigurableJoint*>(&component);
        joint6 && joint6->configuredInWorldSpace) {
        // World directions, fixed in the body where it stands when the joint is built.
        Quaternion toLocal = Quaternion::Inverse(own.current.rotation);
        axis = toLocal * axis;
        second = toLocal * second;
    }
    btTransform inOwnObject(FrameBasis(axis, second, hinge != nullptr ? 2 : 0),
                            ToBullet(Vector3::Scale(component.anchor, own.scale)));
    btTransform world = ToBullet(own.current) * inOwnObject;
    btTransform connectedObject =
        joint.connected != nullptr ? ToBullet(joint.connected->current) : btTransform::getIdentity();
    Vector3 connectedScale = joint.connected != nullptr ? joint.connected->scale : Vector3::one();
    if (!joint.built) {
        // The connected side's frame is taken once, where the joint stands when first built, so that a
        // rebuild of either body keeps the joint where it was.
        btTransform there = connectedObject.inverse() * world;
        joint.connectedTurn = there.getRotation();
        if (component.autoConfigureConnectedAnchor) {
            Vector3 point = FromBullet(there.getOrigin());
            component.connectedAnchor = {point.x / connectedScale.x, point.y / connectedScale.y,
                                         point.z / connectedScale.z};
        }
        joint.built = true;
    }
    joint.anchor = component.anchor;
    joint.axis = component.axis;
    joint.second = component.secondAxis();
    joint.connectedBody = component.connectedBody.get();
    joint.connectedAnchor = component.connectedAnchor;
    btTransform inConnectedObject(joint.connectedTurn,
                                  ToBullet(Vector3::Scale(component.connectedAnchor, connectedScale)));

    btRigidBody& bodyB = *own.body;
    btTransform frameB = own.principal.inverse() * inOwnObject;
    btRigidBody& bodyA =
        joint.connected != nullptr ? *joint.connected->body : btTypedConstraint::getFixedBody();
    btTransform frameA = joint.connected != nullptr ? joint.connected->principal.inverse() * inConnectedObject
                                                    : inConnectedObject;
    if (hinge != nullptr) {
        joint.constraint = std::make_unique<btHingeConstraint>(bodyA, bodyB, frameA, frameB);
    } else {
        joint.constraint = std::make_unique<btGeneric6DofSpring2Constraint>(bodyA, bodyB, frameA, frameB);
    }
    _world->addConstraint(joint.constraint.get(), !component.enableCollision);
    bodyA.activate(true);
    bodyB.activate(true);
}

void World::ApplyJoint(JointRecord& joint, float dt) {
    if (joint.constraint == nullptr) return;
    if (auto* hinge = dynamic_cast<HingeJoint*>(joint.joint)) {
        auto& bullet = static_cast<btHingeConstraint&>(*joint.constraint);
        if (hinge->useLimits) {
            // Bullet's angle is the connected side's against the own body: the engine's, negated. It takes
            // the low end first (the other way round frees the hinge); a flipped pair holds the same range.
            float low = std::min(hinge->limits.min, hinge->limits.max);
            float high = std::max(hinge->limits.min, hinge->limits.max);
            bullet.setLimit(-Radians(high), -Radians(low));
        } else {
            bullet.setLimit(1, -1);
        }
        const JointMotor& motor = hinge->motor;
        bool drive = hinge->useMotor;
        if (drive && motor.freeSpin) {
            // A free-spinning motor only pushes: it lets go while the body turns at least as fast.
            float speed = hinge->velocity();
            drive = motor.targetVelocity >= 0 ? speed < motor.targetVelocity : speed > motor.targetVelocity;
        }
        bullet.enableAngularMotor(drive, -Radians(motor.targetVelocity), motor.force * dt);
        if (drive) joint.own->body->activate(true);
        return;
    }
    ApplyConfigurable(joint);
}

void World::ApplyConfigurable(JointRecord& joint) {
    auto& joint6 = static_cast<ConfigurableJoint&>(*joint.joint);
    auto& bullet = static_cast<btGeneric6DofSpring2Constraint&>(*joint.constraint);
    const ConfigurableJointMotion motions[] = {joint6.xMotion,        joint6.yMotion,
                                               joint6.zMotion,        joint6.angularXMotion,
                                               joint6.angularYMotion, joint6.angularZMotion};
    const float reach = joint6.linearLimit.limit;
    const float y = Radians(joint6.angularYLimit.limit), z = Radians(joint6.angularZLimit.limit);
    const std::pair<float, float> ranges[] = {
        Range(motions[0], -reach, reach),
        Range(motions[1], -reach, reach),
        Range(motions[2], -reach, reach),
        Range(motions[3], Radians(joint6.lowAngularXLimit.limit), Radians(joint6.highAngularXLimit.limit)),
        Range(motions[4], -y, y),
        Range(motions[5], -z, z)};
    const SoftJointLimitSpring* limitSprings[] = {&joint6.linearLimitSpring,    &joint6.linearLimitSpring,
                                                  &joint6.linearLimitSpring,    &joint6.angularXLimitSpring,
                                                  &joint6.angularYZLimitSpring, &joint6.angularYZLimitSpring};
    const float bounces[] = {joint6.linearLimit.bounciness,   joint6.linearLimit.bounciness,
                             joint6.linearLimit.bounciness,   joint6.lowAngularXLimit.bounciness,
                             joint6.angularYLimit.bounciness, joint6.angularZLimit.bounciness};

    // Drives: a spring towards the target position and a motor towards the target velocity.
    const bool slerp = joint6.rotationDriveMode == RotationDriveMode::Slerp;
    const JointDrive* drives[] = {&joint6.xDrive,
                                  &joint6.yDrive,
                                  &joint6.zDrive,
                                  slerp ? &joint6.slerpDrive : &joint6.angularXDrive,
                                  slerp ? &joint6.slerpDrive : &joint6.angularYZDrive,
                                  slerp ? &joint6.slerpDrive : &joint6.angularYZDrive};
    btVector3 turn;
    btGeneric6DofSpring2Constraint::matrixToEulerXYZ(
        btMatrix3x3(ToBullet(Quaternion::Inverse(joint6.targetRotation))), turn);
    const float targets[] = {joint6.targetPosition.x,
                             joint6.targetPosition.y,
                             joint6.targetPosition.z,
                             turn.x(),
                             turn.y(),
                             turn.z()};
    const float speeds[] = {joint6.targetVelocity.x,        joint6.targetVelocity.y,
                            joint6.targetVelocity.z,        joint6.targetAngularVelocity.x,
                            joint6.targetAngularVelocity.y, joint6.targetAngularVelocity.z};

    bullet.calculateTransforms();  // where the joint stands now, for the soft limits
    bool driven = false;
    for (int i = 0; i < 6; ++i) {
        const auto [low, high] = ranges[i];
        const SoftJointLimitSpring& soft = *limitSprings[i];
        // Bullet's stops are hard. A soft one is no stop but a spring that pulls back to the limit once it
        // is passed, and only then.
        const bool softLimit = motions[i] == ConfigurableJointMotion::Limited && soft.spring > 0;
        bullet.setLimit(i, softLimit ? 1 : low, softLimit ? -1 : high);
        bullet.setBounce(i, std::clamp(bounces[i], 0.0f, 1.0f));
        std::optional<float> passed;
        if (softLimit) {
            const float at = i < 3 ? bullet.getRelativePivotPosition(i) : bullet.getAngle(i - 3);
            if (at < low) passed = low;
            if (at > high) passed = high;
        }

        const JointDrive& drive = *drives[i];
        const bool moves = motions[i] != ConfigurableJointMotion::Locked;
        const bool driveSpring = moves && drive.positionSpring > 0;
        bullet.enableSpring(i, passed.has_value() || driveSpring);
        if (passed) {
            bullet.setStiffness(i, soft.spring);
            bullet.setDamping(i, soft.damper);
            bullet.setEquilibriumPoint(i, *passed);
        } else if (driveSpring) {
            bullet.setStiffness(i, drive.positionSpring);
            bullet.setDamping(i, drive.positionDamper);
            bullet.setEquilibriumPoint(i, targets[i]);
        }
        const bool motor = moves && drive.positionDamper > 0 && speeds[i] != 0;
        bullet.enableMotor(i, motor);
        if (motor) {
            bullet.setTargetVelocity(i, speeds[i]);
            bullet.setMaxMotorForce(i, std::min(drive.maximumForce, 1e30f));
        }
        driven = driven || passed || driveSpring || motor;
    }
    if (driven) joint.own->body->activate(true);
}

void World::ApplyBreaking(JointRecord& joint, float dt) {
    if (joint.constraint == nullptr) return;
    float breaking = std::min(joint.joint->breakForce, joint.joint->breakTorque);
    joint.constraint->setBreakingImpulseThreshold(std::isfinite(breaking) ? std::max(breaking, 0.0f) * dt
                                                                          : SIMD_INFINITY);
}

void World::DestroyBrokenJoints() {
    for (auto& record : _joints) {
        if (record->constraint == nullptr || record->constraint->isEnabled() || record->broken) continue;
        record->broken = true;
        Joint& joint = *record->joint;
        Log::Info("{}: its joint broke", joint.object().name);
        joint.object().scene().Destroy(joint);
    }
}

}  // namespace engine::detail
