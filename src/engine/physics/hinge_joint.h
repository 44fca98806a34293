#pragma once
// A joint that lets its body turn about one axis (`axis`, through `anchor`) relative to the connected body
// or the world, and nothing else. Angles are in degrees: 0 where the joint was built, growing as the body
// turns about the axis by the left-hand rule.

#include "engine/physics/joint.h"

namespace engine {

struct JointLimits {
    float min = 0;  ///< degrees
    float max = 0;  ///< degrees
    float bounciness = 0;
};

struct JointMotor {
    float targetVelocity = 0;  ///< degrees per second
    float force = 0;           ///< the most torque the motor gives
    bool freeSpin = false;     ///< the motor drives, but never brakes a body that turns faster
};

class HingeJoint final : public Joint {
public:
    bool useLimits = false;
    /// Kept as given; a min above the max holds the angle between the two all the same.
    JointLimits limits;
    bool useMotor = false;
    JointMotor motor;

    /// The body's turn about the axis since the joint was built; 0 while the joint is not simulated.
    float angle() const;
    /// Degrees per second about the axis, relative to the connected body.
    float velocity() const;
};

}  // namespace engine
