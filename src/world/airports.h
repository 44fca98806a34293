#pragma once
// The five airports of the stages. Each is one object under the landing spots' root: its country, aprons
// and buildings in one mesh, and a pad for each aircraft type, which carries the type's colour and a
// flattened copy of its model, so that the match survives a greyscale theme and colour blindness. Big
// planes get a runway, small planes a short strip, helicopters a round pad. A one-way pad shows its
// approach direction with arrows on a dark lane before it.

#include <vector>

#include "core/field/landing_spot.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"

namespace velmora::world {

struct World;

struct Airports {
    std::vector<engine::Ref<engine::SceneObject>> layouts;   ///< in stage order
    std::vector<engine::Ref<engine::MeshRenderer>> scenery;  ///< one a layout, painted for the themes
    std::vector<engine::Ref<LandingSpot>> pads;
};

/// Builds the airports under `root`, which stands in the flight plane; their ground lies at kGroundLevel.
Airports BuildAirports(World& world, engine::SceneObject& root);

}  // namespace velmora::world
