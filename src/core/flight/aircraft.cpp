/*
 * Drives one aircraft's rigid body through flying, crashing and landing, with `state` deciding
 * which calls still act. EnsureInitialized caches components and starting values once, and Prepare
 * uses them to undo whatever a crash or landing changed. Move steers the body and banks the
 * separate visible model. Land hands control to a routine that takes the body out of physics,
 * waits, flies to the pad and descends, while events tell listeners of each change.
 */
#include "core/flight/aircraft.h"

#include <cmath>

#include "core/effects/audio_manager.h"
#include "core/effects/effect_manager.h"
#include "core/field/environment_manager.h"
#include "core/field/landing_spot.h"
#include "core/field/side_mover.h"
#include "core/flight/player.h"
#include "core/game_manager.h"
#include "core/physics_layers.h"
#include "core/run/mission_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/mathf.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/trail_renderer.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "meta/localisation/local.h"

namespace velmora {

namespace {

float StepTime() {
    return static_cast<float>(engine::Time::deltaTime());
}

void SetFire(const engine::Ref<engine::ParticleSystem>& fire, bool on) {
    if (fire) fire->object().SetActive(on);
}

// The reference is taken by value because the routine outlives the call that started it, and it is
// tested again after the wait in case the particle system has gone.
engine::Routine ResumeAtEndOfFrame(engine::Ref<engine::ParticleSystem> smoke) {
    co_await engine::EndOfFrame();
    if (smoke) smoke->Play();
}

}  // namespace

engine::AudioSource* Aircraft::GetAudioSource() const {
    return aSource.get();
}

void Aircraft::MuteAudio(bool mute) {
    if (!aSource) return;
    if (mute)
        aSource->Stop();
    else
        aSource->Play();
}

void Aircraft::PauseSmokeForTheFrame(engine::Component& owner,
                                     const engine::Ref<engine::ParticleSystem>& smoke) {
    // Only a playing trail is paused, so the routine never starts smoke that was already stopped.
    if (!smoke || !smoke->isPlaying()) return;
    smoke->Pause();
    owner.StartRoutine(ResumeAtEndOfFrame(smoke));
}

// The guard matters beyond saving work: a second pass would add the edge listener again and could
// take a crashed layer or changed engine numbers as the starting values.
void Aircraft::EnsureInitialized() {
    if (initialized) return;
    body = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>());
    SetFire(fire, false);
    trails.clear();
    for (engine::TrailRenderer* trail : object().GetComponentsInChildren<engine::TrailRenderer>(true))
        trails.emplace_back(trail);
    startLayer = object().layer();
    aSource = engine::Ref<engine::AudioSource>(GetComponent<engine::AudioSource>());
    sideMover = engine::Ref<SideMover>(GetComponent<SideMover>());
    if (sideMover) sideMover->onReachedEdge.AddListener(this, &Aircraft::OnRelocate);
    defaultEngine = engine;
    initialized = true;
}

void Aircraft::Awake() {
    EnsureInitialized();
}

// Needs EnsureInitialized to have run, since startLayer and defaultEngine are still zero before it
// and are copied back here.
void Aircraft::Prepare() {
    enabled(true);
    currentDirection = 0;
    if (meshTransform) meshTransform->object().SetActive(true);
    object().SetActive(true);
    state = AircraftState::Flying;
    SetFire(fire, false);
    for (auto& trail : trails)
        if (trail) trail->enabled(true);
    object().layer(startLayer);
    if (body) body->isKinematic(false);
    // A landing routine left over from the previous flight would otherwise keep placing the body
    // and end by marking it Landed.
    StopAllRoutines();
    // The descent shrinks the model towards half size, so a reused aircraft has to be scaled back.
    if (meshTransform) meshTransform->localScale(engine::Vector3::one());
    if (solidCollider) solidCollider->SetActive(true);
    engine = defaultEngine;
    if (AudioManager::Instance() && AudioManager::IsMusicOn() && aSource) {
        aSource->loop = true;
        aSource->Play();
    }
}

