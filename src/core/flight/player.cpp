/*
 * Flies the player's craft and the formation of tagged aircraft around it. Each FixedUpdate
 * handles shooting, size, swipe and steering, then either heads for the fight position or moves
 * the craft and passes the same speed, direction and cap to every tagged aircraft.
 * pickedUpHostages ties the rest together: tagging adds to it, landing, crashing and dropping take
 * from it, and the tagging rules and formation read it. Awake must run first, as it finds the
 * aircraft the other methods use without a check. Nothing can be tagged until ApplyCharacter has
 * set a character.
 */
#include "core/flight/player.h"

#include <algorithm>
#include <cmath>

#include "core/combat/fight_controller.h"
#include "core/combat/gun.h"
#include "core/combat/health.h"
#include "core/effects/audio_manager.h"
#include "core/effects/effect_manager.h"
#include "core/field/environment_manager.h"
#include "core/field/landing_spot.h"
#include "core/field/side_mover.h"
#include "core/flight/aircraft.h"
#include "core/flight/aircraft_manager.h"
#include "core/flight/hostage.h"
#include "core/game_manager.h"
#include "core/game_time.h"
#include "core/physics_layers.h"
#include "core/run/mission_controller.h"
#include "core/run/powerup_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/base/mathf.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/camera_shake.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/trail_renderer.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "meta/characters/character.h"
#include "meta/characters/character_manager.h"
#include "meta/characters/character_model.h"
#include "meta/screens/life_bar.h"
#include "meta/screens/ui_manager.h"

namespace velmora {

namespace {

// The static flag makes the registration happen once, however many players wake. The time and the
// event are static too and outlive each player, so they are cleared at shutdown.
void ResetAtShutdown() {
    static bool registered = (engine::Loop::AtShutdown([] {
                                  Player::LastTaggedHostageAt = 0;
                                  Player::OnPlayerMovedBy.RemoveAllListeners();
                              }),
                              true);
    (void)registered;
}

LifeBar* Lives() {
    UIManager* ui = UIManager::Instance();
    return ui ? ui->LifeBar() : nullptr;
}

void SetHighlight(AircraftType type, bool on) {
    if (EnvironmentManager* environment = GameManager::Environment())
        environment->SetHighlightActive(type, on);
}

void PlayNova(engine::Vector3 at) {
    if (EffectManager* effects = GameManager::Effects()) effects->novaYellow.Play(at);
}

// True while a fight is on but still waits for the craft. FixedUpdate then flies it to its place
// instead of letting the player steer.
bool FightWaiting() {
    FightController* fight = FightController::Instance();
    return fight && fight->active() && fight->waitingForPlayer;
}

void MoveSolidCollider(Aircraft& body, int layer) {
    if (body.solidCollider) body.solidCollider->layer(layer);
}

// Falls back to the screen when there is no main camera, so a drag can still be measured.
int PixelWidth() {
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->pixelWidth() : engine::Screen::width();
}

int PixelHeight() {
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->pixelHeight() : engine::Screen::height();
}

}  // namespace

void Player::Awake() {
    ResetAtShutdown();
    aircraft = engine::Ref<Aircraft>(GetComponent<Aircraft>());
    health = engine::Ref<Health>(GetComponentInChildren<Health>(true));
    // Called before the aircraft is used here, as its own Awake may come later than this one.
    aircraft->EnsureInitialized();
    aircraft->onCrash.AddListener(this, &Player::OnCrash);
    if (const AircraftManager* manager = AircraftManager::Instance()) {
        // Room for every aircraft of the pools tagged at once, so that tags and landings allocate nothing.
        pickedUpHostages.reserve(static_cast<std::size_t>(manager->CopyCount()));
        landingBuffer.reserve(pickedUpHostages.capacity());
    }
    if (SideMover* mover = GetComponent<SideMover>())
        mover->onReachedEdge.AddListener(this, &Player::OnRelocate);
    // Running out of health is thereby handled as a crash of the aircraft.
    if (health) health->onDeath.AddListener(aircraft.get(), &Aircraft::Crash);
    aircraft->DisableAircraft();
    engine::AudioSource& source = object().Add<engine::AudioSource>();
    source.playOnAwake = false;
    source.clip = tagClip;
    effectsAudioSource = engine::Ref<engine::AudioSource>(source);
    startPosition = transform().position();
    // The craft starts at size zero, and FixedUpdate grows it towards targetSize.
    transform().localScale(engine::Vector3::zero());
}

void Player::FixedUpdate() {
    const float dt = static_cast<float>(engine::Time::deltaTime());
    const float now = Now();

    FightController* fight = FightController::Instance();
    if (fight && fight->active() && !fight->waitingForPlayer && now - shotTime > fireRate && gun) {
        gun->Shoot();
        shotTime = now;
    }

    // The step is measured along the diagonal of the three axes: growing from zero to one covers
    // about 1.73 and so takes 1.73 / kGrowRate seconds.
    const engine::Vector3 scale = engine::Vector3::MoveTowards(
        transform().localScale(), engine::Vector3::one() * targetSize, kGrowRate * dt);
    transform().localScale(scale);
    // The exact comparison is sound because MoveTowards returns the target itself once it is
    // within a step. A craft shrunk to nothing must neither steer nor be pushed by physics.
    if (scale.x == 0 && scale.y == 0 && scale.z == 0) {
        canMove = false;
        aircraft->body->isKinematic(true);
    }

    LifeBar* lives = Lives();
    // OnCrash starts the smoke whatever number of lives remains. This stops it at the next step
    // when more than one is left, so it keeps trailing only on the last life.
    if (lives && lives->lives() > 1 && smoke && smoke->isPlaying()) smoke->Stop();

    turningLeft = turningRight = false;
    // Comes before the early returns below, so tagged aircraft can be dropped even while the craft
    // is not steered.
    SwipeCheck();
    const int half = engine::Screen::width() / 2;
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        const engine::Touch touch = engine::Input::GetTouch(i);
        if (touch.position.x < half) turningLeft = true;
        if (touch.position.x > half) turningRight = true;
    }

