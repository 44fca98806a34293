/*
 * Looks each frame for a free aircraft near this one and switches the warning sign to match. The
 * haptic pulse belongs to the change from off to on, while pitch and volume are set anew in every
 * frame the sign is on.
 */
#include "core/flight/hostage_collide_indicator.h"

#include "core/effects/audio_manager.h"
#include "core/flight/aircraft.h"
#include "core/flight/aircraft_manager.h"
#include "core/flight/hostage.h"
#include "core/game_manager.h"
#include "core/run/powerup_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/base/mathf.h"
#include "engine/scene/scene_object.h"

namespace velmora {

void HostageCollideIndicator::Awake() {
    hostage = engine::Ref<Hostage>(GetComponent<Hostage>());
    if (indicator) {
        aSource = engine::Ref<engine::AudioSource>(indicator->GetComponent<engine::AudioSource>());
        if (aSource) defaultVolume = aSource->volume;
    }
}

void HostageCollideIndicator::Update() {
    if (!indicator || !hostage) return;
    AircraftManager* manager = AircraftManager::Instance();
    const std::optional<float> d = manager && hostage->aircraft
                                       ? manager->NearestDistance(*hostage->aircraft, kWarnDistance)
                                       : std::nullopt;

    if (!hostage->pickedUp && d) {
        if (!indicator->activeSelf()) {
            indicator->SetActive(true);
            GameManager::HaptickHeavy();
            // Stopped after the sign is activated, since a source that plays on waking would start
            // with it.
            if (!AudioManager::IsEffectsOn() && aSource) aSource->Stop();
        }
    } else if (indicator->activeSelf()) {
        indicator->SetActive(false);
    }

    // The pitch rises evenly as the gap closes: at 35 units, halfway between the two limits, it is
    // 1.25.
    if (d && indicator->activeSelf() && aSource) {
        aSource->pitch =
            1 + kPitchRise * engine::Mathf::InverseLerp(kWarnDistance, kHighestPitchDistance, *d);
        PowerupManager* powerups = GameManager::Powerups();
        // A freeze mutes the sound through its volume, so it is heard again at the default volume
        // once the freeze ends.
        aSource->volume = powerups && powerups->FreezeActive() ? 0 : defaultVolume;
    }
    GameManager* game = GameManager::Instance();
    if (game && game->IsPaused() && aSource) aSource->Stop();
}

}  // namespace velmora
