/*
 * Turns contacts with a pad into landings spaced out in time. A contact goes to the player, for
 * the craft or a formation member of the pad's type, or else to TryLandHostage, which refuses it
 * or reserves a landing time and calls Aircraft::Land. Awake finds the collider that
 * MarkedLandSpot needs.
 */
#include "core/field/landing_spot.h"

#include "core/effects/audio_manager.h"
#include "core/flight/aircraft.h"
#include "core/flight/hostage.h"
#include "core/flight/player.h"
#include "core/game_time.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace velmora {

engine::Vector3 LandingSpot::MarkedLandSpot() const {
    const engine::Vector3 mark = highlight->transform().position();
    return {mark.x, col->bounds().min().y, mark.z};
}

void LandingSpot::TryLandHostage(Hostage& h) {
    Aircraft& body = *h.aircraft;
    const float now = Now();
    if (!h.pickedUp || body.state != AircraftState::Flying || body.type != type) return;
    if (now - Player::LastTaggedHostageAt <= kTagSettleTime) return;
    // Like the refusals above, this one returns before a landing time is reserved, so a refused
    // aircraft delays nobody.
    if (restrictLandAngle &&
        engine::Vector3::Dot(transform().forward(), body.transform().forward()) < kMinHeadingDot)
        return;

    float delay = 0;
    // Example: at 10 s with the last landing at 9 s, the delay is 9 + 1.5 - 10 = 0.5 and the last
    // landing becomes 10.5. Another at 10 s waits 2 s and moves it to 12.
    if (now - lastHostageLanded < kLandingSpacing) {
        delay = lastHostageLanded + kLandingSpacing - now;
        lastHostageLanded += kLandingSpacing;
    } else {
        lastHostageLanded = now;
    }
    body.Land(*this, delay);
    if (AudioManager::IsEffectsOn() && aSource) aSource->PlayOneShot(landSound);
}

void LandingSpot::Prepare() {
    occupied = false;
    if (highlight) highlight->SetActive(false);
}

void LandingSpot::SetOccupied(bool /*occupied*/) {}

void LandingSpot::Awake() {
    aSource = engine::Ref<engine::AudioSource>(GetComponent<engine::AudioSource>());
    col = engine::Ref<engine::Collider>(GetComponent<engine::Collider>());
}

void LandingSpot::OnTriggerStay(engine::Collider& other) {
    if (occupied) return;
    if (Hostage* hostage = other.object().GetComponent<Hostage>()) {
        // One of the formation touching its pad brings in all of its kind, as the craft does.
        if (InFormation(*hostage) && hostage->aircraft->type == type)
            hostage->player->TouchedLandingSpot(*this);
        else
            TryLandHostage(*hostage);
    }
    if (Player* player = other.object().GetComponent<Player>()) player->TouchedLandingSpot(*this);
}

bool LandingSpot::InFormation(const Hostage& h) {
    return h.pickedUp && h.player && h.aircraft->state == AircraftState::Flying;
}

}  // namespace velmora