    float direction = 0;
    float rotateCap = Aircraft::kNoRotateCap;
    // Also called when the result goes unused: it keeps lastTouchPos up to date, so a drag held
    // through a fight approach does not end in one big turn.
    Steer(direction, rotateCap);

    if (FightWaiting()) {
        FlyToFightPosition();
        return;
    }
    if (!canMove) return;

    MissionController* mission = MissionController::Instance();
    PowerupManager* powerups = GameManager::Powerups();
    // A missing mission, powerup manager or character counts as 1. A mission factor of 1.2 with a
    // powerup factor of 1.5 gives 1.8.
    currentSpeed = (mission ? mission->PlayerSpeedMultiplier() : 1.0f) *
                   (powerups ? powerups->CurrentSpeedMultiplier() : 1.0f) *
                   (appliedCharacter ? appliedCharacter->speedMultiplier : 1.0f);
    // Worked out from the default engine each time. Multiplying the current value instead would
    // compound: a multiplier of 1.1 would stand at 1.21 after two steps.
    aircraft->engine.steerSpeed =
        aircraft->defaultEngine.steerSpeed * (mission ? mission->PlayerTorqueMultiplier() : 1.0f);
    aircraft->Move(currentSpeed, direction, rotateCap);
    if (!OnPlayerMovedBy.empty()) OnPlayerMovedBy.Invoke(currentSpeed * dt);
    FlyFormation(direction, rotateCap);
}

