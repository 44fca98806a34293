/*
 * Builds, blends and reads back rotations, using glm for products and slerp and Vector3 for axes.
 * Angles come in and go out in degrees and become radians just before the trigonometry. A
 * direction too short to normalise gives identity. Slerp and RotateTowards both end in
 * SlerpUnclamped, and RotateTowards sizes its step with Angle.
 */
#include "engine/base/quaternion.h"

#include <cmath>

#include "engine/base/mathf.h"

namespace engine {

namespace {

// fmod keeps the sign, so -90 needs the added turn to become 270. A tiny negative plus 360 can
// round to 360 itself, which the last line turns into 0.
float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    glm::quat qx = glm::angleAxis(x * Mathf::Deg2Rad, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(y * Mathf::Deg2Rad, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(z * Mathf::Deg2Rad, glm::vec3(0, 0, 1));
    // The rightmost factor acts first, giving z, x, y; eulerAngles reads angles back on that
    // assumption.
    return Quaternion(qy * qx * qz);
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 unit = axis.normalized();
    if (unit.sqrMagnitude() == 0) return identity();
    return Quaternion(glm::angleAxis(degrees * Mathf::Deg2Rad, unit.glm()));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0) return identity();
    Vector3 r = Vector3::Cross(upwards, f).normalized();
    if (r.sqrMagnitude() == 0) {  // up parallel to forward: any right vector will do
        // With forward nearly vertical, a cross product with up() would vanish again, so forward()
        // stands in.
        r = Vector3::Cross(std::fabs(f.y) < 0.99f ? Vector3::up() : Vector3::forward(), f).normalized();
    }
    Vector3 u = Vector3::Cross(f, r);
    glm::mat3 basis(r.glm(), u.glm(), f.glm());  // columns: right, up, forward
    return Quaternion(glm::normalize(glm::quat_cast(basis)));
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.normalized(), b = to.normalized();
    if (a.sqrMagnitude() == 0 || b.sqrMagnitude() == 0) return identity();
    float dot = Vector3::Dot(a, b);
    // For nearly opposite directions both the cross product and 1 + dot approach zero and no axis
    // can be read from them, so one perpendicular to a is picked.
    if (dot < -0.999999f) {
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    // This is the half-angle quaternion before scaling: from x to y it is (0, 0, 1, 1), which
    // normalises to 90 degrees about z.
    return Quaternion(c.x, c.y, c.z, 1 + dot).normalized();
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    return Quaternion(glm::slerp(a.glm(), b.glm(), t));
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    // q and -q are the same rotation, so b is negated when that makes the blend take the shorter
    // way.
    float sign = Dot(a, b) < 0 ? -1.0f : 1.0f;
    Quaternion q(a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t, a.z + (sign * b.z - a.z) * t,
                 a.w + (sign * b.w - a.w) * t);
    return q.normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    float dot = std::fabs(Dot(a.normalized(), b.normalized()));
    // Nearly equal rotations give exactly 0, which RotateTowards tests before dividing by the
    // angle.
    return dot > 1.0f - 1e-6f ? 0.0f : std::acos(std::fmin(dot, 1.0f)) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    if (angle == 0) return to;
    return SlerpUnclamped(from, to, std::fmin(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::normalized() const {
    float length = std::sqrt(Dot(*this, *this));
    if (length < Mathf::Epsilon) return identity();
    return {x / length, y / length, z / length, w / length};
}

Vector3 Quaternion::eulerAngles() const {
    // Rotation matrix of y * x * z; read its entries back as the three angles.
    glm::mat3 m = glm::mat3_cast(glm::normalize(glm()));
    auto at = [&](int row, int column) { return m[column][row]; };
    float sinX = Mathf::Clamp(-at(1, 2), -1, 1);
    float ex = std::asin(sinX), ey, ez;
    if (std::fabs(sinX) < 0.9999f) {
        ey = std::atan2(at(0, 2), at(2, 2));
        ez = std::atan2(at(1, 0), at(1, 1));
    } else {  // gimbal lock: put all of the turn into y
        // Here y and z turn about the same line, so only their combination can be recovered:
        // Euler(90, 30, 10) reads back as about (90, 20, 0).
        ey = std::atan2(-at(2, 0), at(0, 0));
        ez = 0;
    }
    return {WrapDegrees(ex * Mathf::Rad2Deg), WrapDegrees(ey * Mathf::Rad2Deg),
            WrapDegrees(ez * Mathf::Rad2Deg)};
}

Quaternion operator*(Quaternion a, Quaternion b) {
    return Quaternion(a.glm() * b.glm());
}

Vector3 operator*(Quaternion q, Vector3 v) {
    return Vector3(q.glm() * v.glm());
}

bool operator==(Quaternion a, Quaternion b) {
    return Quaternion::Dot(a, b) > 1.0f - 1e-6f;
}

}  // namespace engine
