#include "flight_world.h"

#include <cstdio>
#include <cstdlib>

#include "core/combat/fight_controller.h"
#include "core/effects/effect_manager.h"
#include "core/field/camera_controller.h"
#include "core/flight/aircraft_manager.h"
#include "core/flight/player.h"
#include "core/physics_layers.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_module.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_module.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "world/flight_layers.h"

namespace velmora::testing {

namespace {

constexpr float kGroundLevel = -30;

/// The field's part as far as the flight needs it: the camera and its controller, and for the pictures
/// a sun and a ground well below the flight plane.
void StandInField(world::World& world) {
    engine::SceneObject& eye = world.scene.CreateObject("Main Camera");
    eye.tag = "MainCamera";
    eye.transform().position({0, 120, 0});
    eye.transform().eulerAngles({90, 0, 0});
    auto& lens = eye.Add<engine::Camera>();
    lens.orthographic = true;
    lens.orthographicSize = 200;
    lens.backgroundColor = {0.55f, 0.74f, 0.5f, 1};
    world.mainCamera = lens;
    world.cameraController = eye.Add<CameraController>();

    engine::SceneObject& sun = world.scene.CreateObject("Sun");
    sun.transform().eulerAngles({58, -32, 0});
    sun.Add<engine::Light>().shadowStrength = 0.45f;
    engine::RenderSettings::ambientLight({0.55f, 0.58f, 0.65f, 1});

    engine::SceneObject& ground = world.scene.CreateObject("Ground");
    ground.transform().position({0, kGroundLevel, 0});
    ground.transform().localScale({40, 1, 60});
    ground.Add<engine::MeshRenderer>(
        engine::Mesh::Plane(), std::make_shared<engine::Material>(engine::Color(0.58f, 0.76f, 0.52f, 1)));
}

/// The game's wiring as far as the flight needs it: which physics layers meet.
void StandInLayerMatrix() {
    using engine::Physics::IgnoreLayerCollision;
    namespace L = world::FlightLayers;
    IgnoreLayerCollision(Layers::kCraft, Layers::kTaggedAircraft);
    IgnoreLayerCollision(Layers::kTaggedAircraft, Layers::kTaggedAircraft);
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
            StandInField(world);
            world::BuildFlight(world);
            StandInLayerMatrix();
            parts = {world.player,     world.aircraftManager, world.effects,
                     world.characters, world.fight,           world.missilePool};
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
