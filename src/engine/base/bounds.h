#pragma once
// An axis-aligned box given by its centre and half-size.

#include "engine/base/ray.h"
#include "engine/base/vector3.h"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 center, Vector3 size) : center(center), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    void size(Vector3 value) { extents = value * 0.5f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    void SetMinMax(Vector3 min, Vector3 max);

    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    void Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }
    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    Vector3 ClosestPoint(Vector3 point) const;
    float SqrDistance(Vector3 point) const;
    /// Distance along the ray to the box, 0 when it starts inside; false when it misses.
    bool IntersectRay(const Ray& ray, float& distance) const;
};

constexpr bool operator==(const Bounds& a, const Bounds& b) {
    return a.center == b.center && a.extents == b.extents;
}

}  // namespace engine