// Turns the pointer's movement since the last step into a side, -1 or 1, and the largest angle to
// turn. Facing (0, 0, 1), a drag to the right whose scaled x is 1 gives a desired heading halfway
// to the right: direction 1, cap 45 degrees. A pointer held still gives a cap of 0.
void Player::Steer(float& direction, float& rotateCap) {
    const engine::Vector3 pointer = engine::Input::mousePosition();
    direction = 0;
    rotateCap = Aircraft::kNoRotateCap;
    if (engine::Input::GetMouseButtonDown(0)) {
        // The old position is forgotten on a new press, or the jump from where the last drag ended
        // would count as a drag.
        lastTouchPos.reset();
        return;
    }
    if (!engine::Input::GetMouseButton(0)) return;
    if (lastTouchPos) {
        const engine::Vector3 d = pointer - *lastTouchPos;
        const engine::Vector3 forward = aircraft->transform().forward();
        // Dividing by the width makes a drag over the same share of the view turn the craft
        // equally on any resolution.
        const engine::Vector3 desired =
            (forward + engine::Vector3(d.x, 0, d.y) * kDragGain / static_cast<float>(PixelWidth()))
                .normalized();
        rotateCap = engine::Vector3::Angle(forward, desired);
        direction = std::round(
            RotateDir(engine::Quaternion::LookRotation(forward), engine::Quaternion::LookRotation(desired)));
    }
    lastTouchPos = pointer;
}

// Picks the shorter way round by yaw. From 350 to 10 degrees the difference is 20, so 1; from 10
// to 350 it is 340, more than 180, so -1. Adding 360 keeps the value given to fmod from being
// negative. Equal yaws and exact opposites give 1.
float Player::RotateDir(engine::Quaternion current, engine::Quaternion target) {
    const float delta = std::fmod(target.eulerAngles().y - current.eulerAngles().y + 360.0f, 360.0f);
    return delta > 180 ? -1.0f : 1.0f;
}

// Drops the tagged aircraft on a quick swipe towards lower y, for characters that allow it. On a
// view 2000 pixels high, a swipe from y 900 to y 500 has a share of 0.2, which must exceed
// kSwipeMinShare.
void Player::SwipeCheck() {
    if (!appliedCharacter || !appliedCharacter->untagEnabled) return;
    const float now = Now();
    // Where the pointer went down and came up, not where this step finds it: a quick swipe may go down and
    // up between two steps, or between two frames.
    if (engine::Input::GetMouseButtonDown(0)) {
        swipeFromPos = engine::Vector2(engine::Input::mousePressPosition(0));
        swipeStart = now;
    }
    std::optional<engine::Vector2> release;
    if (engine::Input::GetMouseButtonUp(0)) release = engine::Vector2(engine::Input::mouseReleasePosition(0));
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        const engine::Touch touch = engine::Input::GetTouch(i);
        // A touch that begins in this step replaces the start taken from the mouse; the first such
        // touch counts.
        if (touch.phase == engine::TouchPhase::Began) {
            swipeFromPos = touch.position;
            swipeStart = now;
            break;
        }
    }
    // The start is kept over as many steps as the press lasts. Once a release is found it is
    // forgotten, whether or not the swipe was long and quick enough, so one press can drop the
    // aircraft at most once.
    if (!swipeFromPos) return;
    if (!release) {
        for (int i = 0; i < engine::Input::touchCount() && !release; ++i) {
            const engine::Touch touch = engine::Input::GetTouch(i);
            if (touch.phase == engine::TouchPhase::Ended) release = touch.position;
        }
    }
    if (!release) return;
    if (swipeFromPos->y - release->y > kSwipeMinShare * static_cast<float>(PixelHeight()) &&
        now - swipeStart < kSwipeMaxTime && HasTaggedHostages())
        DropHostages();
    swipeFromPos.reset();
}

