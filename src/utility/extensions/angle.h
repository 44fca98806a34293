#pragma once
// Angles in degrees, wrapped into one turn (or another range) by whole steps.

namespace Gadrin {

/// `angle` brought into [low, high) by adding or subtracting whole steps of `step` (positive, and no
/// larger than high - low). A non-finite angle gives 0. Every wrap of the library is this one.
float WrapAngle(float angle, float low, float high, float step);

/// The angle in [-180, 180): 180 becomes -180. A non-finite angle gives 0.
inline float To180(float angle) {
    return WrapAngle(angle, -180, 180, 360);
}
/// The angle in [0, 360). A non-finite angle gives 0.
inline float To360(float angle) {
    return WrapAngle(angle, 0, 360, 360);
}

}  // namespace Gadrin
