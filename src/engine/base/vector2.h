/*
 * Gives 2D values their arithmetic and lets them pass freely to and from Vector3. Small operations
 * are constexpr and inline here, while those needing roots or angles are only declared. Everything
 * is taken and returned by value except by the compound assignments, which change their left
 * operand.
 */
#pragma once
// A point or direction on the screen or in a plane; screen points start at the bottom left.

#include "engine/base/vector3.h"

namespace engine {

struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}
    constexpr Vector2(Vector3 v) : x(v.x), y(v.y) {}  // NOLINT: drops z, as a 2D point taken from a 3D one
    // With the constructor above, conversion is implicit both ways. Adding a Vector2 to a Vector3
    // is therefore ambiguous to the compiler until one side is converted explicitly.
    constexpr operator Vector3() const { return {x, y, 0}; }

    // Index 0 is x and every other index is y, with no range check.
    float& operator[](int i) { return i == 0 ? x : y; }
    float operator[](int i) const { return i == 0 ? x : y; }

    float magnitude() const;
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    Vector2 normalized() const;
    void Normalize() { *this = normalized(); }

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 down() { return {0, -1}; }
    static constexpr Vector2 right() { return {1, 0}; }
    static constexpr Vector2 left() { return {-1, 0}; }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // A quarter turn counter-clockwise with the length kept: (1, 0) becomes (0, 1).
    static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    static float Distance(Vector2 a, Vector2 b);
    static float Angle(Vector2 from, Vector2 to);
    static float SignedAngle(Vector2 from, Vector2 to);
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);
    // A t outside 0 to 1 runs past the ends: from 0 to 10 with t 1.5 gives 15. Lerp clamps t
    // first.
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    static Vector2 ClampMagnitude(Vector2 v, float maxLength);
    static Vector2 Reflect(Vector2 direction, Vector2 normal);
    static Vector2 Min(Vector2 a, Vector2 b);
    static Vector2 Max(Vector2 a, Vector2 b);
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2 operator-(Vector2 a, Vector2 b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vector2 operator-(Vector2 a) {
    return {-a.x, -a.y};
}
constexpr Vector2 operator*(Vector2 a, float s) {
    return {a.x * s, a.y * s};
}
constexpr Vector2 operator*(float s, Vector2 a) {
    return a * s;
}
// Multiplies component by component, as Scale does; use Dot for the scalar product.
constexpr Vector2 operator*(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}
constexpr Vector2 operator/(Vector2 a, float s) {
    return {a.x / s, a.y / s};
}
constexpr Vector2& operator+=(Vector2& a, Vector2 b) {
    return a = a + b;
}
constexpr Vector2& operator-=(Vector2& a, Vector2 b) {
    return a = a - b;
}
constexpr Vector2& operator*=(Vector2& a, float s) {
    return a = a * s;
}
constexpr Vector2& operator/=(Vector2& a, float s) {
    return a = a / s;
}
constexpr bool operator==(Vector2 a, Vector2 b) {
    // Compares within a distance of about 0.00001, so (0, 0) equals (0.000005, 0). Such equality
    // is not transitive and does not suit hashed keys.
    return (a - b).sqrMagnitude() < 1e-10f;
}

}  // namespace engine
