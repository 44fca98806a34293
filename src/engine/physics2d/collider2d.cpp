/*
 * Settings kept on a collider are handed to the physics world through its record, and queries are
 * answered from that record. OnEnable registers the collider; OnDisable or the destructor
 * unregisters it if it still has a record. The dimension setters store their value first and then
 * call Reshape, which does nothing while there is no record. The queries that read the shape let
 * the world Prepare first, so that changes made since the last step count.
 */
#include "engine/physics2d/collider2d.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/physics2d/detail/convex_pieces.h"
#include "engine/physics2d/detail/world2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/scene/scene_object.h"

namespace engine {

using detail::World2D;

Collider2D::Collider2D(const Collider2D& other)
    : Component(other), _offset(other._offset), _isTrigger(other._isTrigger) {}

Collider2D::~Collider2D() {
    if (_record != nullptr) World2D::current()->Unregister(*this);
}

void Collider2D::OnEnable() {
    World2D* world = World2D::current();
    if (world == nullptr) {
        Log::Error("{}: no 2D physics module is booted, so its 2D collider is not simulated", object().name);
        return;
    }
    world->Register(*this);
}

void Collider2D::OnDisable() {
    if (_record != nullptr) World2D::current()->Unregister(*this);
}

void Collider2D::isTrigger(bool value) {
    // Setting the same value again must not reach Reshape, or the collider would lose its contacts
    // for nothing.
    if (_isTrigger == value) return;
    _isTrigger = value;
    Reshape();
}

void Collider2D::offset(Vector2 value) {
    _offset = value;
    Reshape();
}

void Collider2D::Reshape() {
    if (_record != nullptr) World2D::current()->Reshape(*this);
}

Bounds Collider2D::bounds() const {
    if (_record == nullptr) return Bounds(transform().position(), Vector3());
    World2D& world = *World2D::current();
    world.Prepare();
    return world.BoundsOf(*_record);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    for (const Transform* at = &transform(); at != nullptr; at = at->parent()) {
        // A disabled body is passed over, not treated as the end of the walk, so the collider then
        // falls to the next enabled body above it.
        if (auto* body = at->object().GetComponent<Rigidbody2D>();
            body != nullptr && body->isActiveAndEnabled())
            return body;
    }
    return nullptr;
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    if (_record == nullptr) return false;
    World2D& world = *World2D::current();
    world.Prepare();
    return _record != nullptr && world.Contains(*_record, point);
}

void BoxCollider2D::size(Vector2 value) {
    _size = value;
    Reshape();
}

void CircleCollider2D::radius(float value) {
    _radius = value;
    Reshape();
}

bool PolygonCollider2D::points(std::vector<Vector2> value) {
    if (std::string problem = detail::OutlineProblem(value); !problem.empty()) {
        Log::Error("{}: a 2D polygon's outline is refused because {}", object().name, problem);
        return false;
    }
    _points = std::move(value);
    Reshape();
    return true;
}

}  // namespace engine
