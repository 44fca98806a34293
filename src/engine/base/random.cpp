/*
 * Draws every value from one shared xorshift state, seeded on demand. The shapes below are built
 * from value() and Range, so each call advances the sequence by a fixed number of draws, and
 * changing that number or its order changes what a given seed produces.
 */
#include "engine/base/random.h"

#include <cmath>

#include "engine/base/mathf.h"

namespace engine::Random {

namespace {

State g_state;
// An all-zero xorshift state yields zeros for ever, so Next and state() seed with 0 first if
// nothing else has.
bool g_seeded = false;

std::uint32_t Next() {
    if (!g_seeded) InitState(0);
    std::uint32_t t = g_state.s0 ^ (g_state.s0 << 11);
    g_state.s0 = g_state.s1;
    g_state.s1 = g_state.s2;
    g_state.s2 = g_state.s3;
    g_state.s3 = g_state.s3 ^ (g_state.s3 >> 19) ^ t ^ (t >> 8);
    return g_state.s3;
}

}  // namespace

void InitState(std::uint32_t seed) {
    // Spread the seed over the four words (as a Knuth multiplicative sequence) so seed 0 is usable too.
    g_state.s0 = seed;
    g_state.s1 = g_state.s0 * 1812433253u + 1;
    g_state.s2 = g_state.s1 * 1812433253u + 1;
    g_state.s3 = g_state.s2 * 1812433253u + 1;
    g_seeded = true;
}

State state() {
    if (!g_seeded) InitState(0);
    return g_state;
}

void state(State value) {
    g_state = value;
    g_seeded = true;
}

int Range(int min, int max) {
    if (max <= min) return min;
    // The 64-bit difference cannot overflow, even from INT_MIN to INT_MAX. Range(-2, 3) has span
    // 5, hence -2 to 2.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float value() {
    return static_cast<float>(Next() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu);
}

float Range(float min, float max) {
    return min + (max - min) * value();
}

Vector2 insideUnitCircle() {
    // The square root spreads points evenly by area: a quarter of them get a radius below 0.5.
    float angle = Range(0.0f, 2 * Mathf::PI), radius = std::sqrt(value());
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

Vector3 onUnitSphere() {
    float z = Range(-1.0f, 1.0f), angle = Range(0.0f, 2 * Mathf::PI);
    // An even z gives an even spread over the sphere; fmax stops rounding from passing a negative
    // to sqrt.
    float r = std::sqrt(std::fmax(0.0f, 1 - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

Quaternion rotation() {
    // Uniform over rotations (Shoemake).
    float u1 = value(), u2 = Range(0.0f, 2 * Mathf::PI), u3 = Range(0.0f, 2 * Mathf::PI);
    float a = std::sqrt(1 - u1), b = std::sqrt(u1);
    return Quaternion(a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)).normalized();
}

}  // namespace engine::Random
