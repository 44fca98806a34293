#include "utility/extensions/angle.h"

#include <cmath>

namespace Gadrin {

namespace {

// Beyond this many degrees the wrap takes the remainder first: adding a turn to a huge float changes
// nothing, and one turn at a time would never end. Below it, turns are added one at a time, so results keep
// the rounding of that walk.
constexpr float kTurnsByHand = 360.0f * 64;

float Reduced(float angle) {
    return std::fabs(angle) > kTurnsByHand ? std::fmod(angle, 360.0f) : angle;
}

}  // namespace

float To180(float angle) {
    if (!std::isfinite(angle)) return 0;
    angle = Reduced(angle);
    while (angle < -180) angle += 360;
    while (angle >= 180) angle -= 360;
    return angle;
}

float To360(float angle) {
    if (!std::isfinite(angle)) return 0;
    angle = Reduced(angle);
    while (angle < 0) angle += 360;
    while (angle >= 360) angle -= 360;
    return angle;
}

}  // namespace Gadrin
