/*
 * Builds transforms and projections with GLM and applies them: points enter with w = 1, so
 * translation counts, and directions with w = 0, so it does not.
 */
#include "engine/base/matrix4x4.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/mathf.h"

namespace engine {

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    glm::mat4 result = glm::mat4_cast(rotation.glm());
    // Scaling the rotation's columns applies scale first, then rotation, then translation. With
    // scale 2, no rotation and position (5, 0, 0), the point (1, 0, 0) lands on (7, 0, 0).
    result[0] *= scale.x;
    result[1] *= scale.y;
    result[2] *= scale.z;
    result[3] = glm::vec4(position.glm(), 1.0f);
    return Matrix4x4(result);
}

Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
    return Matrix4x4(glm::perspectiveLH_NO(fovDegrees * Mathf::Deg2Rad, aspect, zNear, zFar));
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    return Matrix4x4(glm::orthoLH_NO(left, right, bottom, top, zNear, zFar));
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
    glm::vec4 v = m * glm::vec4(point.glm(), 1.0f);
    // With w = 0 there is nothing to divide by, so the undivided coordinates are returned.
    return v.w != 0 ? Vector3(v.x / v.w, v.y / v.w, v.z / v.w) : Vector3(v.x, v.y, v.z);
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 point) const {
    glm::vec4 v = m * glm::vec4(point.glm(), 1.0f);
    return {v.x, v.y, v.z};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 vector) const {
    glm::vec4 v = m * glm::vec4(vector.glm(), 0.0f);
    return {v.x, v.y, v.z};
}

}  // namespace engine
