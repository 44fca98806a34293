#pragma once
// Geometry helpers of the game's colliders.

#include "engine/base/vector2.h"

namespace velmora::ColliderUtility {

/// A vector whose components each have a magnitude drawn in [min, max] and a sign drawn with even odds, so
/// that with 0 <= min it never falls inside the square of half-side `min` around the origin. Draws, in this
/// order: x, y, the sign of x, the sign of y.
engine::Vector2 RandomVector2(float min, float max);

}  // namespace velmora::ColliderUtility
