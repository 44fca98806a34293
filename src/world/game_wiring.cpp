// The game's managers on one object, every binding between the parts of the scene, the layer matrix and
// the wake order.

#include <algorithm>
#include <initializer_list>

#include "core/effects/effect_manager.h"
#include "core/field/camera_controller.h"
#include "core/flight/player.h"
#include "core/game_manager.h"
#include "core/physics_layers.h"
#include "core/run/mission_controller.h"
#include "core/run/powerup_manager.h"
#include "core/tutorial/tutorial_manager.h"
#include "engine/base/animation_curve.h"
#include "engine/graphics/camera.h"
#include "engine/physics/physics.h"
#include "engine/scene/assets.h"
#include "engine/scene/text_asset.h"
#include "engine/scene/transform.h"
#include "meta/characters/character_manager.h"
#include "meta/coins/coin_manager.h"
#include "meta/localisation/local.h"
#include "meta/screens/screenshot_taker.h"
#include "meta/screens/ui_manager.h"
#include "meta/services/ad_http_service.h"
#include "meta/services/ad_manager.h"
#include "meta/services/game_settings.h"
#include "meta/services/leader_board.h"
#include "meta/services/local_notification.h"
#include "meta/services/qz_analytics.h"
#include "meta/services/remote_variables.h"
#include "meta/services/social_manager.h"
#include "world/data_file.h"
#include "world/flight_layers.h"
#include "world/sign_in_on_start.h"
#include "world/world.h"

namespace velmora::world {

namespace {

using engine::SceneObject;

constexpr std::string_view kStringTableAsset = "strings.json";
constexpr int kLayerCount = 32;

// The freeze turns the light of the whole field icy.
constexpr engine::Color kFreezeAmbient{0.55f, 0.78f, 1.0f, 1};

// How often the game-over screen prompts, in ended runs, until the remote settings say otherwise.
constexpr int kRateUsEveryRuns = 6;
constexpr int kNotificationRequestEveryRuns = 3;

// Colliders on `layer` meet only those on the `partners` layers.
void MeetOnly(int layer, std::initializer_list<int> partners) {
    for (int other = 0; other < kLayerCount; ++other) {
        const bool meets = std::find(partners.begin(), partners.end(), other) != partners.end();
        engine::Physics::IgnoreLayerCollision(layer, other, !meets);
    }
}

// Which layers meet. Free aircraft touch each other, the craft and the pads through triggers on the default
// layer; the solid colliders of the craft and its formation are for the pads and missiles, and never push
// each other. A released aircraft's solid collider is switched off, a crashed aircraft is out of play.
void SetLayerMatrix() {
    using namespace velmora::Layers;
    using namespace FlightLayers;
    engine::Physics::IgnoreLayerCollision(kCraft, kTaggedAircraft);
    engine::Physics::IgnoreLayerCollision(kTaggedAircraft, kTaggedAircraft);
    for (int layer : {kReleasedAircraft, kCraft, kTaggedAircraft})
        engine::Physics::IgnoreLayerCollision(kReleasedAircraft, layer);
    MeetOnly(kCrashedAircraft, {});
    MeetOnly(kMissile, {kCraft, kTaggedAircraft});
    MeetOnly(kCraftBullet, {kEnemy});
    MeetOnly(kEnemyBullet, {kCraft});
    MeetOnly(kEnemyCrash, {kEnemy});
}

// The cameras first, so that the main camera is known to whatever looks for it while waking (the carousel
// reads the finger through it); then the screens (the run controller writes to the level bar when it wakes),
// then the characters and
// the run controller, whose stage list and characters the game manager retunes from the cached stage data
// when it wakes. Everything else wakes afterwards, in the order it was built.
void SetWakeOrder(engine::Scene& scene) {
    scene.WakeFirst<engine::Camera, UIManager, CharacterManager, MissionController, GameManager>();
}

// GameManager finds these on its own object or below it.
void Adopt(SceneObject& root, engine::Component* manager) {
    if (manager) manager->transform().SetParent(&root.transform());
}

GameManager& AddGameManager(World& world, SceneObject& root) {
    GameManager& game = root.Add<GameManager>();
    game._camController = world.cameraController;
    game._player = world.player;
    game._environmentManager = world.environment;
    game._characterSelector = world.carousel;
    root.Add<SetupResolution>();
    Adopt(root, world.effects.get());
    Adopt(root, world.characters.get());
    Adopt(root, world.coins.get());
    return game;
}

// On a root object of its own: the run controller keeps itself across scene loads.
MissionController& AddRunController(World& world) {
    MissionController& run = world.scene.CreateObject("Run").Add<MissionController>();
    run.stages = LoadStages(world.assets);
    if (world.landingSpotRoot) run.landingSportRoot = world.landingSpotRoot;
    run.player = world.player;
    run.missilePool = world.missilePool;
    if (world.mainCamera) run.camTransform = world.mainCamera->transform();
    return run;
}

void AddPowerups(World& world, SceneObject& root) {
    PowerupManager& powerups = world.scene.CreateObject("Powerups", &root.transform()).Add<PowerupManager>();
    powerups.freezeAmbientColor = kFreezeAmbient;
    // The boost's extra speed fades out over its length, and is none after it.
    powerups.speedBoostCurve = engine::AnimationCurve::EaseInOut(0, 1, 1, 0);
}

void AddTutorial(World& world, SceneObject& root) {
    world.scene.CreateObject("Tutorial", &root.transform()).Add<TutorialManager>();
}

void AddLocalisation(World& world, SceneObject& root) {
    engine::Assets::Add(std::string(kStringTableAsset),
                        std::make_unique<engine::TextAsset>(LoadStringTable(world.assets)));
    Local& local = world.scene.CreateObject("Local", &root.transform()).Add<Local>();
    local.jsonData = engine::Assets::Load<engine::TextAsset>(kStringTableAsset);
    local.uiLanguage = GameSettings::Current().uiLanguage;
}

// The stage data and the notifications are found by the game manager below its object; the others are kept
// across scene loads, which only root objects are.
void AddServices(World& world, SceneObject& root) {
    SceneObject& found = world.scene.CreateObject("Services", &root.transform());
    found.Add<AdHTTPService>();
    found.Add<LocalNotification>();

    SceneObject& kept = world.scene.CreateObject("Outside Services");
    kept.Add<AdManager>();
    RemoteVariables& rules = kept.Add<RemoteVariables>();
    rules.gameOver.rateusActive = true;
    rules.gameOver.rateusCount = kRateUsEveryRuns;
    rules.gameOver.notifCount = kNotificationRequestEveryRuns;
    rules.afterTutorailRM.notification = true;
    kept.Add<LeaderBoard>();
    kept.Add<SignInOnStart>();
    kept.Add<QZAnalytics>();
    kept.Add<SocialManager>();
}

// A failed run's screenshot for the share text is taken through the camera controller.
void BindFailureShot(World& world) {
    if (world.cameraController && world.screenshotTaker)
        world.cameraController->screenShotTaker = world.screenshotTaker;
}

}  // namespace

void WireGame(World& world) {
    SceneObject& root = world.scene.CreateObject("Game");
    world.game = AddGameManager(world, root);
    world.mission = AddRunController(world);
    AddTutorial(world, root);
    AddPowerups(world, root);
    AddLocalisation(world, root);
    AddServices(world, root);
    BindFailureShot(world);
    SetLayerMatrix();
    SetWakeOrder(world.scene);
}

}  // namespace velmora::world
