#pragma once
// A half-line from an origin along a unit direction.

#include "engine/base/vector3.h"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward();

    Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(direction.normalized()) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
