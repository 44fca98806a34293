#pragma once
// The shapes that collide. A collider belongs to the nearest body on its object or above it; without one it
// is static. It follows its object's placement and (lossy) scale. A trigger does not push: it reports what
// enters, stays in and leaves it. The collider's layer is its object's layer, filtered by the layer matrix
// (physics.h). It takes part while it is enabled on an active object.

#include <cstdint>

#include "engine/base/bounds.h"
#include "engine/base/vector3.h"
#include "engine/scene/component.h"

namespace engine {

class Rigidbody;

namespace detail {
class World;
struct ColliderRecord;

enum class ShapeKind { Sphere, Box, Capsule };

/// A collider's shape as it declares it, in its object's space and before scale.
struct ColliderShape {
    ShapeKind kind = ShapeKind::Sphere;
    Vector3 center;
    Vector3 size = Vector3::one();  ///< box
    float radius = 0.5f;            ///< sphere, capsule
    float height = 2;               ///< capsule, from end to end
    int direction = 1;              ///< capsule: its axis, 0 x, 1 y, 2 z
};
}  // namespace detail

class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger() const { return _isTrigger; }
    /// Changing it forgets the contacts of the collider: those that still touch begin again.
    void isTrigger(bool value);
    /// The middle of the shape in its object's space.
    Vector3 center() const { return _shape.center; }
    void center(Vector3 value);

    /// The box in world space that holds the shape.
    Bounds bounds() const;
    /// The nearest simulated body on its object or above it; nullptr for a static collider.
    Rigidbody* attachedRigidbody() const;
    /// The point of the shape nearest to `position`; `position` itself when it lies inside.
    Vector3 ClosestPoint(Vector3 position) const;

    const detail::ColliderShape& shape() const { return _shape; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit Collider(detail::ShapeKind kind) { _shape.kind = kind; }
    /// A copy takes the shape and the trigger switch only.
    Collider(const Collider& other);
    /// After a dimension changed: the physics shape is rebuilt before the next step or query.
    void Reshape();

    detail::ColliderShape _shape;

private:
    friend class detail::World;

    detail::ColliderRecord* _record = nullptr;  ///< set while the collider is simulated
    bool _isTrigger = false;
};

class SphereCollider final : public Collider {
public:
    SphereCollider() : Collider(detail::ShapeKind::Sphere) {}

    /// Scaled by the largest axis of the object's scale.
    float radius() const { return _shape.radius; }
    void radius(float value);
};

class BoxCollider final : public Collider {
public:
    BoxCollider() : Collider(detail::ShapeKind::Box) {}

    Vector3 size() const { return _shape.size; }
    void size(Vector3 value);
};

/// A cylinder with round ends along one of its object's axes.
class CapsuleCollider final : public Collider {
public:
    CapsuleCollider() : Collider(detail::ShapeKind::Capsule) {}

    /// Scaled by the larger of the two scale axes across the capsule.
    float radius() const { return _shape.radius; }
    void radius(float value);
    /// From end to end, caps included; never less than the diameter.
    float height() const { return _shape.height; }
    void height(float value);
    /// 0 along x, 1 along y, 2 along z.
    int direction() const { return _shape.direction; }
    void direction(int value);
};

}  // namespace engine
