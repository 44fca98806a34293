#pragma once
// Static helpers: the heading from one point to another, and mapping a value from one range onto another.

#include "engine/base/vector2.h"

namespace Gadrin::Helper {

/// The angle in degrees from `origin` to `target` in the x-y plane, from +x towards +y (a target straight
/// above gives 90), in [-180, 180]; with `normalize`, in [-180, 180), so 180 becomes -180. 0 when a
/// coordinate is not a number.
float EulerToTarget(engine::Vector2 origin, engine::Vector2 target, bool normalize);

/// `value` moved from the range from1..to1 onto from2..to2, not clamped.
inline float Remap(float value, float from1, float to1, float from2, float to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}
/// `value` as a fraction of the way from `from` to `to`, not clamped.
inline float Remap(float value, float from, float to) {
    return (to - from) * value + from;
}

}  // namespace Gadrin::Helper