void Aircraft::Move(float speed, float direction, float rotateCap) {
    if (state != AircraftState::Flying) return;
    const float dt = StepTime();
    // A cap below one full step means the turn is nearly done, so the model levels out. At 50
    // degrees a second and a 0.02 s step, a full step is 1 degree; a cap of 0.4 sets the tilt
    // target to 0.
    const float tiltTarget = rotateCap < engine.steerSpeed * dt ? 0 : direction;
    currentTiltDirection = engine::Mathf::Lerp(currentTiltDirection, tiltTarget, dt * kTiltRate);
    currentDirection = engine::Mathf::Lerp(currentDirection, direction, dt * (10 / engine.steerDamp));

    // With those numbers the yaw changes by 0.4 degrees, and a direction of -1 makes it -0.4,
    // which is also what the event reports.
    const float step = std::min(dt * engine.steerSpeed, rotateCap);
    engine::Vector3 euler = body->rotation().eulerAngles();
    euler.y += step * direction;
    // Placed once, with the height, at the end; the body holds the turn normalized, as a placement leaves it.
    const engine::Quaternion turned = engine::Quaternion::Euler(euler);
    if (!OnAircraftRotatedBy.empty()) OnAircraftRotatedBy.Invoke(step * direction);

    if (meshTransform) {
        engine::Vector3 local = meshTransform->localEulerAngles();
        const float sign = currentTiltDirection < 0 ? -1.0f : 1.0f;
        // The curve covers only 0..1, so it is read at the magnitude and the sign put back: a tilt
        // of -0.5 gives z = +curve(0.5).
        local.z = -meshTiltCurve.Evaluate(std::fabs(currentTiltDirection)) * sign;
        meshTransform->localEulerAngles(local);
    }

    // Uses the new heading, because the body itself is not turned until the placement at the end.
    body->velocity(turned.normalized() * engine::Vector3::forward() * speed * engine.maxSpeed);
    body->angularVelocity(engine::Vector3::zero());
    engine::Vector3 position = body->position();
    position.y = 0;
    body->SetPositionAndRotation(position, turned);
}

void Aircraft::RotateTo(float angle, float speed) {
    if (state != AircraftState::Flying) return;
    const float dt = StepTime();
    const float yaw = body->rotation().eulerAngles().y;
    // The signed shortest turn: from yaw 350 to angle 10 it is 20, not -340.
    const float d = engine::Mathf::DeltaAngle(yaw, angle);
    const float bankTarget = d > 1 ? 1.0f : 0.0f;
    currentDirection =
        engine::Mathf::Clamp(engine::Mathf::Lerp(currentDirection, bankTarget, dt * 5), -1.0f, 1.0f);
    const float newYaw = engine::Mathf::MoveTowardsAngle(yaw, angle, dt * engine.steerSpeed * speed);
    body->rotation(engine::Quaternion::Euler(0, newYaw, 0));
    if (meshTransform) {
        engine::Vector3 local = meshTransform->localEulerAngles();
        const float sign = currentDirection < 0 ? -1.0f : 1.0f;
        local.z = -meshTiltCurve.Evaluate(std::fabs(currentDirection)) * sign;
        meshTransform->localEulerAngles(local);
    }
    body->velocity(body->rotation() * engine::Vector3::forward() * speed * engine.maxSpeed);
    body->angularVelocity(engine::Vector3::zero());
}

// The velocity takes the direction vector at once, and its length scales the speed, while the
// facing turns towards it gradually; the body can therefore slide sideways for a while.
void Aircraft::MoveToCurrentDirection() {
    body->velocity(currentDirectionVector * engine.maxSpeed);
    body->angularVelocity(engine::Vector3::zero());
    engine::Vector3 position = body->position();
    position.y = 0;
    body->position(position);
    const engine::Vector3 facing =
        engine::Vector3::RotateTowards(body->rotation() * engine::Vector3::forward(), currentDirectionVector,
                                       static_cast<float>(engine::Time::deltaTime()) * 3, 0);
    body->rotation(engine::Quaternion::LookRotation(facing));
}

void Aircraft::Crash() {
    engine::Log::Info("***Crash***");
    // Keeps onCrash to one call per flight. The state is set before the event, so listeners
    // already see Crashed.
    if (state == AircraftState::Crashed) return;
    state = AircraftState::Crashed;
    SetFire(fire, true);
    for (auto& trail : trails)
        if (trail) trail->enabled(false);
    object().layer(Layers::kCrashedAircraft);
    object().SetActive(false);
    onCrash.Invoke();
}

// Move, RotateTo and Land ignore the aircraft from here on, and a later Crash returns early
// without onCrash.
void Aircraft::DisableAircraft() {
    state = AircraftState::Crashed;
}

void Aircraft::Land(LandingSpot& spot, float delay) {
    if (state != AircraftState::Flying) return;
    const engine::Vector3 mark = spot.MarkedLandSpot();
    const engine::Vector3 textAt(mark.x, transform().position().y + kLandingTextHeight, mark.z);
    // Text, beam and haptics come at once, even when `delay` holds the aircraft back; the wait is
    // inside the routine.
    if (EffectManager* effects = GameManager::Effects()) {
        effects->SpawnRisingText(textAt, engine::Format(Local::Localize(kLandingText), "", "1"));
        effects->beamUpYellow.Play(mark);
    }
    GameManager::HaptickHeavy();
    StartRoutine(LandingRoutine(engine::Ref<LandingSpot>(spot), delay));
}

