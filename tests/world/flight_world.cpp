/*
 * Builds the field and the flight into a fresh scene, boots it with physics and fake services, and
 * steps it in frames of 0.02 s. Setting up picks the modules first, with the desktop platform's in
 * place of the bare input module when frames are drawn, then hands them to the harness together
 * with the function that fills the scene and `parts`. The flying and picture helpers work on what
 * that left behind, and tearing down lets go of the harness before the platform its modules came
 * from.
 */
#include "flight_world.h"

#include <cstdio>
#include <cstdlib>

#include "core/combat/fight_controller.h"
#include "core/effects/effect_manager.h"
#include "core/flight/aircraft_manager.h"
#include "core/flight/player.h"
#include "core/physics_layers.h"
#include "engine/graphics/graphics_module.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_module.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "world/flight_layers.h"

namespace velmora::testing {

namespace {

/// The game's wiring as far as the flight needs it: which physics layers meet.
void StandInLayerMatrix() {
    using engine::Physics::IgnoreLayerCollision;
    namespace L = world::FlightLayers;
    IgnoreLayerCollision(Layers::kCraft, Layers::kTaggedAircraft);
    IgnoreLayerCollision(Layers::kTaggedAircraft, Layers::kTaggedAircraft);
    // The loop covers all 32 layers, the projectiles' own included, so what it skips is the whole
    // list of what each can hit: one layer for either kind of bullet, two for a missile.
    for (int layer = 0; layer < 32; ++layer) {
        if (layer != L::kEnemy) IgnoreLayerCollision(L::kCraftBullet, layer);
        if (layer != Layers::kCraft) IgnoreLayerCollision(L::kEnemyBullet, layer);
        if (layer != Layers::kCraft && layer != Layers::kTaggedAircraft)
            IgnoreLayerCollision(L::kMissile, layer);
    }
}

}  // namespace

void FlightWorldTest::SetUp() {
    std::vector<std::function<std::unique_ptr<engine::Module>()>> modules;
    if (const char* folder = std::getenv("VELMORA_FLIGHT_FRAMES")) {
        frames = folder;
        desktop::PlatformOptions options;
        options.assetFolder = "./";
        options.offscreen = true;
        options.vsync = false;
        std::string error;
        platform = desktop::Platform::Open(options, error);
        // A fatal failure here leaves the harness null; GoogleTest then skips the test body but
        // still runs TearDown, where resetting a null pointer does nothing.
        ASSERT_TRUE(platform) << error;
        engine::Screen::SetResolution(576, 1024);
        modules = platform->Modules();
    } else {
        modules.push_back([] { return std::make_unique<engine::InputModule>(); });
    }
    modules.push_back([] { return std::make_unique<engine::PhysicsModule>(); });
    modules.push_back(services.Module());
    harness = std::make_unique<Harness>(
        [this](engine::Scene& scene) {
            world::World world{scene, "assets/"};
            world::BuildField(world);
            world::BuildFlight(world);
            StandInLayerMatrix();
            // Filled by position, so this order has to follow the members of FlightParts.
            parts = {world.player, world.aircraftManager, world.effects,    world.characters,
                     world.fight,  world.missilePool,     world.environment};
        },
        std::move(modules));
    Steps(1);
}

void FlightWorldTest::TearDown() {
    harness.reset();
    platform.reset();
}

void FlightWorldTest::Fly() {
    parts.player->ApplyCharacter(&parts.characters->characters.front());
    parts.player->Prepare(true);
    Steps(50);  // grown into view
}

void FlightWorldTest::Frame(const std::string& name) {
    if (!platform) return;
    const std::string path = frames + "/" + name + ".png";
    EXPECT_TRUE(platform->SaveFrame(path));
    const auto stats = engine::Loop::Find<engine::GraphicsModule>()->stats();
    std::printf("%s: %d draw calls, %d triangles\n", path.c_str(), stats.drawCalls, stats.triangles);
}

}  // namespace velmora::testing
