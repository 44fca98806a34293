// The play field: the camera over it, the sun, the ground with its themes, and the airports.

#include "core/field/camera_controller.h"
#include "core/field/environment_manager.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/grayscale_effect.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "world/airports.h"
#include "world/scenery_mesh.h"
#include "world/themed_scenery.h"
#include "world/themes.h"
#include "world/world.h"

namespace velmora::world {

namespace {

constexpr float kCameraSize = 200;    ///< half the view's height: 225 x 400 units on a 9:16 screen
constexpr float kCameraHeight = 120;  ///< above the flight plane, looking straight down
constexpr float kCameraFar = 400;
// The sun stands in the upper left of the screen, so that shadows fall down and to the right, about one
// aircraft length beside an aircraft in the flight plane.
constexpr float kSunElevation = 52;
constexpr float kSunYaw = 140;
constexpr engine::Color kSunColour{1.0f, 0.96f, 0.88f, 1};
constexpr float kSunIntensity = 0.62f;
constexpr float kShadowStrength = 0.5f;
constexpr engine::Color kAmbient{0.49f, 0.52f, 0.57f, 1};
constexpr engine::Vector2 kGroundSize{320, 500};  ///< beyond the view on every side, for the camera's shake

void BuildCamera(World& world) {
    engine::SceneObject& eye = world.scene.CreateObject("Main Camera");
    eye.tag = "MainCamera";
    eye.transform().position({0, kCameraHeight, 0});
    eye.transform().eulerAngles({90, 0, 0});
    auto& lens = eye.Add<engine::Camera>();
    lens.orthographic = true;
    lens.orthographicSize = kCameraSize;
    lens.nearClipPlane = 1;
    lens.farClipPlane = kCameraFar;
    lens.backgroundColor = engine::Color(SwatchColour(Swatch::Grass));
    // The greyscale theme switches it on; the interface is drawn after it and keeps its colours.
    eye.Add<engine::GrayscaleEffect>().enabled(false);
    auto& controller = eye.Add<CameraController>();
    controller.camTransform = eye.transform();
    world.mainCamera = lens;
    world.cameraController = controller;
}

void BuildSun(World& world) {
    engine::SceneObject& object = world.scene.CreateObject("Sun");
    object.transform().eulerAngles({kSunElevation, kSunYaw, 0});
    auto& sun = object.Add<engine::Light>();
    sun.color = kSunColour;
    sun.intensity = kSunIntensity;
    sun.shadows = engine::LightShadows::Soft;
    sun.shadowStrength = kShadowStrength;
    engine::RenderSettings::ambientLight(kAmbient);
}

/// The open grass under everything, the renderer whose material is the theme.
engine::MeshRenderer& BuildGround(World& world, engine::SceneObject& parent, const Theme& first) {
    engine::SceneObject& object = world.scene.CreateObject("Ground", &parent.transform());
    object.transform().localPosition({0, kGroundLevel, 0});
    SceneryMesh mesh(world);
    mesh.Patch(Swatch::Grass, {0, 0}, kGroundSize, 0, 0);
    auto& ground = object.Add<engine::MeshRenderer>();
    ground.mesh = mesh.Take();
    // The materials belong to the asset store, which outlives the renderer.
    ground.sharedMaterial = std::shared_ptr<engine::Material>(std::shared_ptr<void>(), first.material);
    ground.castShadows = false;
    ground.still = true;
    return ground;
}

}  // namespace

void BuildField(World& world) {
    BuildCamera(world);
    BuildSun(world);

    engine::SceneObject& place = world.scene.CreateObject("Environment");
    auto& environment = place.Add<EnvironmentManager>();
    environment.groundMats = MakeThemes();
    environment.ground = BuildGround(world, place, environment.groundMats.front());

    engine::SceneObject& root = world.scene.CreateObject("Landing Spots", &place.transform());
    Airports airports = BuildAirports(world, root);
    environment.airports = airports.layouts;
    auto& themed = place.Add<ThemedScenery>();
    themed.ground = environment.ground;
    themed.scenery = airports.scenery;
    for (auto& scenery : airports.scenery) scenery->sharedMaterial = environment.ground->sharedMaterial;

    world.environment = environment;
    world.landingSpotRoot = root;
}

}  // namespace velmora::world
