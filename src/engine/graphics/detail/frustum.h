/*
 * Takes six clip planes from a view-projection matrix and tests boxes against them; a box outside
 * near a corner may still pass.
 */
#pragma once
// The six planes of a view, for culling what a camera cannot see.

#include <cmath>

#include <glm/vec4.hpp>

#include "engine/base/bounds.h"
#include "engine/base/matrix4x4.h"

namespace engine::detail {

struct Frustum {
    glm::vec4 planes[6];

    explicit Frustum(const Matrix4x4& viewProjection) {
        const glm::mat4& m = viewProjection.m;
        auto row = [&](int i) { return glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
        for (int i = 0; i < 3; ++i) {
            // Inside means -w <= x <= w, so w + x and w - x are both nonnegative; only signs
            // matter, hence no normalising.
            planes[i * 2] = row(3) + row(i);
            planes[i * 2 + 1] = row(3) - row(i);
        }
    }

    bool Touches(const Bounds& box) const {
        for (const glm::vec4& p : planes) {
            // The box's half-size along the plane's normal, unscaled like the plane.
            float reach = std::fabs(p.x) * box.extents.x + std::fabs(p.y) * box.extents.y +
                          std::fabs(p.z) * box.extents.z;
            if (p.x * box.center.x + p.y * box.center.y + p.z * box.center.z + p.w + reach < 0) return false;
        }
        return true;
    }
};

}  // namespace engine::detail
