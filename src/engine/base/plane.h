#pragma once
// An infinite plane: the points p with Dot(normal, p) + distance == 0.

#include "engine/base/ray.h"
#include "engine/base/vector3.h"

namespace engine {

struct Plane {
    Vector3 normal = Vector3::up();
    float distance = 0;

    Plane() = default;
    Plane(Vector3 inNormal, Vector3 inPoint)
        : normal(inNormal.normalized()), distance(-Vector3::Dot(normal, inPoint)) {}
    Plane(Vector3 inNormal, float d) : normal(inNormal.normalized()), distance(d) {}

    float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
    /// Distance along the ray to the plane. False when the ray is parallel or the plane lies behind it;
    /// `enter` is then 0 or the negative distance.
    bool Raycast(const Ray& ray, float& enter) const;
};

}  // namespace engine
