#pragma once
// The five airports of the stages. Each is one object under the landing spots' root: its country, aprons
// and buildings in one mesh, and a pad for each aircraft type, which carries the type's colour and a
// flattened copy of its model, so that the match survives a greyscale theme and colour blindness. Big
// planes get a runway, small planes a short strip, helicopters a round pad. A one-way pad shows its
// approach direction with arrows on a dark lane before it.

#include <functional>
#include <memory>
#include <vector>

#include "core/field/landing_spot.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"

namespace velmora::world {

struct World;

/// Paints an airport's ground (its country, aprons, taxiways, buildings and the pads' ground) into the
/// renderer beside it whenever the airport shows, and lets it go when the airport hides: each holds
/// megabytes on both sides of the drawing device, an evening of play shows all five, and only one is on
/// screen at a time. The painting is seeded, so a ground painted again is the same as the first.
class GroundPainter : public engine::Component {
public:
    std::function<std::shared_ptr<engine::Mesh>()> paint;

    void OnEnable() override;
    void OnDisable() override;
};

struct Airports {
    std::vector<engine::Ref<engine::SceneObject>> layouts;   ///< in stage order
    std::vector<engine::Ref<engine::MeshRenderer>> scenery;  ///< one a layout, painted for the themes
    std::vector<engine::Ref<LandingSpot>> pads;
};

/// Builds the airports under `root`, which stands in the flight plane; their ground lies at kGroundLevel.
Airports BuildAirports(World& world, engine::SceneObject& root);

}  // namespace velmora::world
