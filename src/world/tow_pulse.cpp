/*
 * Follows the pickedUp flag each frame; checking isEmitting keeps Play and Stop to the frames
 * where the state changes.
 */
#include "world/tow_pulse.h"

#include "core/flight/hostage.h"
#include "engine/graphics/particle_system.h"

namespace velmora::world {

void TowPulse::LateUpdate() {
    if (!hostage || !pulse) return;
    if (hostage->pickedUp && !pulse->isEmitting()) {
        pulse->Play(false);
    } else if (!hostage->pickedUp && pulse->isEmitting()) {
        pulse->Stop(false);
    }
}

}  // namespace velmora::world
