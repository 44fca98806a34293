/*
 * Gives scripts their handle on a simulated body. While the component is registered, `_record`
 * leads to the Bullet body and the poses kept for it, and calls act on those; otherwise poses come
 * from the transform, velocities from the component's own fields, and forces are dropped. Calls
 * that depend on the pose first take in outside placements with Sync, and those that depend on
 * mass or shape first settle them with EnsureStructure.
 */
#include "engine/physics/rigidbody.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/physics/detail/world.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace engine {

using detail::FromBullet;
using detail::ToBullet;
using detail::World;

namespace {

/// A placement from outside a step snaps what is drawn; one inside it is part of the step's movement.
bool Snaps() {
    // Set from x = 0 to 10 in frame code, a body is drawn at 10 at once; set within a fixed step,
    // its drawn pose still starts from 0.
    return !Time::inFixedTimeStep();
}

}  // namespace

// Neither the record nor the velocities are taken over, so a copy registers for itself.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      drag(other.drag),
      angularDrag(other.angularDrag),
      useGravity(other.useGravity),
      constraints(other.constraints),
      _mass(other._mass),
      _isKinematic(other._isKinematic) {}

Rigidbody::~Rigidbody() {
    if (_record != nullptr) World::current()->Unregister(*this);
}

void Rigidbody::OnEnable() {
    World* world = World::current();
    if (world == nullptr) {
        Log::Error("{}: no physics module is booted, so its body is not simulated", object().name);
        return;
    }
    world->Register(*this);
}

void Rigidbody::OnDisable() {
    if (_record != nullptr) World::current()->Unregister(*this);
}

void Rigidbody::mass(float value) {
    // The floor keeps the inverse mass finite: 0 and -5 both become 1e-7.
    _mass = std::max(value, 1e-7f);
    if (_record != nullptr) World::current()->ApplyMass(*_record);
}

void Rigidbody::isKinematic(bool value) {
    if (_isKinematic == value) return;
    _isKinematic = value;
    if (_record == nullptr) return;
    // Cleared on a switch in either direction, so a body that turns dynamic starts from rest.
    _record->body->setLinearVelocity(btVector3(0, 0, 0));
    _record->body->setAngularVelocity(btVector3(0, 0, 0));
    World::current()->Rebuild(*_record);
}

Vector3 Rigidbody::position() const {
    if (_record == nullptr) return transform().position();
    World::current()->Sync(*_record, Snaps());
    return _record->current.position;
}

void Rigidbody::position(Vector3 value) {
    if (_record == nullptr) return transform().position(value);
    World& world = *World::current();
    // Sync comes first because the rotation passed on below is the recorded one. If the transform
    // was turned from outside since, the stale rotation would undo that turn.
    world.Sync(*_record, Snaps());
    world.Place(*_record, {value, _record->current.rotation}, Snaps());
}

Quaternion Rigidbody::rotation() const {
    if (_record == nullptr) return transform().rotation();
    World::current()->Sync(*_record, Snaps());
    return _record->current.rotation;
}

void Rigidbody::rotation(Quaternion value) {
    if (_record == nullptr) return transform().rotation(value);
    World& world = *World::current();
    world.Sync(*_record, Snaps());
    world.Place(*_record, {_record->current.position, value.normalized()}, Snaps());
}

void Rigidbody::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    if (_record == nullptr) return transform().SetPositionAndRotation(position, rotation);
    World& world = *World::current();
    world.Sync(*_record, Snaps());
    world.Place(*_record, {position, rotation.normalized()}, Snaps());
}

Vector3 Rigidbody::velocity() const {
    return _record != nullptr ? FromBullet(_record->body->getLinearVelocity()) : _velocity;
}

