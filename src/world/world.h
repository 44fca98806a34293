#pragma once
// The one scene of the game. BuildScene makes it in four parts, each in a file of its own and each reading
// what the earlier ones left in the World: the field (camera, sun, ground, themes, airports), the flight
// (aircraft templates, the craft, characters, missiles, effects, sounds), the screens (the canvas, the play
// screens, the menu screens), and last the game's managers, the wiring between all of them, the layer matrix
// and the wake order.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/combat/missile.h"
#include "engine/scene/loop.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"

namespace engine {
class Camera;
class Mesh;
class RectTransform;
class SceneObject;
}  // namespace engine

namespace velmora {
class AircraftManager;
class AudioManager;
class CameraController;
class CharacterManager;
class CoinManager;
class EffectManager;
class EnvironmentManager;
class FightController;
class GameManager;
class MissionController;
class Player;
class ScreenshotTaker;
class UIManager;
class VoxelSelector;
}  // namespace velmora

namespace velmora::world {

/// What the parts of the scene hand each other.
struct World {
    World(engine::Scene& scene, std::string assets) : scene(scene), assets(std::move(assets)) {}

    engine::Scene& scene;
    std::string assets;  ///< the assets folder, with a trailing slash

    /// The mesh of `models/<name>.model`, read once; throws DataError when the file is missing or malformed.
    std::shared_ptr<engine::Mesh> Model(std::string_view name);

    // The field.
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<CameraController> cameraController;
    engine::Ref<EnvironmentManager> environment;
    engine::Ref<engine::SceneObject> landingSpotRoot;  ///< parent of every airport's pads

    // The flight.
    engine::Ref<Player> player;
    engine::Ref<AircraftManager> aircraftManager;
    engine::Ref<EffectManager> effects;
    engine::Ref<AudioManager> audio;
    engine::Ref<CharacterManager> characters;  ///< with the character list and each one's model
    MissilePool* missilePool = nullptr;        ///< owned by the scene's asset store
    engine::Ref<FightController> fight;        ///< starts no fight by itself; scene bindings would

    // The screens.
    engine::Ref<engine::RectTransform> canvas;
    /// The menu screens' parent: above the HUD and the tutorial, below the pause screen, the continue offer
    /// and the settings, which open over the menus too.
    engine::Ref<engine::RectTransform> menuLayer;
    engine::Ref<UIManager> ui;
    engine::Ref<VoxelSelector> carousel;
    engine::Ref<ScreenshotTaker> screenshotTaker;
    engine::Ref<CoinManager> coins;  ///< the field coins and the coin account; belongs under the game manager

    // The game.
    engine::Ref<GameManager> game;
    engine::Ref<MissionController> mission;

private:
    std::map<std::string, std::shared_ptr<engine::Mesh>, std::less<>> _models;
};

/// The scene builder of the game: reads its data from `assetFolder` (with a trailing slash). A tuning,
/// model or string file that is malformed stops the build with an error naming the file and the fault.
/// Before building it opens the preference store on the loop's data folder and loads the game's settings.
engine::Scene::Builder SceneBuilder(std::string assetFolder);

/// The engine modules the game needs beside the platform's (input and graphics) and the services: physics
/// in 3D and 2D, sound, and the interface over a canvas of `screen` pixels.
std::vector<std::function<std::unique_ptr<engine::Module>()>> GameModules();

void BuildField(World& world);
void BuildFlight(World& world);
void BuildPlayScreens(World& world);  ///< the HUD, tutorial overlay, pause, continue offer, settings
void BuildMenuScreens(World& world);  ///< start menu and carousel, game over, daily reward, share, coins
void WireGame(World& world);          ///< the managers, every binding between the parts, the wake order

}  // namespace velmora::world
