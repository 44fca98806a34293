/*
 * Flies one pooled aircraft from spawn to crash or landing. Awake wires a copy up once, while
 * Prepare resets it for each new flight. The pickedUp flag decides who flies it: FixedUpdate moves
 * a free aircraft itself, but for a tagged one it only works off the offset in Reposition, the
 * flight itself coming from Player::FlyFormation. Crash and landing arrive as events of its
 * Aircraft and are passed on to the Player, which takes it off the lists. At each landing the
 * smoke trail is swapped, the old one fading in the air before it joins _spareSmoke.
 */
#include "core/flight/hostage.h"

#include "core/effects/effect_manager.h"
#include "core/field/environment_manager.h"
#include "core/field/side_mover.h"
#include "core/flight/aircraft.h"
#include "core/flight/indicator.h"
#include "core/flight/player.h"
#include "core/game_manager.h"
#include "core/game_time.h"
#include "core/run/mission_controller.h"
#include "core/run/powerup_manager.h"
#include "engine/graphics/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace velmora {

// Player::TakeOver measures from this point, so an aircraft still sliding counts at the place it
// is bound for and not where it happens to be.
engine::Vector3 Hostage::TargetPosition() const {
    return transform().position() + Reposition;
}

void Hostage::Awake() {
    aircraft = engine::Ref<Aircraft>(GetComponent<Aircraft>());
    indicator = engine::Ref<Indicator>(GetComponent<Indicator>());
    if (aircraft) {
        // Start adds one listener to each as the copy first flies, in the middle of play: their room is
        // taken here, as the pool is built.
        for (engine::Event<>* event : {&aircraft->onCrash, &aircraft->onStartLanding, &aircraft->onLanded})
            event->Reserve(static_cast<std::size_t>(event->listenerCount()) + 1);
    }
    if (SideMover* mover = GetComponent<SideMover>())
        mover->onReachedEdge.AddListener(this, &Hostage::OnRelocate);
    // The trails of its landings are made now, as the pool is built, not as it first lands in busy flight.
    _spareSmoke.reserve(kSpareSmokes);
    // Without a smoke there is nothing to copy; OnStartLanding then returns before it asks for a
    // spare.
    if (smoke) {
        for (int i = 0; i < kSpareSmokes; ++i) {
            auto& spare = engine::Scene::current().Instantiate(*smoke);
            spare.object().SetActive(false);
            _spareSmoke.emplace_back(spare);
        }
    }
}

// The listeners are added here and not in Prepare, which runs at every spawn: added there, one
// crash would be handled once for each spawn so far.
void Hostage::Start() {
    aircraft->onCrash.AddListener(this, &Hostage::OnCrash);
    aircraft->onStartLanding.AddListener(this, &Hostage::OnStartLanding);
    aircraft->onLanded.AddListener(this, &Hostage::OnLanded);
    Prepare();
}

void Hostage::Prepare() {
    pickedUp = false;
    aircraft->Prepare();
    direction = 0;
    if (SideMover* mover = GetComponent<SideMover>()) mover->enabled(true);
    // A trail still fading is not cut short by this, because its routine runs on the particle
    // system and not on this component.
    StopAllRoutines();
    if (indicator) indicator->Show();
    aircraft->ClearTrails();
    if (smoke) smoke->Clear();
    if (aircraft->solidCollider) aircraft->solidCollider->SetActive(false);
}

// The mover is switched off because Player::OnRelocate shifts the whole formation when the craft
// reaches an edge; left on, it could relocate the aircraft a second time.
void Hostage::PickUp(Player& by) {
    player = engine::Ref<Player>(by);
    if (aircraft->solidCollider) aircraft->solidCollider->SetActive(true);
    if (SideMover* mover = GetComponent<SideMover>()) mover->enabled(false);
    pickedUp = true;
}

void Hostage::MuteAudio(bool mute) {
    aircraft->MuteAudio(mute);
}

void Hostage::FixedUpdate() {
    const float dt = static_cast<float>(engine::Time::deltaTime());
    if (!pickedUp) {
        PowerupManager* powerups = GameManager::Powerups();
        MissionController* mission = MissionController::Instance();
        // With speed 0.6 and a mission multiplier of 1.5 the factor is 0.9. A freeze makes it 0,
        // yet Move is still called; tagged aircraft do not pass through here, so the freeze does
        // not hold them.
        float factor = speed * (mission ? mission->AircraftSpeedMultiplier() : 1.0f);
        if (powerups && powerups->FreezeActive()) factor = 0;
        aircraft->Move(factor, direction, Aircraft::kNoRotateCap);
        return;
    }
    if (Reposition == engine::Vector3::zero()) return;
    const float step = kRepositionSpeed * dt;
    // A step of 0.02 s covers 2 units, so an offset 5 long shrinks to 3, then 1. That last 1 is
    // shorter than a step and is dropped instead of travelled, which keeps the aircraft from
    // overshooting.
    if (Reposition.magnitude() < step) {
        Reposition = engine::Vector3::zero();
        return;
    }
    aircraft->body->position(aircraft->body->position() + Reposition.normalized() * step);
    Reposition = engine::Vector3::MoveTowards(Reposition, engine::Vector3::zero(), step);
}

