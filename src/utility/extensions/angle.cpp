#include "utility/extensions/angle.h"

#include <cmath>

namespace Gadrin {

namespace {

// Beyond this many steps the wrap takes the remainder first: adding a step to a huge float changes
// nothing, and one step at a time would never end. Below it, steps are added one at a time, so results keep
// the rounding of that walk.
constexpr float kStepsByHand = 64;

}  // namespace

float WrapAngle(float angle, float low, float high, float step) {
    if (!std::isfinite(angle)) return 0;
    if (std::fabs(angle) > step * kStepsByHand) angle = std::fmod(angle, step);
    while (angle < low) angle += step;
    while (angle >= high) angle -= step;
    return angle;
}

}  // namespace Gadrin
