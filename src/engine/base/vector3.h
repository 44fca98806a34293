/*
 * Supplies the 3D vector that positions, directions, scales and Euler angles share, with plain
 * float members. Cheap operations are constexpr here, and those needing roots or trigonometry are
 * only declared. Static functions return new values, while Normalize and the compound operators
 * change the vector in place. Conversion to and from glm is always spelled out, so the two types
 * do not mix by accident.
 */
#pragma once
// A point or direction in the left-handed world: x right, y up, z forward.

#include <glm/vec3.hpp>

namespace engine {

struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z = 0) : x(x), y(y), z(z) {}
    constexpr explicit Vector3(const glm::vec3& v) : x(v.x), y(v.y), z(v.z) {}
    constexpr glm::vec3 glm() const { return {x, y, z}; }

    // Lets code choose an axis at run time, as Animation does: 0 is x, 1 is y, and any other index
    // gives z.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    float magnitude() const;
    // Enough for comparing lengths, and cheaper than magnitude() as it takes no square root.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    /// Unit length, or zero for a (near) zero vector.
    Vector3 normalized() const;
    void Normalize() { *this = normalized(); }

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters: right cross up is forward, and swapping the two negates it. Parallel vectors
    // give zero, so callers that need an axis must handle that case.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b);
    /// Unsigned angle in degrees, 0..180.
    static float Angle(Vector3 from, Vector3 to);
    // The sign follows the side of axis on which the cross product falls; exactly opposite
    // vectors, whose cross product is zero, give a positive angle.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
    static Vector3 Lerp(Vector3 a, Vector3 b, float t);
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // Blends the length linearly while turning the direction; if either vector is almost zero it
    // becomes a plain Lerp.
    static Vector3 Slerp(Vector3 a, Vector3 b, float t);
    // Gives back target exactly once it is within reach, so a caller stepping every frame does
    // arrive.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
    /// Turns current toward target by at most maxRadiansDelta and changes its length by at most
    /// maxMagnitudeDelta.
    static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                                 float maxMagnitudeDelta);
    static Vector3 ClampMagnitude(Vector3 v, float maxLength);
    static Vector3 Project(Vector3 v, Vector3 onNormal);
    // Removes the part of v along the normal, which need not be unit length; a zero normal leaves
    // v unchanged.
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
    static Vector3 Reflect(Vector3 direction, Vector3 normal);
    // Works on each component separately, so the result may equal neither input; with Max it grows
    // the corners of a bounding box.
    static Vector3 Min(Vector3 a, Vector3 b);
    static Vector3 Max(Vector3 a, Vector3 b);
};

constexpr Vector3 operator+(Vector3 a, Vector3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector3 operator-(Vector3 a, Vector3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vector3 operator-(Vector3 a) {
    return {-a.x, -a.y, -a.z};
}
constexpr Vector3 operator*(Vector3 a, float s) {
    return {a.x * s, a.y * s, a.z * s};
}
constexpr Vector3 operator*(float s, Vector3 a) {
    return a * s;
}
// No check for zero: dividing by 0 gives infinities or NaN, which is why normalized() tests the
// length first.
constexpr Vector3 operator/(Vector3 a, float s) {
    return {a.x / s, a.y / s, a.z / s};
}
constexpr Vector3& operator+=(Vector3& a, Vector3 b) {
    return a = a + b;
}
constexpr Vector3& operator-=(Vector3& a, Vector3 b) {
    return a = a - b;
}
constexpr Vector3& operator*=(Vector3& a, float s) {
    return a = a * s;
}
constexpr Vector3& operator/=(Vector3& a, float s) {
    return a = a / s;
}
/// Equal when the squared distance is below 1e-10.
constexpr bool operator==(Vector3 a, Vector3 b) {
    return (a - b).sqrMagnitude() < 1e-10f;
}

}  // namespace engine
