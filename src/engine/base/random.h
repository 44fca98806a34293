#pragma once
// The one seedable pseudo-random generator of the process (xorshift128). Integer ranges exclude the
// upper bound; float ranges include both ends.

#include <cstdint>

#include "engine/base/quaternion.h"
#include "engine/base/vector2.h"
#include "engine/base/vector3.h"

namespace engine::Random {

struct State {
    std::uint32_t s0, s1, s2, s3;
};

void InitState(std::uint32_t seed);
State state();
void state(State value);

/// [min, max); min itself when max <= min.
int Range(int min, int max);
/// [min, max], either order.
float Range(float min, float max);
/// [0, 1].
float value();
Vector2 insideUnitCircle();
Vector3 onUnitSphere();
Quaternion rotation();

}  // namespace engine::Random
