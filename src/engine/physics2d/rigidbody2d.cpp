/*
 * Gives scene code a 2D body whose state lives in one of two places. While _record is set, the
 * Box2D body holds the velocities and the record holds the pose; otherwise the component's own
 * fields and the transform do. Settings are kept in the fields as well, so they outlast a
 * registration. Calls that depend on placement or mass first let the world catch up through Sync,
 * EnsureStructure or Prepare, because fixtures and masses are settled lazily. Angles are degrees
 * here and radians in the record and in Box2D.
 */
#include "engine/physics2d/rigidbody2d.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/physics2d/detail/world2d.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace engine {

using detail::World2D;

namespace {

bool Finite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

/// Refuses a value that is not a finite number, which Box2D cannot take.
bool Refused(const Component& self, bool finite, const char* what) {
    if (finite) return false;
    Log::Error("{}: its 2D body's {} is not a finite number; it is left as it was", self.object().name, what);
    return true;
}

b2Vec2 ToBox2D(Vector2 v) {
    return detail::ToBox2D(v);
}

}  // namespace

// Velocities are read through the getters, so copying a simulated body takes its present motion
// and not the stored fields. _record stays null until the copy is enabled.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : Component(other),
      _bodyType(other._bodyType),
      _mass(other._mass),
      _gravityScale(other._gravityScale),
      _drag(other._drag),
      _angularDrag(other._angularDrag),
      _constraints(other._constraints),
      _velocity(other.velocity()),
      _angularVelocity(other.angularVelocity()) {}

Rigidbody2D::~Rigidbody2D() {
    // The world's record refers to this component, so it has to go first if the body is still
    // registered.
    if (_record != nullptr) World2D::current()->Unregister(*this);
}

void Rigidbody2D::OnEnable() {
    World2D* world = World2D::current();
    if (world == nullptr) {
        Log::Error("{}: no 2D physics module is booted, so its 2D body is not simulated", object().name);
        return;
    }
    world->Register(*this);
}

void Rigidbody2D::OnDisable() {
    if (_record != nullptr) World2D::current()->Unregister(*this);
}

void Rigidbody2D::bodyType(RigidbodyType2D value) {
    if (_bodyType == value) return;
    _bodyType = value;
    if (_record != nullptr) World2D::current()->ApplyType(*_record);
}

void Rigidbody2D::mass(float value) {
    if (Refused(*this, std::isfinite(value), "mass")) return;
    // Zero and negative masses become 0.0001, so the stored mass is always positive.
    _mass = std::max(value, 0.0001f);
    if (_record != nullptr) World2D::current()->ApplySettings(*_record);
}

void Rigidbody2D::gravityScale(float value) {
    if (Refused(*this, std::isfinite(value), "gravity scale")) return;
    // Not clamped: a negative scale makes the body rise, and 0 makes it float.
    _gravityScale = value;
    if (_record != nullptr) _record->body->SetGravityScale(value);
}

void Rigidbody2D::drag(float value) {
    if (Refused(*this, std::isfinite(value), "drag")) return;
    // Clamped at 0, since negative damping would speed the body up.
    _drag = std::max(value, 0.0f);
    if (_record != nullptr) _record->body->SetLinearDamping(_drag);
}

void Rigidbody2D::angularDrag(float value) {
    if (Refused(*this, std::isfinite(value), "angular drag")) return;
    _angularDrag = std::max(value, 0.0f);
    if (_record != nullptr) _record->body->SetAngularDamping(_angularDrag);
}

void Rigidbody2D::constraints(std::uint32_t value) {
    // Unknown bits are dropped before the comparison, so they neither get stored nor count as a
    // change.
    value &= kFreeze2DAll;
    if (_constraints == value) return;
    _constraints = value;
    if (_record == nullptr) return;
    // Marks the joint that holds the frozen position axes as outdated, which has to happen before
    // the settings are applied.
    _record->freezeDirty = true;
    World2D::current()->ApplySettings(*_record);
}

Vector2 Rigidbody2D::position() const {
    if (_record == nullptr) return transform().position();
    // Takes in a transform moved from outside, so that the answer is not stale. Outside a fixed
    // step that counts as a snap, which also moves where the drawn pose starts; inside one it does
    // not, and the change is interpolated.
    World2D::current()->Sync(*_record, !Time::inFixedTimeStep());
    return _record->current.position;
}

void Rigidbody2D::position(Vector2 value) {
    if (Refused(*this, Finite(value), "position")) return;
    if (_record == nullptr) {
        Vector3 at = transform().position();
        transform().position({value.x, value.y, at.z});
        return;
    }
    World2D& world = *World2D::current();
    // Comes before Place because only the position is given here: the angle is taken from the
    // record, and a rotation set on the transform from outside would be lost without this.
    world.Sync(*_record, !Time::inFixedTimeStep());
    world.Place(*_record, {value, _record->current.angle}, !Time::inFixedTimeStep());
}

float Rigidbody2D::rotation() const {
    if (_record == nullptr) return transform().eulerAngles().z;
    World2D::current()->Sync(*_record, !Time::inFixedTimeStep());
    return _record->current.angle * Mathf::Rad2Deg;
}

