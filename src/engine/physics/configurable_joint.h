#pragma once
// A joint that locks, limits or frees each of the six ways its body can move relative to the connected body
// or the world: along and about the joint's own axes. Its first axis is `axis`, its second
// `secondaryAxis` (made square to the first), its third the cross product of the two; all are in the
// own object's local space.

#include "engine/physics/joint.h"

namespace engine {

enum class ConfigurableJointMotion { Locked, Limited, Free };

struct SoftJointLimit {
    float limit = 0;  ///< a distance for the linear limit, degrees for an angular one
};

class ConfigurableJoint final : public Joint {
public:
    Vector3 secondaryAxis = Vector3::up();
    ConfigurableJointMotion xMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion yMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion zMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion angularXMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion angularYMotion = ConfigurableJointMotion::Free;
    ConfigurableJointMotion angularZMotion = ConfigurableJointMotion::Free;
    SoftJointLimit linearLimit;       ///< how far a limited linear motion goes either way from the anchor
    SoftJointLimit lowAngularXLimit;  ///< limited turn about the first axis, from low to high
    SoftJointLimit highAngularXLimit;
    SoftJointLimit angularYLimit;  ///< limited turn about the second and third axes, either way
    SoftJointLimit angularZLimit;

protected:
    Vector3 secondAxis() const override { return secondaryAxis; }
};

}  // namespace engine
