#pragma once
// The pieces of the flight part of the scene, in the order BuildFlight makes them; each reads what the ones
// before it left in the World.

#include <string>
#include <string_view>

#include "world/world.h"

namespace engine {
class AudioClip;
struct Color;
}  // namespace engine

namespace Gadrin {
class Effect;
}

namespace velmora::world {

struct FlightLook;

/// The sound store: every clip of the game in the asset store, and the AudioManager that names them.
void BuildAudio(World& world);
/// The clip of `sounds/<file>.wav`, loaded by BuildAudio.
engine::AudioClip& Sound(std::string_view file);

/// The EffectManager with every effect and the rising texts.
void BuildEffects(World& world, const FlightLook& look);
/// The sparks where a bullet hits, in the bullet's colour: one effect asset (at "effects/<name>"), replayed
/// at each hit.
Gadrin::Effect& BulletHitEffect(World& world, const std::string& name, engine::Color color);
/// The six aircraft templates and the AircraftManager that pools them.
void BuildAircraft(World& world, const FlightLook& look);
/// The player's craft.
void BuildCraft(World& world, const FlightLook& look);
/// The characters from the stage file, each with its model and carousel preview.
void BuildCharacters(World& world, const FlightLook& look);
/// Missiles, bullets, the fight enemy and the FightController.
void BuildCombat(World& world, const FlightLook& look);

}  // namespace velmora::world
