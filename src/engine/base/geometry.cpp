/*
 * Tests points, boxes and rays against axis-aligned boxes, and rays against planes. A box is
 * stored as a center and half-size extents; the growing methods go through SetMinMax, and the
 * queries work on the corners from min() and max(). Both ray tests report distance in multiples of
 * the ray direction's length.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/bounds.h"
#include "engine/base/plane.h"

namespace engine {

// The corners are not sorted, so min must not exceed max on any axis; ClosestPoint's std::clamp
// relies on that.
void Bounds::SetMinMax(Vector3 min, Vector3 max) {
    extents = (max - min) * 0.5f;
    center = min + extents;
}

void Bounds::Encapsulate(Vector3 point) {
    SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    Encapsulate(other.min());
    Encapsulate(other.max());
}

bool Bounds::Contains(Vector3 p) const {
    Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

// Boxes that only touch count as intersecting.
bool Bounds::Intersects(const Bounds& o) const {
    Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
    return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

Vector3 Bounds::ClosestPoint(Vector3 p) const {
    Vector3 lo = min(), hi = max();
    return {std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y), std::clamp(p.z, lo.z, hi.z)};
}

float Bounds::SqrDistance(Vector3 point) const {
    return (ClosestPoint(point) - point).sqrMagnitude();
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    float near = -std::numeric_limits<float>::infinity(), far = std::numeric_limits<float>::infinity();
    Vector3 lo = min(), hi = max();
    for (int axis = 0; axis < 3; ++axis) {
        float origin = ray.origin[axis], direction = ray.direction[axis];
        // Dividing by a direction near zero is avoided: such a ray stays between the two faces or
        // never gets there.
        if (std::fabs(direction) < 1e-12f) {
            if (origin < lo[axis] || origin > hi[axis]) return false;
            continue;
        }
        // Faces at 2 and 4 seen from 0 along +1 give 2 and 4; the box is hit while all three axis
        // intervals overlap.
        float t0 = (lo[axis] - origin) / direction, t1 = (hi[axis] - origin) / direction;
        if (t0 > t1) std::swap(t0, t1);
        near = std::max(near, t0);
        far = std::min(far, t1);
        if (near > far || far < 0) return false;
    }
    // An origin inside the box gives 0.
    distance = std::max(near, 0.0f);
    return true;
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    float along = Vector3::Dot(ray.direction, normal);
    float toPlane = -Vector3::Dot(ray.origin, normal) - distance;
    if (std::fabs(along) < 1e-12f) {
        enter = 0;
        return false;
    }
    enter = toPlane / along;
    // A plane behind the origin gives false with a negative `enter`; an origin on the plane also
    // gives false.
    return enter > 0;
}

}  // namespace engine