void Player::FlyToFightPosition() {
    const float dt = static_cast<float>(engine::Time::deltaTime());
    engine::Rigidbody& body = *aircraft->body;
    // The transform is moved directly below, so leftover velocity and spin must go, or physics
    // would carry the craft off its path.
    body.velocity(engine::Vector3::zero());
    body.angularVelocity(engine::Vector3::zero());
    aircraft->currentDirection = 0;
    if (aircraft->meshTransform)
        aircraft->meshTransform->localRotation(engine::Quaternion::Slerp(
            aircraft->meshTransform->localRotation(), engine::Quaternion::identity(), dt * 10));
    engine::Transform& t = transform();
    t.position(engine::Vector3::MoveTowards(t.position(), kFightPosition, dt * aircraft->engine.maxSpeed));
    const engine::Vector3 toward = kFightPosition - t.position();
    // MoveTowards ends exactly on the position, and from there no direction is left to look along.
    // On the way, a step of 0.02 s closes a fifth of the remaining angle.
    if (toward != engine::Vector3::zero())
        t.rotation(
            engine::Quaternion::Slerp(t.rotation(), engine::Quaternion::LookRotation(toward), dt * 10));
    // Compares squares, so the craft counts as arrived within 1 unit.
    if ((t.position() - kFightPosition).sqrMagnitude() < 1) {
        if (FightController* fight = FightController::Instance()) fight->onPosition = true;
    }
}

// Keeps the tagged aircraft apart while they fly with the craft. Each adds up unit vectors away
// from every other tagged aircraft within the radius: one neighbour to its left pushes it right,
// while two on opposite sides cancel out.
void Player::FlyFormation(float direction, float rotateCap) {
    const float dt = static_cast<float>(engine::Time::deltaTime());
    const engine::Vector3 p = transform().position();
    const float radiusSqr = kFormationRadius * kFormationRadius;
    for (const engine::Ref<Hostage>& h : pickedUpHostages) {
        if (!h) continue;
        const engine::Vector3 hp = h->transform().position();
        engine::Vector3 push;
        for (const engine::Ref<Hostage>& o : pickedUpHostages) {
            if (!o || o.get() == h.get()) continue;
            const engine::Vector3 op = o->transform().position();
            if ((op - hp).sqrMagnitude() < radiusSqr) push += (hp - op).normalized();
        }
        // Copied at every step because the craft's own value follows the mission multiplier;
        // otherwise the formation would turn at a different rate.
        h->aircraft->engine.steerSpeed = aircraft->engine.steerSpeed;
        // Only aircraft within the radius of the craft are pushed, so one that is already further
        // out is not driven away still more.
        if ((hp - p).sqrMagnitude() < radiusSqr && push != engine::Vector3::zero())
            h->transform().Translate(push * dt * kFormationPush, engine::Space::World);
        h->aircraft->Move(currentSpeed, direction, rotateCap);
    }
}

// Decides whether a touched aircraft may be tagged. The first one is free of the character's
// rules; later ones need room and, if the character is limited to certain types, a matching type.
void Player::OnTriggerEnter(engine::Collider& other) {
    Hostage* h = other.object().GetComponent<Hostage>();
    if (!h || h->pickedUp || Now() <= canPickUpHostagesFrom || !appliedCharacter) return;
    const int n = static_cast<int>(pickedUpHostages.size());
    if (n == 0) return PickUpHostage(*h);
    const Character& c = *appliedCharacter;
    // extraTagCount comes on top of the first: with 2, a craft that has two tagged may take a
    // third, but one that has three may not take a fourth.
    if (c.extraTagCount < n) return;
    if (!c.extraTagOnlyHelicopters && !c.extraTagOnlyBigPlanes && !c.extraTagOnlySmallPlanes)
        return PickUpHostage(*h);
    // The new aircraft and all those tagged must share the type, so a character with two of the
    // limits set may lead either kind but not a mix. A tagged aircraft that no longer exists fails
    // the test.
    const auto allOf = [&](AircraftType type) {
        if (h->aircraft->type != type) return false;
        return std::all_of(pickedUpHostages.begin(), pickedUpHostages.end(),
                           [&](const engine::Ref<Hostage>& t) { return t && t->aircraft->type == type; });
    };
    if ((c.extraTagOnlyHelicopters && allOf(AircraftType::Helicopter)) ||
        (c.extraTagOnlyBigPlanes && allOf(AircraftType::Plane)) ||
        (c.extraTagOnlySmallPlanes && allOf(AircraftType::Jet)))
        PickUpHostage(*h);
}