void Aircraft::OnMissileHit(Missile& /*missile*/) {
    Crash();
    if (EffectManager* effects = GameManager::Effects())
        effects->ColoredExplosion().Play(transform().position());
    if (body) body->AddRelativeTorque(engine::Vector3::forward() * kMissileHitTorque);
}

void Aircraft::ClearTrails() {
    for (auto& trail : trails)
        if (trail) trail->Clear();
}

void Aircraft::OnRelocate(engine::Vector3 /*transition*/, engine::Quaternion /*rotation*/) {
    ClearTrails();
}

// Height is dropped: (0, 20, 0) and (3, 0, 4) are 5 apart.
float Aircraft::NoYDistance(engine::Vector3 p1, engine::Vector3 p2) {
    return engine::Vector2(p1.x - p2.x, p1.z - p2.z).magnitude();
}

engine::Routine Aircraft::LandingRoutine(engine::Ref<LandingSpot> spot, float delay) {
    if (aSource) aSource->Stop();
    // Set before the delay, so an aircraft waiting its turn no longer steers and cannot be landed
    // twice.
    state = AircraftState::Landing;
    onStartLanding.Invoke();

    Player* player = GameManager::Player();
    // Asked after onStartLanding, so any change its listeners make to the count is included. The
    // highlight goes off once none of this type is left.
    if (player && player->PickedUpOfType(type) == 0) {
        if (EnvironmentManager* environment = GameManager::Environment())
            environment->SetHighlightActive(type, false);
    }
    if (solidCollider) solidCollider->SetActive(false);
    for (auto& trail : trails)
        if (trail) trail->enabled(false);
    // From here the routine places the body itself; kinematic keeps forces and collisions from
    // moving it.
    body->isKinematic(true);

    co_await engine::Seconds(delay);

    // Approach: fly level to the pad's marked point.
    while (NoYDistance(spot->MarkedLandSpot(), body->position()) > kApproachDistance) {
        const float dt = static_cast<float>(engine::Time::deltaTime());
        engine::Vector3 target = spot->MarkedLandSpot();
        // Taking the body's own height keeps the approach level; the mark's height would make it
        // sink on the way.
        target.y = body->position().y;
        engine::Vector3 toward = target - body->position();
        toward.y = 0;
        body->rotation(engine::Quaternion::RotateTowards(
            body->rotation(), engine::Quaternion::LookRotation(toward), dt * kApproachTurnRate));
        // Moves straight at the target whatever the heading. From 45 units out, 40 a second
        // reaches the 5-unit limit in about one second.
        body->position(engine::Vector3::MoveTowards(body->position(), target, dt * kApproachSpeed));
        co_await engine::EndOfFrame();
    }

    // Descent onto the land point.
    const engine::Vector3 startPosition = body->position();
    const engine::Quaternion startRotation = body->rotation();
    const engine::Vector3 endPosition = spot->landPoint->position();
    // A helicopter keeps the heading it arrived with; other types turn to match the land point.
    const engine::Quaternion endRotation =
        type == AircraftType::Helicopter ? transform().rotation() : spot->landPoint->rotation();
    const engine::Vector3 meshEuler =
        meshTransform ? meshTransform->localEulerAngles() : engine::Vector3::zero();
    const float startBank = meshEuler.z;
    float t = 0;
    while (t <= 1) {
        const float c = spot->landingCurve.Evaluate(t);
        if (meshTransform) {
            // The bank is gone at t = 2/3, as 1.5 * 2/3 = 1. LerpAngle takes the short way, so a
            // bank read as 330 levels out through 30 degrees.
            meshTransform->localEulerAngles(
                {meshEuler.x, meshEuler.y, engine::Mathf::LerpAngle(startBank, 0, std::min(1.5f * t, 1.0f))});
            meshTransform->localScale(
                engine::Vector3::Lerp(engine::Vector3::one(), engine::Vector3::one() * kLandedScale, t));
        }
        body->position(engine::Vector3::Lerp(startPosition, endPosition, c));
        // Heading settles first, at t = 0.2. Only the position follows the pad's curve; the scale
        // uses plain t.
        body->rotation(engine::Quaternion::Slerp(startRotation, endRotation, std::min(5 * t, 1.0f)));
        co_await engine::NextFrame();
        // With a duration of 2 s, a 0.02 s frame adds 0.01.
        t += static_cast<float>(engine::Time::deltaTime()) / spot->landDuration;
    }
    // The last step inside the loop can fall short of t = 1, so the exact end pose is set here
    // before listeners hear of the landing.
    body->position(endPosition);
    body->rotation(endRotation);
    state = AircraftState::Landed;
    onLanded.Invoke();
}

}  // namespace velmora