void Rigidbody::velocity(Vector3 value) {
    if (_record == nullptr) {
        // Without a Bullet body the value waits in the field, where the getter finds it.
        _velocity = value;
        return;
    }
    _record->body->setLinearVelocity(ToBullet(value));
    // Bullet does not move a sleeping body, so a new velocity has to wake it. A zero velocity
    // leaves a sleeper asleep.
    if (value.sqrMagnitude() > 0) _record->body->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
    return _record != nullptr ? FromBullet(_record->body->getAngularVelocity()) : _angularVelocity;
}

void Rigidbody::angularVelocity(Vector3 value) {
    if (_record == nullptr) {
        _angularVelocity = value;
        return;
    }
    _record->body->setAngularVelocity(ToBullet(value));
    if (value.sqrMagnitude() > 0) _record->body->activate(true);
}

Vector3 Rigidbody::worldCenterOfMass() const {
    if (_record == nullptr) return transform().position();
    World& world = *World::current();
    world.Sync(*_record, Snaps());
    // A pending rebuild can shift the centre of mass, so it is settled before the read.
    world.EnsureStructure();
    return FromBullet(_record->body->getCenterOfMassPosition());
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (_record == nullptr || _isKinematic) return;
    World& world = *World::current();
    world.EnsureStructure();
    // Bullet multiplies a force by the body's linear factor at the moment it is applied, so the
    // constraints must be up to date before the switch.
    world.ApplyConstraints(*_record);
    btRigidBody& body = *_record->body;
    btVector3 value = ToBullet(force);
    switch (mode) {
        case ForceMode::Force:
            body.applyCentralForce(value);
            break;
        case ForceMode::Acceleration:
            // Multiplying by the mass cancels Bullet's later division: an acceleration of 3 on a
            // mass of 2 is a force of 6, which gives 3 again.
            body.applyCentralForce(value * _mass);
            break;
        case ForceMode::Impulse:
            body.applyCentralImpulse(value);
            break;
        case ForceMode::VelocityChange:
            // Setting a velocity bypasses the linear factor, so it is multiplied in here to keep
            // locked axes still.
            body.setLinearVelocity(body.getLinearVelocity() + value * body.getLinearFactor());
            break;
    }
    body.activate(true);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (_record == nullptr || _isKinematic) return;
    World& world = *World::current();
    world.EnsureStructure();
    world.ApplyConstraints(*_record);
    btRigidBody& body = *_record->body;
    btVector3 value = ToBullet(torque);
    switch (mode) {
        case ForceMode::Force:
            body.applyTorque(value);
            break;
        case ForceMode::Acceleration:
            // Resistance to turning differs by axis and orientation, so the world inertia tensor
            // takes the place that the mass has in AddForce.
            body.applyTorque(world.InertiaTimes(*_record, value));
            break;
        case ForceMode::Impulse:
            body.applyTorqueImpulse(value);
            break;
        case ForceMode::VelocityChange:
            body.setAngularVelocity(body.getAngularVelocity() + value * body.getAngularFactor());
            break;
    }
    body.activate(true);
}

void Rigidbody::AddRelativeTorque(Vector3 torque, ForceMode mode) {
    // The torque is given in the body's own axes; rotation() syncs first, so it is turned by the
    // current physics rotation.
    AddTorque(rotation() * torque, mode);
}

void Rigidbody::MovePosition(Vector3 value) {
    // Only a request: the pose stays as it is until a step takes it up, and a second call before
    // then replaces the first. Unregistered bodies drop it.
    if (_record != nullptr) _record->movePosition = value;
}

void Rigidbody::MoveRotation(Quaternion value) {
    if (_record != nullptr) _record->moveRotation = value.normalized();
}

void Rigidbody::Sleep() {
    if (_record == nullptr || _isKinematic) return;
    // Settled before the body is put to sleep, so that no rebuild already pending follows it.
    World::current()->EnsureStructure();
    btRigidBody& body = *_record->body;
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    // The argument forces activation, so a body that Bullet has put to sleep wakes too.
    if (_record != nullptr) _record->body->activate(true);
}

bool Rigidbody::IsSleeping() const {
    return _record != nullptr && _record->body->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace engine