void Player::PickUpHostage(Hostage& hostage) {
    // An aircraft that is landing, landed or crashed can still touch the trigger but must not join
    // the formation.
    if (hostage.aircraft->state != AircraftState::Flying || hostage.pickedUp) return;
    SetHighlight(hostage.aircraft->type, true);
    StartRoutine(TakeOver(engine::Ref<Hostage>(hostage)));
    GameManager::HaptickHeavy();
    PlayNova(hostage.transform().position());
    if (AudioManager::IsEffectsOn() && effectsAudioSource) effectsAudioSource->Play();
    LastTaggedHostageAt = Now();
}

// Takes the aircraft into the formation: marks it tagged, gives it a place, and has it fly like
// the craft. DropHostages undoes most of this, so a setting changed here probably needs its
// counterpart there.
engine::Routine Player::TakeOver(engine::Ref<Hostage> hostage) {
    Hostage& h = *hostage;
    h.PickUp(*this);
    h.pickedUp = true;
    h.aircraft->body->rotation(transform().rotation());

    const engine::Vector3 craft = transform().position();
    engine::Vector3 dir;
    // The sum points away from the places already taken. With the craft at the origin and one
    // aircraft bound for (10, 0, 0), it is (-1, 0, 0), so the new one goes to the opposite side.
    for (const engine::Ref<Hostage>& before : pickedUpHostages)
        if (before) dir += (craft - before->TargetPosition()).normalized();
    dir.y = 0;
    dir = dir.normalized();
    // The sum is zero for the first aircraft and when those tagged balance each other; the new one
    // then stays where it was touched. Otherwise it keeps its own height and travels only across
    // the field.
    if (dir != engine::Vector3::zero()) {
        engine::Vector3 place = craft + dir * taggedAircraftDistance;
        place.y = h.transform().position().y;
        h.Reposition = place - h.aircraft->body->position();
    } else {
        h.Reposition = engine::Vector3::zero();
    }
    // Added after the loop above, so that it is not measured against itself.
    pickedUpHostages.push_back(hostage);
    h.aircraft->currentDirection = aircraft->currentDirection;
    // The whole set of engine values is taken over, so it keeps pace with the craft; DropHostages
    // puts its defaults back.
    h.aircraft->engine = aircraft->engine;
    MoveSolidCollider(*h.aircraft, Layers::kTaggedAircraft);
    co_await engine::NextFrame();
}

// Sets all tagged aircraft free where they are, on the craft's present course. Each gets its own
// engine values and side mover back, since from here on Hostage::FixedUpdate flies it and
// Player::OnRelocate no longer carries it.
void Player::DropHostages() {
    for (const engine::Ref<Hostage>& h : pickedUpHostages) {
        if (!h) continue;
        Aircraft& body = *h->aircraft;
        SetHighlight(body.type, false);
        body.state = AircraftState::Flying;
        body.engine = body.defaultEngine;
        MoveSolidCollider(body, Layers::kReleasedAircraft);
        body.currentDirection = aircraft->currentDirection;
        if (body.sideMover) body.sideMover->enabled(true);
        h->pickedUp = false;
        if (body.solidCollider) body.solidCollider->SetActive(false);
    }
    // The craft is still among the aircraft it let go, so without this pause it could tag them
    // again at once.
    canPickUpHostagesFrom = Now() + kTagPauseAfterDrop;
    pickedUpHostages.clear();
    PlayNova(transform().position());
    GameManager::HaptickHeavy();
}

