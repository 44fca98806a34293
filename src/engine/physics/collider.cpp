/*
 * Keeps a collider's shape in step with the physics world. A collider counts as simulated while
 * its record is set: enabling registers it, disabling or destroying it unregisters it, and shape
 * changes are passed on to the world only in between. Bounds and nearest points are worked out
 * from the stored shape and the object's transform, so they need no registration.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/physics/detail/shape_geometry.h"
#include "engine/physics/detail/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

namespace engine {

using detail::World;

// The record is not copied, so the copy stays outside the simulation until its own OnEnable.
Collider::Collider(const Collider& other)
    : Component(other), _shape(other._shape), _isTrigger(other._isTrigger) {}

Collider::~Collider() {
    if (_record != nullptr) World::current()->Unregister(*this);
}

void Collider::OnEnable() {
    World* world = World::current();
    if (world == nullptr) {
        Log::Error("{}: no physics module is booted, so its collider is not simulated", object().name);
        return;
    }
    world->Register(*this);
}

void Collider::OnDisable() {
    if (_record != nullptr) World::current()->Unregister(*this);
}

void Collider::isTrigger(bool value) {
    if (_isTrigger == value) return;
    _isTrigger = value;
    if (_record == nullptr) return;
    // A new registration: the kind of every contact changes, so the old ones are forgotten.
    World& world = *World::current();
    world.Unregister(*this);
    world.Register(*this);
}

void Collider::center(Vector3 value) {
    _shape.center = value;
    Reshape();
}

void Collider::Reshape() {
    if (_record != nullptr) World::current()->Reshape(*this);
}

Bounds Collider::bounds() const {
    return detail::BoundsOf(detail::PlaceShape(_shape, transform()));
}

Rigidbody* Collider::attachedRigidbody() const {
    // Goes from the collider's own object up to the root and takes the first active, enabled body;
    // a disabled one is passed over, so a parent's body can take its place.
    for (const Transform* at = &transform(); at != nullptr; at = at->parent()) {
        for (const auto& component : at->object().components()) {
            auto* body = component->As<Rigidbody>();
            if (body != nullptr && body->isActiveAndEnabled()) return body;
        }
    }
    return nullptr;
}

Vector3 Collider::ClosestPoint(Vector3 position) const {
    return detail::ClosestPointOn(detail::PlaceShape(_shape, transform()), position);
}

void SphereCollider::radius(float value) {
    _shape.radius = value;
    Reshape();
}

void BoxCollider::size(Vector3 value) {
    _shape.size = value;
    Reshape();
}

void CapsuleCollider::radius(float value) {
    _shape.radius = value;
    Reshape();
}

void CapsuleCollider::height(float value) {
    _shape.height = value;
    Reshape();
}

void CapsuleCollider::direction(int value) {
    // Values out of range go to the nearest axis: -1 becomes 0, 5 becomes 2.
    _shape.direction = std::clamp(value, 0, 2);
    Reshape();
}

}  // namespace engine
