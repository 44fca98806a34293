// The flight part of the scene: the sounds, the effects, the aircraft and their manager, the craft, the
// characters it can fly, and what fights.

#include "world/flight_look.h"
#include "world/flight_parts.h"
#include "world/world.h"

namespace velmora::world {

void BuildFlight(World& world) {
    const FlightLook look = FlightLook::Make();
    BuildAudio(world);
    BuildEffects(world, look);
    BuildAircraft(world, look);
    BuildCraft(world, look);
    BuildCharacters(world, look);
    BuildCombat(world, look);
}

}  // namespace velmora::world
