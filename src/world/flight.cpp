// The flight part of the scene: the sounds, the effects, the aircraft and their manager, the craft, the
// characters it can fly, and what fights.

#include "engine/graphics/camera.h"
#include "engine/graphics/grayscale_effect.h"
#include "engine/graphics/material.h"
#include "engine/scene/scene_object.h"
#include "world/flight_look.h"
#include "world/flight_parts.h"
#include "world/grey_tones.h"
#include "world/world.h"

namespace velmora::world {

namespace {

// Light big planes, a mid grey for helicopters, dark small planes, and the craft darkest inside its halo:
// through the evening ramp these fall on its ink, its slate, its stone and its paper.
void AddGreyTones(World& world, const FlightLook& look) {
    auto& tones = world.scene.CreateObject("Grey tones").Add<GreyTones>();
    if (world.mainCamera) tones.effect = world.mainCamera->GetComponent<engine::GrayscaleEffect>();
    const engine::Color white = engine::Color::white();
    tones.tones = {{look.planeModel, white, {1.35f, 1.2f, 1.05f, 1}},
                   {look.helicopterModel, white, {0.85f, 0.85f, 0.85f, 1}},
                   {look.jetModel, white, {0.5f, 0.5f, 0.5f, 1}},
                   {look.craftModel, white, {0.14f, 0.14f, 0.14f, 1}},
                   // The arrows at the edge as the pads' signs: light, mid and dark.
                   {look.planeArrow, look.planeArrow->color, {0.96f, 0.96f, 0.96f, 1}},
                   {look.helicopterArrow, look.helicopterArrow->color, {0.54f, 0.54f, 0.54f, 1}},
                   {look.jetArrow, look.jetArrow->color, {0.15f, 0.15f, 0.15f, 1}}};
}

}  // namespace

void BuildFlight(World& world) {
    const FlightLook look = FlightLook::Make();
    BuildAudio(world);
    BuildEffects(world, look);
    BuildAircraft(world, look);
    BuildCraft(world, look);
    BuildCharacters(world, look);
    BuildCombat(world, look);
    AddGreyTones(world, look);
}

}  // namespace velmora::world