void Hostage::OnTriggerStay(engine::Collider& other) {
    if (pickedUp) return;
    const float now = Now();
    if (now - hostageCollideTime <= kCollisionCooldown) return;
    Hostage* otherHostage = other.object().GetComponent<Hostage>();
    if (!otherHostage || otherHostage == this || otherHostage->pickedUp) return;
    const engine::Vector3 midpoint = (transform().position() + otherHostage->transform().position()) * 0.5f;
    // The cooldown is noted on the detecting aircraft alone. It crashes both sides from here, so
    // the other need not wait for a trigger call of its own.
    hostageCollideTime = now;
    aircraft->Crash();
    otherHostage->aircraft->Crash();
    if (EffectManager* effects = GameManager::Effects())
        effects->ColoredExplosion().PlayWithSound(midpoint, "explosion");
}

// A free aircraft has no tagging craft to tell, so the report goes through the mission's player.
// That call leaves pickedUp as it was, and the flag still shows afterwards whether the highlight
// switched on at tagging must be switched off.
void Hostage::OnCrash() {
    MissionController* mission = MissionController::Instance();
    if (mission && mission->player) mission->player->OnHostageCrashed(*this);
    if (pickedUp) {
        if (EnvironmentManager* environment = GameManager::Environment())
            environment->SetHighlightActive(aircraft->type, false);
    }
}

void Hostage::OnStartLanding() {
    if (player) player->LandHostage(*this);
    if (!smoke) return;
    // The trail already in the air stays where it is and fades fast; a fresh copy goes on with the aircraft.
    engine::ParticleSystem& old = *smoke;
    // Must come before the old trail is detached: FreshSmoke reads its local position, rotation
    // and scale, which would be world values once it has no parent.
    engine::ParticleSystem& copy = FreshSmoke(old);
    old.transform().SetParent(nullptr, true);
    old.main.simulationSpeed = kOldSmokeSpeed;
    // Started on the trail, since OnLanded deactivates the aircraft and a routine ends with the
    // object it runs on.
    old.StartRoutine(PutAwayWhenFaded(engine::Ref<Hostage>(*this), engine::Ref<engine::ParticleSystem>(old)));
    smoke = engine::Ref<engine::ParticleSystem>(copy);
    copy.Stop();
}

engine::ParticleSystem& Hostage::FreshSmoke(const engine::ParticleSystem& old) {
    // Trails destroyed in the meantime are dropped first, so that the one taken from the back
    // below is alive.
    std::erase_if(_spareSmoke, [](const engine::Ref<engine::ParticleSystem>& spare) { return !spare; });
    const engine::Transform& from = old.transform();
    // Two landings use up the two spares; a third while both old trails still fade gets a new
    // copy. That copy joins the spares later like the others.
    if (_spareSmoke.empty()) {
        engine::ParticleSystem& copy = engine::Scene::current().Instantiate(old, &transform());
        copy.transform().localPosition(from.localPosition());
        return copy;
    }
    // Set up as the copy would be, then woken as it would wake.
    engine::ParticleSystem& spare = *_spareSmoke.back();
    _spareSmoke.pop_back();
    spare.CopyFrom(old);
    engine::Transform& place = spare.transform();
    place.SetParent(&transform(), false);
    place.localPosition(from.localPosition());
    place.localRotation(from.localRotation());
    place.localScale(from.localScale());
    spare.object().SetActive(true);
    return spare;
}

engine::Routine Hostage::PutAwayWhenFaded(engine::Ref<Hostage> owner,
                                          engine::Ref<engine::ParticleSystem> trail) {
    co_await engine::Seconds(kOldSmokeLifetime);
    co_await engine::EndOfFrame();
    if (!owner) {
        engine::Scene::current().Destroy(trail->object());
        co_return;
    }
    // Handed over before it is deactivated, because nothing after the deactivation would run.
    owner->_spareSmoke.push_back(trail);
    trail->object().SetActive(false);  // which ends this routine
}

void Hostage::OnLanded() {
    object().SetActive(false);
}

void Hostage::OnDestroy() {
    // Its spare trails go with it; those still fading go when their time is up.
    for (const engine::Ref<engine::ParticleSystem>& trail : _spareSmoke)
        if (trail) engine::Scene::current().Destroy(trail->object());
}

// Called by its own SideMover while free and by Player::OnRelocate while tagged. It moves nothing
// itself, so the arguments go unused and only the smoke is dealt with.
void Hostage::OnRelocate(engine::Vector3 /*transition*/, engine::Quaternion /*rotation*/) {
    Aircraft::PauseSmokeForTheFrame(*this, smoke);
}

}  // namespace velmora
