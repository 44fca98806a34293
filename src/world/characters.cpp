// The twenty characters: their records from the stage file and, for each, the model the craft flies (with
// its trails in the craft's own colour and the smoke it trails on its last life) and the preview the
// carousel shows.

#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/trail_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "meta/characters/character_manager.h"
#include "meta/characters/character_model.h"
#include "world/character_file.h"
#include "world/data_file.h"
#include "world/flight_look.h"
#include "world/flight_parts.h"
#include "world/model_mesh.h"

namespace velmora::world {

namespace {

using engine::Color;
using engine::SceneObject;

constexpr const char* kStageFile = "stages.json";
constexpr float kTrailWidth = 1.4f;
constexpr float kTrailSeconds = 0.7f;

/// Dark smoke pouring from the tail: the craft has one life left.
engine::ParticleSystem& DamageSmoke(SceneObject& model, const engine::Bounds& bounds) {
    // The emitter sits on the centre line, half a unit up and one unit forward of the model's
    // rearmost point, so the place follows the size of whichever mesh is passed in.
    engine::ParticleSystem& ps = AddParticles(model, "Damage smoke", {0, 0.5f, bounds.min().z + 1});
    ps.main.loop = true;
    ps.main.duration = 1;
    ps.emission.rateOverTime = 28;
    ps.shape.shapeType = engine::ParticleShape::Sphere;
    ps.shape.radius = 1;
    ps.main.startSpeed = {1, 4};
    ps.main.startSize = {3, 4.5f};
    ps.main.startLifetime = {0.9f, 1.4f};
    ps.main.startColor = {Color(0.22f, 0.22f, 0.25f, 0.7f), Color(0.4f, 0.4f, 0.42f, 0.6f)};
    ps.colorOverLifetime.enabled = true;
    ps.colorOverLifetime.color = engine::Gradient({{Color(1, 0.75f, 0.45f, 1), 0}, {Color::white(), 0.15f}},
                                                  {{1, 0}, {0.8f, 0.5f}, {0, 1}});
    ps.sizeOverLifetime.enabled = true;
    ps.sizeOverLifetime.size = engine::AnimationCurve::Linear(0, 0.6f, 1, 2.2f);
    // At 28 particles a second living at most 1.4 seconds, about 39 are alive at once, so the cap
    // of 60 does not thin the plume. Raise it along with the rate or the lifetime.
    ps.main.maxParticles = 60;
    return ps;
}

// Builds the flown model as a template: the mesh with the craft's own look, a trail at either wing
// tip and the damage smoke, both handed to the CharacterModel.
CharacterModel& ModelTemplate(World& world, const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                              const FlightLook& look) {
    SceneObject& root = world.scene.CreateTemplate("Character " + name);
    // Copied before the pointer is moved into AddModel: afterwards mesh may be empty, and the
    // trails and the smoke still need the bounds.
    const engine::Bounds bounds = mesh->bounds;
    AddModel(root, std::move(mesh), look.craftModel);
    auto& model = root.Add<CharacterModel>();
    // Slightly inside the wing tip: a half width of 10 puts the trails at x = -9.4 and 9.4. They
    // are placed around x = 0, so the mesh has to be centred on its own axis.
    const float tip = bounds.extents.x * 0.94f;
    Color glow = kCraftColor;
    glow.a = 0.8f;
    for (float side : {-1.0f, 1.0f}) {
        engine::TrailRenderer& trail =
            AddTrail(root, {side * tip, 0, bounds.center.z - bounds.extents.z * 0.15f}, kTrailWidth, glow,
                     kTrailSeconds);
        model.trails.emplace_back(trail);
    }
    model.smoke = DamageSmoke(root, bounds);
    return model;
}

SceneObject& Preview(World& world, const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                     const FlightLook& look) {
    SceneObject& preview = world.scene.CreateTemplate("Preview " + name);
    AddModel(preview, std::move(mesh), look);
    return preview;
}

}  // namespace

// Works on the records by reference, completing them with both templates and the locked material
// before the manager takes them over.
void BuildCharacters(World& world, const FlightLook& look) {
    std::vector<Character> characters =
        ReadCharacters(ReadDataFile(world.assets, kStageFile), world.assets + kStageFile);
    for (Character& character : characters) {
        const std::string name = CharacterModelName(character);
        std::shared_ptr<engine::Mesh> mesh = world.Model(name);
        // The pointer is copied into both calls, so the model and the preview share one mesh and
        // it is still valid for the bake below.
        character.model = ModelTemplate(world, name, mesh, look);
        character.preview = Preview(world, name, mesh, look);
        // A sitting shows a few of the twenty: the others keep only their bounds.
        BakeWhenDrawn(*mesh, world.assets, name);
        character.lockedMat = look.locked;
    }
    SceneObject& object = world.scene.CreateObject("Characters");
    auto& manager = object.Add<CharacterManager>();
    // The list is moved, so this has to come after the loop has filled in the records; characters
    // must not be read from here on.
    manager.characters = std::move(characters);
    world.characters = manager;
}

}  // namespace velmora::world