void Player::TouchedLandingSpot(LandingSpot& spot) {
    // A landing takes its aircraft off the list: walk a copy, in a buffer kept between touches (taken
    // out while in use, so that a touch from inside a landing still walks a list of its own).
    std::vector<engine::Ref<Hostage>> tagged = std::move(landingBuffer);
    tagged.assign(pickedUpHostages.begin(), pickedUpHostages.end());
    for (const engine::Ref<Hostage>& h : tagged)
        if (h) spot.TryLandHostage(*h);
    tagged.clear();
    landingBuffer = std::move(tagged);
}

// Reached from Hostage::OnStartLanding while a landing pad may still be working through the
// formation, which is why TouchedLandingSpot walks a copy.
void Player::LandHostage(Hostage& hostage) {
    if (AircraftManager* manager = AircraftManager::Instance()) manager->LandHostage(hostage);
    std::erase_if(pickedUpHostages, [&](const engine::Ref<Hostage>& h) { return h.get() == &hostage; });
    MoveSolidCollider(*aircraft, Layers::kCraft);
    GameManager::HaptickHeavy();
}

// Called for free aircraft as well; the manager then drops it from its list and the erase finds
// nothing.
void Player::OnHostageCrashed(Hostage& hostage) {
    if (AircraftManager* manager = AircraftManager::Instance()) manager->CrashHostage(hostage);
    std::erase_if(pickedUpHostages, [&](const engine::Ref<Hostage>& h) { return h.get() == &hostage; });
}

int Player::PickedUpOfType(AircraftType type) const {
    return static_cast<int>(
        std::count_if(pickedUpHostages.begin(), pickedUpHostages.end(),
                      [&](const engine::Ref<Hostage>& h) { return h && h->aircraft->type == type; }));
}

bool Player::HasTaggedHostages() const {
    return !pickedUpHostages.empty();
}

void Player::ShowHealthBar(bool show) {
    if (health) health->object().SetActive(show);
}

void Player::MuteAudio(bool mute) {
    aircraft->MuteAudio(mute);
}

// Each hit costs one point, whatever the bullet. At the end of the health, the listener added in
// Awake crashes the aircraft.
void Player::OnBulletHit(Bullet& /*b*/) {
    if (health) health->HP(health->HP() - 1);
}

void Player::OnCrash() {
    LifeBar* lives = Lives();
    // A crash soon after the last loss costs nothing: the aircraft is made ready again, and the
    // formation stays tagged.
    if (lives && lives->TimeSinceLastLoss() < kCrashGrace) {
        aircraft->Prepare();
        return;
    }
    GameManager::HapticFailure();
    if (HasTaggedHostages()) DropHostages();
    if (lives) lives->lives(lives->lives() - 1);
    // A missing life bar counts as no lives left. Going from 2 lives to 1 the craft flies on with
    // smoke and a shake; from 1 to 0 the mission fails and the aircraft is not made ready again.
    if (!lives || lives->lives() <= 0) {
        if (MissionController* mission = MissionController::Instance()) {
            mission->ShakeCamera();
            mission->FailMission();
        }
        lastCrash = Now();
        canMove = false;
        return;
    }
    aircraft->Prepare();
    if (smoke) smoke->Play();
    if (engine::Camera* camera = engine::Camera::main()) {
        if (auto* shake = camera->GetComponent<engine::CameraShake>()) shake->Shake(0.3f, 2);
    }
    lastCrash = Now();
}

