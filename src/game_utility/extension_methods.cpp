/*
 * Moves a transform on chosen axes and steers 2D bodies by torque. Each torque is a pull
 * proportional to the angle gap, less the current angular velocity, which damps the turn.
 */
#include "game_utility/extension_methods.h"

#include <algorithm>
#include <cmath>

#include "game_utility/interface_utilily.h"

namespace velmora {

void MoveOnAxis(engine::Transform& t, engine::Vector3 target, Axis axis) {
    engine::Vector3 p = t.position();
    switch (axis) {
        case Axis::X:
            p.x = target.x;
            break;
        case Axis::Y:
            p.y = target.y;
            break;
        case Axis::XY:
            p.x = target.x;
            p.y = target.y;
            break;
        case Axis::Z:
            p.z = target.z;
            break;
    }
    t.position(p);
}

// From rotation 350 to angle 10, with gain 1 and no spin, the torque is -340.
void AddTorqueTowards(engine::Rigidbody2D& body, float angle, float gainConstant) {
    body.AddTorque(gainConstant * (angle - body.rotation()) - body.angularVelocity());
}

void AddTorqueTowardsLocal(engine::Rigidbody2D& body, float angle, float gainConstant) {
    body.AddTorque(gainConstant * (angle - body.transform().localEulerAngles().z) - body.angularVelocity());
}

// Only the sign of `direction` counts: a gap of 20, gain 2 and direction 5 give -40 before
// damping, and direction 0 leaves damping alone.
void AddTorqueTowards(engine::Rigidbody2D& body, float angle, float gainConstant, int direction) {
    const float s = static_cast<float>(std::clamp(direction, -1, 1));
    body.AddTorque(-std::fabs(body.rotation() - InterfaceUtilily::To180Angle(angle)) * s * gainConstant -
                   body.angularVelocity());
}

}  // namespace velmora
