#pragma once
// A 4x4 transformation matrix over GLM, column-major.

#include <glm/mat4x4.hpp>

#include "engine/base/quaternion.h"
#include "engine/base/vector3.h"

namespace engine {

struct Matrix4x4 {
    glm::mat4 m{1.0f};

    Matrix4x4() = default;
    explicit Matrix4x4(const glm::mat4& value) : m(value) {}

    static Matrix4x4 identity() { return {}; }
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    /// Left-handed projections that look along +z, into OpenGL's clip space.
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    Matrix4x4 inverse() const { return Matrix4x4(glm::inverse(m)); }
    Vector3 MultiplyPoint(Vector3 point) const;     ///< with the perspective divide
    Vector3 MultiplyPoint3x4(Vector3 point) const;  ///< affine only
    Vector3 MultiplyVector(Vector3 vector) const;
    Vector3 GetPosition() const { return {m[3][0], m[3][1], m[3][2]}; }
    const float* data() const { return &m[0][0]; }
};

inline Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    return Matrix4x4(a.m * b.m);
}

}  // namespace engine