void Rigidbody2D::rotation(float degrees) {
    if (Refused(*this, std::isfinite(degrees), "rotation")) return;
    if (_record == nullptr) {
        Vector3 euler = transform().eulerAngles();
        transform().eulerAngles({euler.x, euler.y, degrees});
        return;
    }
    World2D& world = *World2D::current();
    world.Sync(*_record, !Time::inFixedTimeStep());
    // The angle is not wrapped: 450 degrees is passed as about 7.85 radians, not as the 1.57 of 90
    // degrees.
    world.Place(*_record, {_record->current.position, degrees * Mathf::Deg2Rad}, !Time::inFixedTimeStep());
}

Vector2 Rigidbody2D::velocity() const {
    if (_record == nullptr) return _velocity;
    return detail::FromBox2D(_record->body->GetLinearVelocity());
}

void Rigidbody2D::velocity(Vector2 value) {
    if (Refused(*this, Finite(value), "velocity")) return;
    // Without a record the value waits in the field. With one it goes straight to Box2D, which
    // ignores it on a static body and wakes a sleeping one if it is not zero.
    if (_record == nullptr)
        _velocity = value;
    else
        _record->body->SetLinearVelocity(ToBox2D(value));
}

float Rigidbody2D::angularVelocity() const {
    if (_record == nullptr) return _angularVelocity;
    return _record->body->GetAngularVelocity() * Mathf::Rad2Deg;
}

void Rigidbody2D::angularVelocity(float degreesPerSecond) {
    if (Refused(*this, std::isfinite(degreesPerSecond), "angular velocity")) return;
    if (_record == nullptr)
        _angularVelocity = degreesPerSecond;
    else
        _record->body->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

Vector2 Rigidbody2D::centerOfMass() const {
    if (_record == nullptr) return {};
    // The center follows from the fixtures, which may still be waiting to be rebuilt. It is local
    // to the body, so outside placements do not matter, unlike in worldCenterOfMass.
    World2D::current()->EnsureStructure();
    return detail::FromBox2D(_record->body->GetLocalCenter());
}

Vector2 Rigidbody2D::worldCenterOfMass() const {
    if (_record == nullptr) return transform().position();
    World2D::current()->Prepare();
    return detail::FromBox2D(_record->body->GetWorldCenter());
}

// Moment of inertia about the center of mass, by the parallel axis theorem: with 20 about the
// origin, mass 2 and the center at (3, 0), it is 20 - 2 * 9 = 2.
float Rigidbody2D::inertia() const {
    if (_record == nullptr) return 0;
    World2D::current()->EnsureStructure();
    const b2Body& body = *_record->body;
    // Box2D reports it about the body's origin.
    return body.GetInertia() - body.GetMass() * b2Dot(body.GetLocalCenter(), body.GetLocalCenter());
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    // The record is tested first, so a body that is not simulated ignores the call without
    // logging.
    if (_record == nullptr || Refused(*this, Finite(force), "force")) return;
    World2D::current()->Prepare();
    b2Body& body = *_record->body;
    // A force is gathered until the next step, while an impulse changes the velocity at once: (6,
    // 0) on a dynamic body of mass 2 adds 3 to its x velocity. The true wakes a sleeping body,
    // which would otherwise ignore the push.
    if (mode == ForceMode2D::Force)
        body.ApplyForceToCenter(ToBox2D(force), true);
    else
        body.ApplyLinearImpulseToCenter(ToBox2D(force), true);
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode) {
    if (_record == nullptr || Refused(*this, Finite(force) && Finite(worldPoint), "force")) return;
    // The turning effect depends on the distance from the center of mass to the point, so pose and
    // mass must be current. A force of (0, 10) applied 2 units to the right of the center gives a
    // torque of 20.
    World2D::current()->Prepare();
    b2Body& body = *_record->body;
    if (mode == ForceMode2D::Force)
        body.ApplyForce(ToBox2D(force), ToBox2D(worldPoint), true);
    else
        body.ApplyLinearImpulse(ToBox2D(force), ToBox2D(worldPoint), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (_record == nullptr || Refused(*this, std::isfinite(torque), "torque")) return;
    World2D::current()->Prepare();
    b2Body& body = *_record->body;
    // Torque goes to Box2D unconverted; only angles and angular speeds change between degrees and
    // radians.
    if (mode == ForceMode2D::Force)
        body.ApplyTorque(torque, true);
    else
        body.ApplyAngularImpulse(torque, true);
}

void Rigidbody2D::MovePosition(Vector2 value) {
    if (_record == nullptr || Refused(*this, Finite(value), "move target")) return;
    // Only notes the target, and the transform does not move yet. A second call before the step
    // replaces the first.
    _record->movePosition = value;
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (_record == nullptr || Refused(*this, std::isfinite(degrees), "move target")) return;
    // Kept apart from the position target, so either can be set without the other.
    _record->moveRotation = degrees * Mathf::Deg2Rad;
}

void Rigidbody2D::Sleep() {
    // Box2D also clears the velocities and gathered forces of a body put to sleep, so waking it
    // does not resume its motion.
    if (_record != nullptr) _record->body->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
    if (_record != nullptr) _record->body->SetAwake(true);
}

bool Rigidbody2D::IsSleeping() const {
    // A body that is not simulated counts as not sleeping.
    return _record != nullptr && !_record->body->IsAwake();
}

}  // namespace engine
