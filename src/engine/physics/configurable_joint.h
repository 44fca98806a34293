#pragma once
// A joint that locks, limits or frees each of the six ways its body can move relative to the connected body
// or the world: along and about the joint's own axes. Its first axis is `axis`, its second
// `secondaryAxis` (made square to the first), its third the cross product of the two; all are in the
// own object's local space, or in the world's when `configuredInWorldSpace` is set.
//
// Drives push a motion that is not locked towards a target: each gives a force of
//     positionSpring × (target position - position) + positionDamper × (target velocity - velocity)
// along or about its axis. The linear drives take `targetPosition` and `targetVelocity`, in the joint's
// frame; the angular ones turn the joint's frame towards the inverse of `targetRotation` (the rotation in
// the joint's frame that would bring the body back from its target to where the joint was built) and spin
// it at `targetAngularVelocity` (radians a second). With `RotationDriveMode::XYAndZ` the first axis takes
// `angularXDrive` and the other two `angularYZDrive`; with `Slerp` all three take `slerpDrive`.

#include <limits>

#include "engine/base/quaternion.h"
#include "engine/physics/joint.h"

namespace engine {

enum class ConfigurableJointMotion { Locked, Limited, Free };
enum class RotationDriveMode { XYAndZ, Slerp };
enum class JointProjectionMode { None, PositionAndRotation };

struct SoftJointLimit {
    float limit = 0;       ///< a distance for the linear limit, degrees for an angular one
    float bounciness = 0;  ///< 0: stops dead at the limit, 1: bounces back at full speed
    bool operator==(const SoftJointLimit&) const = default;
};

/// A limit that gives like a spring once passed; a spring of 0 makes it hard.
struct SoftJointLimitSpring {
    float spring = 0;
    float damper = 0;
    bool operator==(const SoftJointLimitSpring&) const = default;
};

struct JointDrive {
    float positionSpring = 0;
    float positionDamper = 0;
    float maximumForce = std::numeric_limits<float>::max();  ///< caps the velocity part
    bool operator==(const JointDrive&) const = default;
};

class ConfigurableJoint final : public Joint {
public:
    Vector3 secondaryAxis = Vector3::up();
    bool configuredInWorldSpace = false;
    /// Kept for the joint's settings; the solver here treats the two bodies alike.
    bool swapBodies = false;

    ConfigurableJointMotion xMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion yMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion zMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion angularXMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion angularYMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion angularZMotion = ConfigurableJointMotion::Free;

    SoftJointLimit linearLimit;  ///< how far a limited linear motion goes either way from the anchor
    SoftJointLimitSpring linearLimitSpring;
    SoftJointLimit lowAngularXLimit;  ///< limited turn about the first axis, from low to high
    SoftJointLimit highAngularXLimit;
    SoftJointLimitSpring angularXLimitSpring;
    SoftJointLimit angularYLimit;  ///< limited turn about the second and third axes, either way
    SoftJointLimit angularZLimit;
    SoftJointLimitSpring angularYZLimitSpring;

    Vector3 targetPosition;
    Vector3 targetVelocity;
    JointDrive xDrive, yDrive, zDrive;
    Quaternion targetRotation = Quaternion::identity();
    Vector3 targetAngularVelocity;
    RotationDriveMode rotationDriveMode = RotationDriveMode::XYAndZ;
    JointDrive angularXDrive, angularYZDrive, slerpDrive;

    /// Kept for the joint's settings; the solver here has no projection of drifted bodies.
    JointProjectionMode projectionMode = JointProjectionMode::None;
    float projectionDistance = 0.1f;
    float projectionAngle = 180;

protected:
    Vector3 secondAxis() const override { return secondaryAxis; }
};

}  // namespace engine
