#pragma once
// The shapes of the 2D physics world, in the x-y plane of their object. A collider belongs to the nearest 2D
// body on its object or above it; without one it is static. It follows its object's placement and scale. A
// trigger does not push: it reports what enters it. Its layer is its object's, filtered by the 2D layer
// matrix (physics2d.h). It takes part while it is enabled on an active object.

#include <vector>

#include "engine/base/bounds.h"
#include "engine/base/vector2.h"
#include "engine/scene/component.h"

namespace engine {

class Rigidbody2D;

namespace detail {
class World2D;
struct ColliderRecord2D;
}  // namespace detail

class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool isTrigger() const { return _isTrigger; }
    /// Changing it forgets the collider's contacts: those that still touch begin again.
    void isTrigger(bool value);
    /// Where the shape's middle lies in its object's space.
    Vector2 offset() const { return _offset; }
    void offset(Vector2 value);

    /// The box in world space that holds the shape as the physics world has it, z being the object's; empty
    /// (at the object, of no size) while the collider is not simulated.
    Bounds bounds() const;
    /// The nearest simulated body on its object or above it; nullptr for a static collider.
    Rigidbody2D* attachedRigidbody() const;
    /// Whether the world point (x and y) lies in the shape; false while the collider is not simulated.
    bool OverlapPoint(Vector2 point) const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider2D() = default;
    /// A copy takes the shape and the trigger switch only.
    Collider2D(const Collider2D& other);
    /// After a dimension changed: the physics shape is rebuilt before the next step or query.
    void Reshape();

private:
    friend class detail::World2D;

    detail::ColliderRecord2D* _record = nullptr;  ///< set while the collider is simulated
    Vector2 _offset;
    bool _isTrigger = false;
};

class BoxCollider2D final : public Collider2D {
public:
    BoxCollider2D() = default;

    /// Width and height before the object's scale; negative sizes count as their magnitude.
    Vector2 size() const { return _size; }
    void size(Vector2 value);

private:
    Vector2 _size = Vector2::one();
};

class CircleCollider2D final : public Collider2D {
public:
    CircleCollider2D() = default;

    /// Scaled by the larger of the object's x and y scale.
    float radius() const { return _radius; }
    void radius(float value);

private:
    float _radius = 0.5f;
};

/// A closed outline, convex or not, in its object's space; the last point joins the first. A concave
/// outline is cut into convex pieces for the physics world.
class PolygonCollider2D final : public Collider2D {
public:
    PolygonCollider2D() = default;

    const std::vector<Vector2>& points() const { return _points; }
    /// Refuses (logging why and keeping the old outline) fewer than 3 distinct points and outlines that
    /// cross themselves; returns whether it took them.
    bool points(std::vector<Vector2> value);

private:
    std::vector<Vector2> _points = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine
