#pragma once
// A 2D joint that lets its bodies turn about one point, within limits and driven by a motor if asked.

#include "engine/physics2d/joint2d.h"

namespace engine {

/// Degrees of the joint angle.
struct JointAngleLimits2D {
    float min = 0;
    float max = 0;
};

struct JointMotor2D {
    float motorSpeed = 0;  ///< degrees per second of the joint angle
    float maxMotorTorque = 10000;
};

/// Lets the bodies turn about the anchor point. The joint angle is the connected body's rotation minus the
/// own body's, measured from how they stood when they were joined; it is not wrapped.
class HingeJoint2D final : public Joint2D {
public:
    HingeJoint2D() : Joint2D(true) {}

    bool useLimits() const { return _useLimits; }
    void useLimits(bool value);
    /// Kept as given; a lower limit above the upper one holds the angle between the two all the same.
    JointAngleLimits2D limits() const { return _limits; }
    void limits(JointAngleLimits2D value);
    bool useMotor() const { return _useMotor; }
    void useMotor(bool value);
    JointMotor2D motor() const { return _motor; }
    void motor(JointMotor2D value);

    /// Degrees, and degrees per second; 0 while the joint is not built.
    float jointAngle() const;
    float jointSpeed() const;
    /// The connected body's rotation minus the own body's when they were joined, degrees.
    float referenceAngle() const { return _referenceAngle; }

protected:
    void Configure(bool bodiesChanged) override;

private:
    friend class detail::World2D;

    JointAngleLimits2D _limits;
    JointMotor2D _motor;
    bool _useLimits = false;
    bool _useMotor = false;
    float _referenceAngle = 0;
};

}  // namespace engine