// Makes the craft ready for a run, with full health and upright, growing to full size if it was
// shrunk. With move false it stands ready but FixedUpdate does not fly it.
void Player::Prepare(bool move) {
    aircraft->Prepare();
    if (aircraft->solidCollider) {
        aircraft->solidCollider->SetActive(true);
        aircraft->solidCollider->layer(Layers::kCraft);
    }
    if (AudioManager::IsMusicOn() && aircraft->GetAudioSource()) aircraft->GetAudioSource()->Play();
    transform().eulerAngles(engine::Vector3::zero());
    if (aircraft->meshTransform) aircraft->meshTransform->rotation(engine::Quaternion::identity());
    aircraft->body->velocity(engine::Vector3::zero());
    aircraft->body->angularVelocity(engine::Vector3::zero());
    // Only the list is emptied; unlike DropHostages, this changes nothing on the aircraft
    // themselves, whose own Prepare clears their tagged flag.
    pickedUpHostages.clear();
    if (health) health->Restore();
    currentSpeed = 0;
    canMove = move;
    targetSize = 1;
}

// Only sets the goal: FixedUpdate does the shrinking and makes the body kinematic when the size
// reaches zero.
void Player::ShrinkDown() {
    targetSize = 0;
    canMove = false;
}

// Puts the craft back where it woke and lets it grow from nothing. It leaves canMove alone, so
// flying again takes a Prepare with move set.
void Player::ExpandAppear() {
    if (smoke) smoke->Stop();
    transform().position(startPosition);
    transform().eulerAngles(engine::Vector3::zero());
    transform().localScale(engine::Vector3::zero());
    targetSize = 1;
}

// Shifts the formation by the same amount as the craft, so the gaps between them stay the same.
// With a transition of -400 along z, an aircraft at z 195 arrives at -205. Their own movers are
// off while tagged.
void Player::OnRelocate(engine::Vector3 transition, engine::Quaternion rotation) {
    for (const engine::Ref<Hostage>& h : pickedUpHostages) {
        if (!h) continue;
        engine::Transform& t = h->transform();
        t.position(t.position() + transition);
        t.rotation(t.rotation() * rotation);
        h->aircraft->OnRelocate(transition, rotation);
        h->OnRelocate(transition, rotation);
    }
    Aircraft::PauseSmokeForTheFrame(*this, smoke);
}

void Player::ApplyCharacter(Character* character) {
    if (!character) return;
    // The previous model is hidden and handed back to the manager, not destroyed, so its character
    // can be applied again.
    if (appliedCharacter && appliedCharacter->model) {
        appliedCharacter->model->object().SetActive(false);
        if (CharacterManager* manager = CharacterManager::Instance())
            appliedCharacter->model->transform().SetParent(&manager->transform(), false);
    }
    appliedCharacter = character;
    if (!character->model) return;
    CharacterModel& model = *character->model;
    model.transform().SetParent(&transform(), false);
    model.transform().localPosition(engine::Vector3::zero());
    model.transform().localRotation(engine::Quaternion::identity());
    model.transform().localScale(engine::Vector3::one());
    model.object().SetActive(true);
    // Banking, trails and smoke belong to the model, so the references must follow it, or the
    // craft would go on driving the hidden one.
    aircraft->meshTransform = engine::Ref<engine::Transform>(model.transform());
    aircraft->trails = model.trails;
    smoke = model.smoke;
    // Cleared after the move, or a trail could be drawn from the model's old place to the craft.
    aircraft->ClearTrails();
}

// Reads a steering pad in the left half of the screen. On a width of 1000, a touch below x 250
// means left, from 250 to just under 500 right, and from 500 on it is ignored. With touches on
// both sides, left wins.
float Player::GetAxis() {
    const float width = static_cast<float>(engine::Screen::width());
    bool left = false, right = false;
    for (int i = 0; i < engine::Input::touchCount(); ++i) {
        const engine::Touch touch = engine::Input::GetTouch(i);
        if (touch.position.x >= static_cast<float>(engine::Screen::width() / 2)) continue;
        if (touch.position.x < width / 4)
            left = true;
        else
            right = true;
    }
    prevDirection = left ? -1.0f : right ? 1.0f : 0.0f;
    return prevDirection;
}

}  // namespace velmora
