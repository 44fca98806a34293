/*
 * Common part of the 2D joints: holds the settings, works out the connected anchor and tells the
 * world when something changes. _record links the joint to the world and is set only while it is
 * registered; without it, setters just store their values. Setters that affect geometry store
 * first, then call the virtual Configure if the joint is active, then Rebuild, so the new Box2D
 * joint sees finished values. An inactive joint skips Configure, since OnEnable runs it anyway.
 */
#include "engine/physics2d/joint2d.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/physics2d/detail/world2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/scene/scene_object.h"

namespace engine {

using detail::World2D;

// _record is not copied and stays null: the copy is unknown to the world until its own OnEnable
// registers it.
Joint2D::Joint2D(const Joint2D& other)
    : Component(other),
      _connectedBody(other._connectedBody),
      _anchor(other._anchor),
      _connectedAnchor(other._connectedAnchor),
      _enableCollision(other._enableCollision),
      _autoConfigureConnectedAnchor(other._autoConfigureConnectedAnchor) {}

Joint2D::~Joint2D() {
    // The world's record points back at this joint, so it must be gone before the joint is. A set
    // _record also implies that current() is not null.
    if (_record != nullptr) World2D::current()->Unregister(*this);
}

void Joint2D::OnEnable() {
    World2D* world = World2D::current();
    if (world == nullptr) {
        Log::Error("{}: no 2D physics module is booted, so its 2D joint holds nothing", object().name);
        return;
    }
    // Computed before registering, so the world receives a joint whose anchors already match where
    // the objects stand now.
    Configure(true);
    world->Register(*this);
}

void Joint2D::OnDisable() {
    if (_record != nullptr) World2D::current()->Unregister(*this);
}

Rigidbody2D* Joint2D::attachedRigidbody() const {
    return GetComponent<Rigidbody2D>();
}

void Joint2D::connectedBody(Rigidbody2D* value) {
    _connectedBody = value;
    // True because the bodies changed: derived joints measure their reference values again too.
    if (isActiveAndEnabled()) Configure(true);
    Rebuild();
}

void Joint2D::enableCollision(bool value) {
    if (_enableCollision == value) return;
    _enableCollision = value;
    Rebuild();
}

void Joint2D::anchor(Vector2 value) {
    if (Refused(std::isfinite(value.x) && std::isfinite(value.y), "anchor")) return;
    _anchor = value;
    if (isActiveAndEnabled()) Configure(false);
    Rebuild();
}

void Joint2D::connectedAnchor(Vector2 value) {
    if (Refused(std::isfinite(value.x) && std::isfinite(value.y), "connected anchor")) return;
    _connectedAnchor = value;
    // Must be cleared before Configure, which would otherwise overwrite the value just given.
    _autoConfigureConnectedAnchor = false;
    if (isActiveAndEnabled()) Configure(false);
    Rebuild();
}

void Joint2D::autoConfigureConnectedAnchor(bool value) {
    _autoConfigureConnectedAnchor = value;
    // Turning it off keeps the last computed anchor, so the built joint needs no change.
    if (value && isActiveAndEnabled()) {
        Configure(false);
        Rebuild();
    }
}

bool Joint2D::Refused(bool finite, const char* what) const {
    if (finite) return false;
    Log::Error("{}: its 2D joint's {} is not a finite number; it is left as it was", object().name, what);
    return true;
}

void Joint2D::Rebuild() {
    if (_record != nullptr) World2D::current()->Rebuild(*this);
}

void Joint2D::Retune() {
    if (_record != nullptr) World2D::current()->Retune(*this);
}

void Joint2D::Configure(bool /*bodiesChanged*/) {
    if (!_autoConfigureConnectedAnchor) return;
    Vector2 world = WorldAnchor();
    Rigidbody2D* connected = _connectedBody.get();
    // With no connected body the anchor is a world point: an unrotated, unscaled object at (3, 1)
    // with anchor (1, 0) gives (4, 1). With one, the same point is expressed in that body's local
    // space and moves with it.
    _connectedAnchor =
        connected != nullptr ? Vector2(connected->transform().InverseTransformPoint(world)) : world;
}

Vector2 Joint2D::WorldAnchor() const {
    return transform().TransformPoint(_anchor);
}

Vector2 Joint2D::WorldConnectedAnchor() const {
    Rigidbody2D* connected = _connectedBody.get();
    return connected != nullptr ? Vector2(connected->transform().TransformPoint(_connectedAnchor))
                                : _connectedAnchor;
}

}  // namespace engine
