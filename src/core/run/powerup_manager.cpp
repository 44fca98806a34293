/*
 * Turns landings into power-ups and answers, from time stamps, whether one is running. Landing
 * events feed two counters; activation spends what was earned and stamps the current time. Nothing
 * switches a power-up off: the active tests compare the time since the stamp with the duration the
 * run controller gives at that moment. Update fades the lighting towards whatever the freeze test
 * says, and the end of a run clears the counters and the stamps.
 */
#include "core/run/powerup_manager.h"

#include "core/flight/aircraft_manager.h"
#include "core/flight/player.h"
#include "core/game_manager.h"
#include "core/game_time.h"
#include "core/run/mission_controller.h"
#include "engine/base/mathf.h"
#include "engine/graphics/light.h"
#include "engine/scene/time.h"
#include "meta/screens/powerup_ui.h"
#include "meta/screens/ui_manager.h"

namespace velmora {

namespace {

// Far enough back that any duration below 1000 s has already run out, even when the clock stands
// at 0.
constexpr float kLongAgo = -1000;

// Looked up at every call, so a change of stage or level also changes the length of a boost
// already running. Without a controller it is 0.
float SpeedBoostDurationNow() {
    MissionController* run = MissionController::Instance();
    return run ? run->SpeedBoostDuration() : 0;
}

float FreezeDurationNow() {
    MissionController* run = MissionController::Instance();
    return run ? run->FreezeDuration() : 0;
}

}  // namespace

void PowerupManager::Awake() {
    lastSpeedBoost = kLongAgo;
    lastFreeze = kLongAgo;
    canGiveFreeze = true;
    freezeAvailable = false;
    // Read before Update can tint the light, since this is the colour every freeze fades back to.
    defaultAmbientColor = engine::RenderSettings::ambientLight();
    if (freezeLight) freezeLight->intensity = 0;
}

void PowerupManager::OnEnable() {
    // Listening only while enabled means that landings during a disabled spell earn nothing. Both
    // events are static, so OnDisable has to take this object out of them.
    AircraftManager::OnHostageLanded.AddListener(this, &PowerupManager::OnHostageLanded);
    MissionController::OnGameEnded.AddListener(this, &PowerupManager::OnGameEnded);
}

void PowerupManager::OnDisable() {
    AircraftManager::OnHostageLanded.RemoveListener(this, &PowerupManager::OnHostageLanded);
    MissionController::OnGameEnded.RemoveListener(this, &PowerupManager::OnGameEnded);
}

void PowerupManager::Update() {
    const bool freezing = FreezeActive();
    const float step = kLightFadeRate * engine::Time::deltaTime();
    const engine::Color target = freezing ? freezeAmbientColor : defaultAmbientColor;
    engine::Color ambient = engine::RenderSettings::ambientLight();
    // MoveTowards stops exactly on the target, so the comparison becomes equal in the end and the
    // scene's setting is left alone from then on. A channel going from 0 to 1 takes half a second.
    if (!(ambient == target)) {
        ambient.r = engine::Mathf::MoveTowards(ambient.r, target.r, step);
        ambient.g = engine::Mathf::MoveTowards(ambient.g, target.g, step);
        ambient.b = engine::Mathf::MoveTowards(ambient.b, target.b, step);
        ambient.a = engine::Mathf::MoveTowards(ambient.a, target.a, step);
        engine::RenderSettings::ambientLight(ambient);
    }
    // The step is scaled by the full intensity, so the fade lasts half a second whatever that is:
    // with intensity 8 and a frame of 0.02 s the light moves 0.32, and 25 frames complete it.
    if (freezeLight)
        freezeLight->intensity = engine::Mathf::MoveTowards(
            freezeLight->intensity, freezing ? freezeLightIntensity : 0, freezeLightIntensity * step);
}

bool PowerupManager::SpeedBoostActive() const {
    return SpeedBoostDurationNow() >= Now() - lastSpeedBoost;
}

bool PowerupManager::FreezeActive() const {
    return Now() - lastFreeze < FreezeDurationNow();
}

float PowerupManager::CurrentSpeedMultiplier() const {
    const float duration = SpeedBoostDurationNow();
    // Avoids dividing by zero, and also covers a missing controller, whose duration reads 0; the
    // unchecked Instance() below relies on this.
    if (duration == 0) return 1;
    // Whether a boost is running isn't tested here: after its end the curve is evaluated beyond 1,
    // and it must give 0 there for the speed to return to normal. A curve value of 0.5 with a
    // multiplier of 1.5 gives 1.75.
    return speedBoostCurve.Evaluate((Now() - lastSpeedBoost) / duration) *
               MissionController::Instance()->SpeedBoostMultiplier() +
           1;
}

void PowerupManager::OnHostageLanded(Hostage& /*h*/) {
    PowerupUI* hud = UIManager::Powerup();
    // Counts down 5, 4, 3, 2, 1 and grants on the fifth landing; the countdown restarts even when
    // no further boost can be held.
    if (--hostagesUntilSpeedBoost <= 0) {
        hostagesUntilSpeedBoost = kLandingsPerSpeedBoost;
        const int before = speedBoostUsesleft;
        if (speedBoostUsesleft < kMaxSpeedBoosts)
            ++speedBoostUsesleft;  // a boost earned while 3 are held is lost
        // Only the step from none to one brings the button up; otherwise just its number changes.
        if (hud && before == 0 && speedBoostUsesleft == 1)
            hud->ShowSpeedBoost(speedBoostUsesleft);
        else if (hud)
            hud->SetSpeedBoostUses(speedBoostUsesleft);
    }
    MissionController* run = MissionController::Instance();
    // The increment stands last so that only boss level landings count, and only until the freeze
    // is earned. With 5 required, the fifth grants it.
    if (run && run->IsBossLevel() && canGiveFreeze && ++hostagesForFreeze >= run->AircraftsForFreeze()) {
        hostagesForFreeze = 0;
        canGiveFreeze = false;
        freezeAvailable = true;
        if (hud) hud->ShowFreeze();
    }
}

// Every refusal comes before the decrement, so a refused attempt costs no boost. A missing player
// doesn't block it.
void PowerupManager::TryActivateSpeedBoost() {
    if (SpeedBoostActive() || speedBoostUsesleft <= 0) return;
    if (velmora::Player* craft = GameManager::Player(); craft && craft->HasTaggedHostages()) return;
    --speedBoostUsesleft;
    if (PowerupUI* hud = UIManager::Powerup()) {
        hud->SetSpeedBoostUses(speedBoostUsesleft);
        if (speedBoostUsesleft == 0) hud->HideSpeedBoost();
    }
    GameManager::HaptickHeavy();
    lastSpeedBoost = Now();
}

void PowerupManager::TryActivateFreeze() {
    if (FreezeActive() || !freezeAvailable) return;
    // canGiveFreeze stays false, so using the freeze doesn't let the same run earn another.
    freezeAvailable = false;
    if (PowerupUI* hud = UIManager::Powerup()) hud->FreezeActivated(FreezeDurationNow());
    GameManager::HaptickHeavy();
    lastFreeze = Now();
}

void PowerupManager::OnGameEnded(const GameOverview& /*ovw*/) {
    PowerupUI* hud = UIManager::Powerup();
    if (speedBoostUsesleft > 0) {
        speedBoostUsesleft = 0;
        if (hud) hud->HideSpeedBoost();
    }
    hostagesUntilSpeedBoost = kLandingsPerSpeedBoost;
    hostagesForFreeze = 0;
    if (freezeAvailable) {
        if (hud) hud->HideFreeze();
        freezeAvailable = false;
    }
    canGiveFreeze = true;
    // Moving the stamps back ends a running boost or freeze at once, while the light still fades
    // out through Update.
    lastSpeedBoost = kLongAgo;
    lastFreeze = kLongAgo;
}

}  // namespace velmora
