/*
 * Holds the vector operations that need square roots, trigonometry or branching. The 3D versions
 * carry most of the logic, and several 2D ones call them through the implicit conversions, with z
 * at 0. Vector3::Slerp is built on RotateTowards, which in turn falls back to MoveTowards when a
 * vector has no usable direction.
 */
#include <algorithm>
#include <cmath>

#include "engine/base/mathf.h"
#include "engine/base/vector2.h"
#include "engine/base/vector3.h"

namespace engine {

namespace {
// Vectors no longer than this count as having no direction; dividing by such a length would mostly
// magnify rounding error.
constexpr float kNormalizeEpsilon = 1e-5f;
}

float Vector3::magnitude() const {
    return std::sqrt(sqrMagnitude());
}

Vector3 Vector3::normalized() const {
    float length = magnitude();
    return length > kNormalizeEpsilon ? *this / length : zero();
}

float Vector3::Distance(Vector3 a, Vector3 b) {
    return (a - b).magnitude();
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0;
    // Rounding can push the cosine of parallel vectors just past 1, where acos returns NaN, hence
    // the clamp.
    return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1, 1)) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    float angle = Angle(from, to);
    // The cross product tells the side: forward to right about up is +90, and right to forward is
    // -90.
    return Dot(axis, Cross(from, to)) < 0 ? -angle : angle;
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
    t = Mathf::Clamp01(t);
    float lengthA = a.magnitude(), lengthB = b.magnitude();
    if (lengthA < kNormalizeEpsilon || lengthB < kNormalizeEpsilon) return Lerp(a, b, t);
    // Direction and length are blended apart. The inputs are unit vectors and the magnitude step
    // is 0, so only the direction turns here. Lengths 1 and 3 at 90 degrees with t 0.5 give 45
    // degrees and length 2.
    Vector3 direction = RotateTowards(a / lengthA, b / lengthB, Angle(a, b) * Mathf::Deg2Rad * t, 0);
    return direction * Mathf::LerpUnclamped(lengthA, lengthB, t);
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    Vector3 delta = target - current;
    float distance = delta.magnitude();
    // Returning target itself avoids overshoot and leaves no rounding residue; the zero test keeps
    // the division below valid even for a negative step.
    if (distance <= maxDistanceDelta || distance == 0) return target;
    return current + delta / distance * maxDistanceDelta;
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    float lengthCurrent = current.magnitude(), lengthTarget = target.magnitude();
    float length = Mathf::MoveTowards(lengthCurrent, lengthTarget, maxMagnitudeDelta);
    if (lengthCurrent < kNormalizeEpsilon || lengthTarget < kNormalizeEpsilon)
        return MoveTowards(current, target, maxMagnitudeDelta);
    Vector3 from = current / lengthCurrent, to = target / lengthTarget;
    float angle = std::acos(Mathf::Clamp(Dot(from, to), -1, 1));
    // Parallel vectors have no cross product to turn about, so only the length still changes.
    if (angle < 1e-7f) return to * length;
    float step = std::min(angle, maxRadiansDelta);
    Vector3 axis = Cross(from, to);
    if (axis.sqrMagnitude() < 1e-12f) {  // opposite: turn about any perpendicular axis
        // Crossing a nearly vertical vector with up() would give almost nothing, so right()
        // replaces it.
        axis = Cross(from, std::fabs(from.y) < 0.99f ? up() : right());
    }
    axis.Normalize();
    // Rodrigues' rotation of `from` about `axis` by `step`.
    Vector3 rotated = from * std::cos(step) + Cross(axis, from) * std::sin(step) +
                      axis * Dot(axis, from) * (1 - std::cos(step));
    return rotated.normalized() * length;
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    // Comparing squares saves the square root when the vector is already short enough.
    return v.sqrMagnitude() > maxLength * maxLength ? v.normalized() * maxLength : v;
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
    float sqr = onNormal.sqrMagnitude();
    // Dividing by the squared length means onNormal need not be unit: (3, 4, 0) onto (2, 0, 0)
    // gives 6 / 4 * 2, so (3, 0, 0).
    return sqr < Mathf::Epsilon ? zero() : onNormal * (Dot(v, onNormal) / sqr);
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
    return v - Project(v, planeNormal);
}

Vector3 Vector3::Reflect(Vector3 direction, Vector3 normal) {
    // The normal must have unit length, as nothing divides by it. (1, -1, 0) off (0, 1, 0) becomes
    // (1, 1, 0).
    return direction - 2 * Dot(normal, direction) * normal;
}

Vector3 Vector3::Min(Vector3 a, Vector3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}
Vector3 Vector3::Max(Vector3 a, Vector3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

float Vector2::magnitude() const {
    return std::sqrt(sqrMagnitude());
}

Vector2 Vector2::normalized() const {
    float length = magnitude();
    return length > kNormalizeEpsilon ? *this / length : zero();
}

float Vector2::Distance(Vector2 a, Vector2 b) {
    return (a - b).magnitude();
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    return Vector3::Angle(from, to);
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    float angle = Angle(from, to);
    // Positive is counter-clockwise with y up: right to up gives +90.
    return from.x * to.y - from.y * to.x < 0 ? -angle : angle;
}

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    return Vector3::MoveTowards(current, target, maxDistanceDelta);
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
    return Vector3::ClampMagnitude(v, maxLength);
}

Vector2 Vector2::Reflect(Vector2 direction, Vector2 normal) {
    return Vector3::Reflect(direction, normal);
}

Vector2 Vector2::Min(Vector2 a, Vector2 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}
Vector2 Vector2::Max(Vector2 a, Vector2 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

}  // namespace engine
