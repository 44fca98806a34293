#pragma once
// A collider's shape placed in the world: centre, rotation and scaled dimensions. Bounds, closest points and
// the physics shapes are all made from it.

#include "engine/base/bounds.h"
#include "engine/base/quaternion.h"
#include "engine/base/vector3.h"
#include "engine/physics/collider.h"

namespace engine {
class Transform;
}

namespace engine::detail {

/// Shapes are never thinner than this, so that the physics world can still handle them.
inline constexpr float kMinDimension = 1e-4f;

struct WorldShape {
    ShapeKind kind = ShapeKind::Sphere;
    Vector3 center;
    Quaternion rotation;
    Vector3 halfExtents;   ///< box
    float radius = 0;      ///< sphere, capsule
    float halfLength = 0;  ///< capsule: half the length of its straight part
    int axis = 1;          ///< capsule
};

WorldShape PlaceShape(const ColliderShape& shape, const Transform& transform);
Bounds BoundsOf(const WorldShape& shape);
Vector3 ClosestPointOn(const WorldShape& shape, Vector3 point);
/// Volume, which shares a body's mass among its colliders.
float VolumeOf(const WorldShape& shape);

}  // namespace engine::detail
