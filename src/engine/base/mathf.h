/*
 * Computes on plain floats without keeping state, each helper building on simpler ones. Clamp01
 * bounds the factor of the interpolations, and Repeat underlies PingPong and DeltaAngle, through
 * which the angle functions take the short way round.
 */
#pragma once
// Scalar helpers with the game's conventions: angles in degrees, interpolation factors clamped to 0..1.

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = std::numeric_limits<float>::epsilon();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float MaxValue = std::numeric_limits<float>::max();

// Only `value` decides T; the bounds convert to it, so Clamp(x, 0, 1) compiles for a float x. NaN
// fails both comparisons and comes back as NaN.
template <typename T>
inline T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value < min ? min : (value > max ? max : value);
}
inline float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}
/// +1 for zero and positive values, -1 for negative ones.
inline float Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}
// The tolerance grows with the larger operand, about 0.001 near 1000, and has a floor of about
// 9.5e-7 so that values near zero can still match.
inline bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
inline float InverseLerp(float a, float b, float value) {
    // Equal ends give 0 instead of a division by zero; a may be larger than b.
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}
inline float MoveTowards(float current, float target, float maxDelta) {
    // Landing exactly on the target prevents overshoot. A negative maxDelta moves away from it.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

/// Wraps t into [0, length).
inline float Repeat(float t, float length) {
    // floor rounds down for negatives too, so Repeat(-30, 360) is -30 + 360 = 330.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
inline float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // With length 3, t = 4 gives 3 - |4 - 3| = 2, on the way back.
    return length - std::fabs(t - length);
}
/// Shortest signed difference from current to target, in (-180, 180].
inline float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // From 10 to 350 the wrapped difference is 340, which becomes -20.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}
inline float LerpAngle(float a, float b, float t) {
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return a + DeltaAngle(a, b) * Clamp01(t);
}
inline float MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // Aims at current + delta, not at target, so 350 towards 10 by 5 gives 355.
    return MoveTowards(current, current + delta, maxDelta);
}
/// Critically damped approach; velocity is carried between calls by the caller.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = Infinity);

}  // namespace engine::Mathf
