/*
 * Flies one pooled missile from launch to removal. ShootTarget resets what an earlier flight left
 * behind; each physics step then steers while the timer runs, shrinks the mesh once the missile is
 * spent, and deactivates the object a while after the explosion. Contact and the end of the
 * shrinking both lead to Explode, which relies on Disable to set the flag that stops steering and
 * repeated explosions.
 */
#include "core/combat/missile.h"

#include "core/combat/missile_hit.h"
#include "core/effects/effect_manager.h"
#include "core/flight/indicator.h"
#include "core/game_manager.h"
#include "core/game_time.h"
#include "core/run/mission_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/base/mathf.h"
#include "engine/graphics/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace velmora {

namespace {

MissionController* Mission() {
    return MissionController::Instance();
}

}  // namespace

MissilePool* Missile::pool() const {
    return m_pool;
}

void Missile::pool(MissilePool* value) {
    m_pool = value;
}

void Missile::Init() {
    PooledObject<Missile>::Init();
    body = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>());
    aSource = engine::Ref<engine::AudioSource>(GetComponent<engine::AudioSource>());
    if (mesh) meshTransform = engine::Ref<engine::Transform>(mesh->transform());
    indicator = engine::Ref<Indicator>(GetComponent<Indicator>());
}

void Missile::ShootTarget(engine::Transform& aim, engine::Vector3 startPos, engine::Quaternion startRot,
                          float duration) {
    if (mesh) mesh->SetActive(true);
    exploded = false;
    if (smoke) smoke->object().SetActive(false);
    target = engine::Ref<engine::Transform>(aim);

    transform().rotation(startRot);
    transform().position(startPos);
    // Steering blends on from currentRot, so it must take the launch rotation here or the missile
    // would start out turned as in its last flight.
    currentRot = transform().rotation();

    if (smoke) smoke->object().SetActive(true);
    // Undoes Disable, which left the body kinematic and the capsule off.
    if (body) body->isKinematic(false);
    if (capsule) capsule->enabled(true);
    timer = duration;
    if (smoke) smoke->Play();

    if (meshTransform) meshTransform->localScale(engine::Vector3::one());
    if (capsule) {
        const float size = Mission() ? Mission()->MissileSize() : 35.0f;
        capsule->transform().localScale(engine::Vector3::one() * size);
    }
    if (indicator) indicator->Show();
    if (aSource) {
        aSource->clip = dangerClip;
        aSource->Play();
    }
}

void Missile::FixedUpdate() {
    NavitageToTarget();
}

void Missile::NavitageToTarget() {
    const float dt = static_cast<float>(engine::Time::deltaTime());
    if (exploded && Now() - explosionTime > kHideAfterExplosion) {
        SetActive(false);
        return;
    }
    if (!target || exploded) return;

    if (timer > 0) {
        timer -= dt;
        // The timer crosses zero in one step only, so the smoke stops and the speed is halved
        // once; later steps go straight to the shrinking below.
        if (timer <= 0) {
            // Spent: the missile coasts from now on.
            if (smoke) smoke->Stop();
            body->velocity(body->velocity() * 0.5f);
            return;
        }
        MissionController* mission = Mission();
        const engine::Quaternion wanted =
            engine::Quaternion::LookRotation(target->position() - body->position(), engine::Vector3::up());
        // The rotation is set directly further down, so spin picked up from physics is cancelled
        // first.
        body->angularVelocity(engine::Vector3::zero());
        currentSpeed = engine::Mathf::Lerp(currentSpeed, engine.speed, engine.speedAcceleration * dt);
        // With a step of 0.02 s the blend share is 25 * 0.02 = 0.5, so a torque of 0 rises to 500
        // and then 750 on its way to 1000.
        currentTorque = engine::Mathf::Lerp(currentTorque, engine.torque, engine.torqueAcceleration * dt);
        currentRot = engine::Quaternion::Slerp(
            currentRot, wanted, dt * currentTorque * (mission ? mission->MissileTorqueMultiplier() : 1));
        body->rotation(currentRot);
        body->velocity(currentRot * engine::Vector3::forward() * currentSpeed *
                       (mission ? mission->MissileSpeedMultiplier() : 1) * CalcCatchupMultiplier());
        return;
    }

    if (indicator) indicator->Hide();
    if (meshTransform) {
        meshTransform->localScale(engine::Vector3::MoveTowards(meshTransform->localScale(),
                                                               engine::Vector3::zero(), kShrinkRate * dt));
        // MoveTowards stops exactly on its target, which makes the comparison with 0 reliable.
        if (meshTransform->localScale().x == 0) Explode();
    }
}

// Pointing straight at the target gives k = 1 and the full catch-up factor, 1.5 without a mission.
// At 15 degrees off, k is 0.5 and the factor 1.25, or 0.625 when the target is nearer than about
// 7.1 units, the root of kCloseSqrDistance.
float Missile::CalcCatchupMultiplier() {
    const engine::Vector3 toTarget = target->position() - body->position();
    const float angle =
        engine::Quaternion::Angle(engine::Quaternion::LookRotation(toTarget), body->rotation());
    const float k = engine::Mathf::InverseLerp(0, kCatchupAngle, kCatchupAngle - angle);
    const float closeness = toTarget.sqrMagnitude() > kCloseSqrDistance ? 1.0f : kCloseSpeedFactor;
    MissionController* mission = Mission();
    return closeness * engine::Mathf::Lerp(1, mission ? mission->MissileCatchupMultiplier() : 1.5f, k);
}

void Missile::Explode() {
    if (exploded) return;
    // Disable sets exploded, so the test above must come before it.
    Disable();
    if (aSource) aSource->PlayOneShot(explosionClip);
    GameManager::HaptickHeavy();
    if (EffectManager* effects = GameManager::Effects())
        effects->ColoredExplosion().Play(transform().position());
}

void Missile::Disable() {
    if (exploded) return;
    if (capsule) capsule->enabled(false);
    if (mesh) mesh->SetActive(false);
    exploded = true;
    if (body) body->isKinematic(true);
    explosionTime = Now();
    if (indicator) {
        if (indicator->icon) indicator->icon->object().SetActive(false);
        indicator->Hide();
    }
    // Told last, when exploded is already set, so a call back into Explode or Disable returns at
    // once.
    if (MissionController* mission = Mission()) mission->ExplodeMissile(*this);
}

void Missile::OnCollisionEnter(engine::Collision& collision) {
    // A spent missile no longer reacts to contact; it ends by shrinking.
    if (exploded || timer <= 0) return;
    // Missiles that touch each other fly on.
    if (collision.rigidbody && collision.rigidbody->GetComponent<Missile>()) return;
    // Explodes before handing over the hit, so the receiver gets a missile that is already out of
    // play.
    Explode();
    if (!collision.collider) return;
    if (IMissileHit* hit = collision.collider->object().GetComponentInParent<IMissileHit>())
        hit->OnMissileHit(*this);
}

}  // namespace velmora
