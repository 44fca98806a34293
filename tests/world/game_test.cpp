// The whole game through its real scene: start-up, the tutorial, the start menu, a run, the back key and a
// relaunch, as a player meets them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/field/environment_manager.h"
#include "core/field/landing_spot.h"
#include "core/flight/aircraft_manager.h"
#include "core/flight/hostage.h"
#include "core/flight/player.h"
#include "core/game_manager.h"
#include "core/game_time.h"
#include "core/run/mission_controller.h"
#include "core/save/save_manager.h"
#include "core/tutorial/tutorial_manager.h"
#include "engine/base/bounds.h"
#include "engine/base/format.h"
#include "engine/base/mathf.h"
#include "engine/base/ray.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/detail/renderer.h"
#include "engine/graphics/device.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/texture.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "meta/characters/character_model.h"
#include "meta/characters/voxel_selector.h"
#include "meta/coins/coin_manager.h"
#include "meta/localisation/local.h"
#include "meta/screens/continue_ui.h"
#include "meta/screens/daily_reward.h"
#include "meta/screens/flight_clearance.h"
#include "meta/screens/game_over_screen.h"
#include "meta/screens/level_progress_ui.h"
#include "meta/screens/life_bar.h"
#include "meta/screens/pause_ui.h"
#include "meta/screens/rhomb_button.h"
#include "meta/screens/settings_ui.h"
#include "meta/screens/share_panel.h"
#include "meta/screens/start_menu.h"
#include "meta/screens/tutorial_ui.h"
#include "meta/screens/ui_manager.h"
#include "support/play/autopilot.h"
#include "support/play/game_fixture.h"
#include "world/flight_look.h"
#include "world/themes.h"

using ::testing::IsEmpty;

namespace velmora::testing {
namespace {

bool Active(const engine::Component* screen) {
    return screen && screen->object().activeSelf();
}

/// Undrawn, for speed: drawing a frame costs far more than running one.
class GameTest : public ::testing::Test {
protected:
    explicit GameTest(engine::GraphicsDevice* device = nullptr) : game(1, device) {}

    /// Boots on a data folder whose save says the tutorial was seen, as every launch after the first.
    void BootPastTheTutorial() {
        SaveManager::LoadedSave().initialTutorialSeen = true;
        SaveManager::SaveCurrentLoadedSave();
        game.Reboot();
        game.Run(1.5);
    }
    /// From the start menu: Play, then the tap that starts the run.
    void StartARun() {
        ASSERT_TRUE(game.Click("PlayButton")) << "the start menu's Play button";
        game.Run(0.5);
        game.Click(kCentre);
        game.Run(0.5);
    }
    /// Flies with the autopilot until `done` holds or `seconds` have passed; true when it held.
    bool FlyUntil(const std::function<bool()>& done, double seconds) {
        for (int frame = 0; frame < seconds / Harness::kFrame; ++frame) {
            if (done()) break;
            pilot.Fly();
            game.Step();
        }
        pilot.Lift();
        game.Step();
        return done();
    }

    GameFixture game;
    Autopilot pilot;
};

/// Drawn, for what takes a picture of the field: the share panel and the end of a failed run.
class DrawnGameTest : public GameTest {
protected:
    DrawnGameTest() : GameTest(GameFixture::OffscreenDevice()) {}
};

/// Presses the back key after `open` and tells whether `answered` then holds.
struct BackKeyCase {
    const char* what;
    std::function<void()> open;
    std::function<bool()> answered;
};

TEST_F(GameTest, AFreshDataFolderStartsTheTutorialAndNotTheMenu) {
    game.Run(1);
    EXPECT_TRUE(TutorialManager::InProgress());
    EXPECT_FALSE(UIManager::StartMenu()->IsVisible());
    EXPECT_FALSE(GameManager::Player()->canMove) << "the craft waits for the first touch";
    // What the game manager finds below its object, and what the scene hands it.
    EXPECT_NE(GameManager::Effects(), nullptr);
    EXPECT_NE(GameManager::Powerups(), nullptr);
    EXPECT_NE(GameManager::Coins(), nullptr);
    EXPECT_NE(GameManager::Tutorial(), nullptr);
    EXPECT_NE(GameManager::Characters(), nullptr);
    EXPECT_NE(GameManager::LocalNotification(), nullptr);
    EXPECT_NE(GameManager::HttpService(), nullptr);
    EXPECT_NE(GameManager::CamController(), nullptr);
    EXPECT_NE(GameManager::Environment(), nullptr);
    EXPECT_NE(GameManager::CharacterSelector(), nullptr);
    game.Click(kCentre);
    game.Run(1.5);
    EXPECT_TRUE(GameManager::Player()->canMove);
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST_F(GameTest, TheTutorialLandsThreeAircraftItsEndCardLeadsToTheMenuAndItsProgressSurvivesARelaunch) {
    game.Run(1);
    game.Click(kCentre);
    ASSERT_TRUE(FlyUntil([] { return !TutorialManager::InProgress(); }, 180))
        << "the tutorial ends after three landings";
    EXPECT_TRUE(SaveManager::LoadedSave().initialTutorialSeen);
    EXPECT_EQ(SaveManager::LoadedSave().score, 3);
    EXPECT_EQ(SaveManager::LoadedSave().levelIndex, 2) << "its two goals are the first stage's first levels";
    game.Run(3);
    ASSERT_TRUE(UIManager::TutorialUI()->IsEndGroupVisible());
    game.Click(kCentre);
    game.Run(1.5);
    EXPECT_TRUE(UIManager::StartMenu()->IsVisible());
    const int coins = CoinManager::Amount();
    EXPECT_GE(coins, 50) << "the tutorial's reward, and the field coins picked up";

    game.Reboot();  // quitting writes the save
    game.Run(1.5);
    EXPECT_TRUE(UIManager::StartMenu()->IsVisible()) << "no tutorial again";
    EXPECT_FALSE(TutorialManager::InProgress());
    EXPECT_EQ(CoinManager::Amount(), coins);
    EXPECT_EQ(SaveManager::LoadedSave().score, 3);
    EXPECT_EQ(MissionController::Instance()->LevelIndex(), 2);
    EXPECT_THAT(game.Errors(), IsEmpty());
}

// However a run ends inside the tutorial, the tutorial ends with it: the menu shows without the tutorial's
// goal over it, the next run is a normal run, and the next launch starts the tutorial again.
TEST_F(GameTest, ARunThatEndsInsideTheTutorialEndsItAndTheNextRunIsANormalOne) {
    auto lastLife = [&] {
        UIManager::Instance()->LifeBar()->lives(1);
        game.Run(3.5);  // past the grace of the loss
    };
    auto gameOverContinue = [&] {
        game.Run(2);
        ASSERT_TRUE(game.Click("GameOver/Continue"));
    };
    const struct {
        const char* what;
        std::function<void()> end;
    } cases[] = {
        {"the craft crashes on its last life",
         [&] {
             lastLife();
             GameManager::Player()->OnCrash();
             gameOverContinue();
         }},
        {"an aircraft crash takes the last life and the offer is declined",
         [&] {
             lastLife();
             ASSERT_TRUE(FlyUntil([] { return AircraftManager::Instance()->ActiveHostageCount() > 0; }, 20));
             MissionController::Instance()->OnHostageCrashed(
                 *AircraftManager::Instance()->GetActiveHostages()[0]);
             game.Run(1);
             ASSERT_TRUE(game.Click("Continue/NoThanks")) << "the continue offer";
             gameOverContinue();
         }},
        {"the run is left from the pause screen",
         [&] {
             game.Back();
             game.Run(1);
             ASSERT_TRUE(game.Click("Pause/Restart"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SaveManager::RestoreSaveAndState();
        game.Reboot();
        game.Run(1);
        ASSERT_TRUE(TutorialManager::InProgress());
        game.Click(kCentre);
        ASSERT_TRUE(FlyUntil([] { return MissionController::Instance()->IsOperationActive() != nullptr; }, 5))
            << "the first goal";
        c.end();
        game.Run(2);
        ASSERT_TRUE(UIManager::StartMenu()->IsVisible());
        EXPECT_FALSE(TutorialManager::InProgress());
        EXPECT_EQ(UIManager::TutorialUI()->goalLabel->color.a, 0) << "no goal over the menu";
        EXPECT_FALSE(SaveManager::LoadedSave().initialTutorialSeen);

        StartARun();
        MissionController& run = *MissionController::Instance();
        game.Run(1);
        ASSERT_NE(run.IsOperationActive(), nullptr);
        int remaining = 0;
        for (std::size_t level = static_cast<std::size_t>(run.LevelIndex());
             level < run.Stage().levels.size(); ++level)
            remaining += run.Stage().levels[level].HostageCount();
        EXPECT_EQ(run.IsOperationActive()->Tasks.size(), static_cast<std::size_t>(remaining))
            << "every level left, not the tutorial's one";
        const int score = SaveManager::LoadedSave().score;
        ASSERT_TRUE(FlyUntil([&] { return SaveManager::LoadedSave().score > score; }, 90)) << "a landing";
        // A pad takes every towed aircraft of its type at once, so the first landings may come together.
        const int landed = SaveManager::LoadedSave().score - score;
        const MissionController::Operation& operation = *run.IsOperationActive();
        EXPECT_EQ(operation.Tasks.size() - static_cast<std::size_t>(operation.CompletedTaskCount()),
                  static_cast<std::size_t>(remaining - landed))
            << "each landing completes a task of the run";
        EXPECT_TRUE(run.enabled());
        EXPECT_FALSE(UIManager::TutorialUI()->IsEndGroupVisible());
    }
    game.Reboot();
    game.Run(1);
    EXPECT_TRUE(TutorialManager::InProgress()) << "the next launch starts the tutorial again";
    EXPECT_THAT(game.Errors(), IsEmpty());
}

// Minimising is the application's pause. Whatever the game is doing then, game time stands still until the
// window comes back: no operation starts and no missile flies with nobody watching. A run in play keeps its
// pause screen; everything else goes on by itself.
TEST_F(GameTest, WhileTheApplicationIsPausedGameTimeStandsStill) {
    const struct {
        const char* what;
        std::function<void()> reach;
        double frame;  ///< real seconds a frame, while away and after
        bool pauseScreen;
    } cases[] = {
        {"the tutorial waits after the first touch", [&] { game.Click(kCentre); }, 1.0 / 30, false},
        {"the start menu", [&] { BootPastTheTutorial(); }, 1.0 / 144, false},
        {"a run in play",
         [&] {
             StartARun();
             game.Run(1);
         },
         1.0 / 60, true},
        {"the gap before the boss level",
         [&] {
             BootPastTheTutorial();
             MissionController& run = *MissionController::Instance();
             run.LevelIndex(static_cast<int>(run.Stage().levels.size()) - 1);
             StartARun();
             ASSERT_TRUE(FlyUntil([&] { return run.IsBossLevel() && !run.IsOperationActive(); }, 180))
                 << "the last level landed";
         },
         1.0 / 25, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        game.Run(1);
        c.reach();
        const float before = Now();
        const bool operation = MissionController::Instance()->IsOperationActive() != nullptr;
        engine::Loop::ApplicationPause(true);
        game.harness().Step(static_cast<int>(10 / c.frame), c.frame);
        EXPECT_EQ(Now(), before) << "game time went on while away";
        EXPECT_EQ(MissionController::Instance()->IsOperationActive() != nullptr, operation);
        EXPECT_THAT(MissionController::Instance()->activeMissiles, IsEmpty());
        engine::Loop::ApplicationPause(false);
        game.harness().Step(static_cast<int>(1 / c.frame), c.frame);
        EXPECT_EQ(Active(UIManager::PauseUI()), c.pauseScreen);
        if (c.pauseScreen) {
            EXPECT_EQ(Now(), before) << "the pause screen holds the run";
            game.Back();  // resume
            game.Run(2);
        }
        EXPECT_GT(Now(), before) << "game time goes on after the return";
        EXPECT_FALSE(GameManager::Instance()->IsPaused());
    }
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST_F(GameTest, PlayThenATapStartsARunOfTheFirstStage) {
    BootPastTheTutorial();
    ASSERT_TRUE(UIManager::StartMenu()->IsVisible());
    StartARun();
    MissionController& run = *MissionController::Instance();
    EXPECT_TRUE(run.enabled());
    EXPECT_EQ(run.StageIndex(), 0);
    game.Run(2.5);
    ASSERT_NE(run.IsOperationActive(), nullptr);
    EXPECT_GT(AircraftManager::Instance()->ActiveHostageCount(), 0) << "aircraft spawn";
    EXPECT_THAT(game.Errors(), IsEmpty());
}

// Each line opens something from where the one before left the game, presses the back key once and looks
// at what it did.
void PressBackAfterEach(GameFixture& game, std::initializer_list<BackKeyCase> cases) {
    for (const BackKeyCase& c : cases) {
        c.open();
        game.Run(1);
        game.Back();
        EXPECT_TRUE(c.answered()) << c.what;
    }
}

TEST_F(GameTest, TheBackKeyAnswersWhatIsOpen) {
    BootPastTheTutorial();
    FakeDialogs& dialogs = *game.services.dialogs;
    PressBackAfterEach(
        game, {{"the start menu asks whether to quit", [] {},
                [&] { return !dialogs.shown.empty() && dialogs.shown.back().message == "EXIT ?"; }},
               {"declining the quit dialog stays", [&] { dialogs.PressNegative(); },
                [&] { return game.services.application->quits == 0 && UIManager::StartMenu()->IsVisible(); }},
               {"the settings close", [&] { ASSERT_TRUE(game.Click("StartMenu/Settings")); },
                [] { return !Active(UIManager::SettingsUI()); }},
               {"the daily reward closes", [] { UIManager::DailyRewardUI()->Show(1, true, {}); },
                [&] {
                    game.Run(1.5);
                    return !Active(UIManager::DailyRewardUI());
                }},
               {"a run pauses", [&] { StartARun(); },
                [] { return GameManager::Instance()->IsPaused() && Active(UIManager::PauseUI()); }},
               {"the pause screen counts down, then the run goes on", [] {},
                [&] {
                    game.Run(4);
                    return !GameManager::Instance()->IsPaused() && !Active(UIManager::PauseUI());
                }}});
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST_F(DrawnGameTest, TheBackKeyClosesTheSharePanelDeclinesTheOfferAndLeavesTheGameOverScreen) {
    BootPastTheTutorial();
    PressBackAfterEach(game, {{"the share panel closes", [&] { ASSERT_TRUE(game.Click("StartMenu/Share")); },
                               [] { return !Active(UIManager::SharePanelUI()); }},
                              {"the continue offer is declined and the run fails",
                               [&] {
                                   StartARun();
                                   UIManager::ContinueUI()->Show();
                               },
                               [&] {
                                   game.Run(2);
                                   return !MissionController::Instance()->enabled() &&
                                          UIManager::GameOverScreen()->IsVisible();
                               }},
                              {"the game-over screen continues to the start menu", [] {},
                               [&] {
                                   game.Run(2);
                                   return UIManager::StartMenu()->IsVisible();
                               }}});
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST_F(GameTest, ThePlayerIsSignedInSoTheLeaderboardButtonOpensItsView) {
    BootPastTheTutorial();
    EXPECT_TRUE(game.services.leaderboard->signedIn);
    ASSERT_TRUE(game.Click("StartMenu/Leaderboard"));
    EXPECT_EQ(game.services.leaderboard->leaderboardViews, 1);
}

std::string PathOf(const engine::SceneObject& object) {
    std::string path = object.name;
    for (engine::Transform* up = object.transform().parent(); up; up = up->parent())
        path = up->object().name + "/" + path;
    return path;
}

// A button clicks into something once the screens have bound theirs: beside the empty listener every
// button starts with, a listener of its own or of the plain button on its object. The game-over screen's
// automatic reward is a badge in a button's shape.
TEST_F(GameTest, EveryButtonOfTheSceneDoesSomething) {
    BootPastTheTutorial();
    std::vector<std::string> dead;
    for (RhombButton* button : engine::Scene::current().FindObjectsOfType<RhombButton>(true)) {
        if (button == UIManager::GameOverScreen()->autoRewardButton.get()) continue;
        const engine::Button* plain = button->GetComponent<engine::Button>();
        const bool bound = button->m_clickEvent.listenerCount() > 1 || !button->m_clickEventParam.empty() ||
                           (plain && (!plain->interactable() || !plain->onClick.empty()));
        if (!bound) dead.push_back(PathOf(button->object()));
    }
    EXPECT_THAT(dead, IsEmpty());
}

/// Every active label's text, by its path.
std::map<std::string, std::string> ShownTexts() {
    std::map<std::string, std::string> shown;
    for (engine::Text* label : engine::FindObjectsOfType<engine::Text>()) {
        if (label->object().activeInHierarchy()) shown[PathOf(label->object())] = label->text();
    }
    return shown;
}

TEST_F(GameTest, TheLKeyTranslatesEveryTextOnTheScreenAndBlanksNone) {
    BootPastTheTutorial();
    auto blanked = [](const std::map<std::string, std::string>& before) {
        std::vector<std::string> lost;
        const std::map<std::string, std::string> after = ShownTexts();
        for (const auto& [path, text] : before) {
            auto now = after.find(path);
            if (!text.empty() && now != after.end() && now->second.empty())
                lost.push_back(path + " \"" + text + "\"");
        }
        return lost;
    };
    const auto menu = ShownTexts();
    game.Key(engine::KeyCode::L);  // English to Spanish
    game.Step();
    EXPECT_THAT(blanked(menu), IsEmpty());
    const LevelProgressUI& bar = *UIManager::LevelUI();
    EXPECT_EQ(bar.stageLabel->text(), "FASE\n\n1");
    EXPECT_EQ(bar.levelLabel->text(), "NIVEL 1");

    StartARun();
    game.Run(2);
    const auto play = ShownTexts();
    game.Key(engine::KeyCode::L);  // to French
    game.Step();
    EXPECT_THAT(blanked(play), IsEmpty());
    EXPECT_EQ(bar.stageLabel->text(), "ÉTAPE\n\n1");
    EXPECT_EQ(bar.currentLevelBoxLabel->text(), "0");
}

/// The field's point at the craft's height under the screen point `at`.
engine::Vector3 FieldUnder(engine::Vector2 at) {
    const engine::Ray ray = engine::Camera::main()->ScreenPointToRay({at.x, at.y, 0});
    const float height = GameManager::Player()->transform().position().y;
    return ray.GetPoint((height - ray.origin.y) / ray.direction.y);
}

TEST_F(GameTest, TheHudShowsTheRunningRescueCount) {
    BootPastTheTutorial();
    StartARun();
    const engine::SceneObject* shown = game.Find("HUD/Score");
    ASSERT_NE(shown, nullptr) << "the count is on the HUD during a run";
    const engine::Text& count = *shown->GetComponent<engine::Text>();
    const int before = SaveManager::LoadedSave().score;
    EXPECT_EQ(count.text(), engine::FormatNumber(before, "0000"));
    ASSERT_TRUE(FlyUntil([&] { return SaveManager::LoadedSave().score > before; }, 60)) << "a landing";
    EXPECT_EQ(count.text(), engine::FormatNumber(SaveManager::LoadedSave().score, "0000"));
    EXPECT_EQ(count.text().size(), 4u);
}

TEST_F(GameTest, TheHudLetsTheCraftShowThroughWhereItFliesUnderIt) {
    BootPastTheTutorial();
    StartARun();
    game.Run(1);  // the level bar has slid to the bottom
    // The top row lies beyond the edge where the craft turns back; aircraft come in under it.
    const std::string panels[] = {"LevelBar", "Lives", "Rescues"};
    for (const std::string& name : panels) {
        engine::SceneObject* panel = game.Find(name);
        ASSERT_NE(panel, nullptr) << name;
        ASSERT_NE(panel->GetComponent<FlightClearance>(), nullptr) << name;
        const FlightClearance& clearance = *panel->GetComponent<FlightClearance>();
        const engine::Rect area = *GameFixture::ScreenRect(*panel);
        Player& craft = *GameManager::Player();
        for (int frame = 0; frame < 20; ++frame) {
            craft.transform().position(FieldUnder(area.center()));
            game.Step();
        }
        EXPECT_TRUE(clearance.Covering()) << name;
        EXPECT_FLOAT_EQ(clearance.group->alpha(), FlightClearance::kSeeThrough) << name;
        for (int frame = 0; frame < 20; ++frame) {
            craft.transform().position(FieldUnder(GameFixture::kScreen * 0.5f));
            game.Step();
        }
        if (!clearance.Covering()) {
            EXPECT_FLOAT_EQ(clearance.group->alpha(), 1) << name << " comes back";
        }
    }
    // A missile closing in from under the level bar shows through it too.
    engine::SceneObject& bar = *game.Find("LevelBar");
    const engine::Rect area = *GameFixture::ScreenRect(bar);
    MissionController& run = *MissionController::Instance();
    run.ShootMissile(GameManager::Player()->transform(), 30);
    ASSERT_FALSE(run.activeMissiles.empty());
    for (int frame = 0; frame < 20; ++frame) {
        run.activeMissiles.back()->transform().position(FieldUnder(area.center()));
        game.Step();
    }
    EXPECT_TRUE(bar.GetComponent<FlightClearance>()->Covering());
}

// The carousel is interface, which the greyscale leaves in colour: its centre cell too, also once the player
// has turned to another character (it used to move to the field's layer then, and went grey with it).
TEST_F(GameTest, TheCarouselsCentreCellStaysWithTheInterfaceInTheGreyTheme) {
    BootPastTheTutorial();
    EnvironmentManager& environment = *GameManager::Environment();
    const int grey = static_cast<int>(environment.groundMats.size()) - 1;
    environment.ApplyTheme(environment.groundMats[grey]);
    VoxelSelector& carousel = *GameManager::CharacterSelector();
    ASSERT_GT(carousel.cells.size(), 1u);
    carousel.posX = -carousel.distanceBetweenCells;  // the row turned one cell on, as a drag leaves it
    game.Run(2);
    ASSERT_EQ(carousel.selected, 1);
    const int interfaceLayer = engine::LayerMask::NameToLayer("UI");
    for (const VoxelSelector::Cell& cell : carousel.cells) {
        for (const auto& renderer : cell.renderers) {
            if (!renderer) continue;
            EXPECT_EQ(renderer->object().layer(), interfaceLayer) << cell.productId;
        }
    }
}

/// The luminance of a colour, as the greyscale effect takes it.
float Grey(engine::Color colour) {
    return 0.299f * colour.r + 0.587f * colour.g + 0.114f * colour.b;
}

// In the greyscale theme colour tells nothing: each aircraft type's models and its pad's sign take a tone of
// their own, light big planes, mid helicopters, dark small planes, and the craft the darkest; in the colour
// themes they keep their colours.
TEST_F(GameTest, TheGreyThemeTellsTheAircraftTypesAndTheirPadsApartByTone) {
    BootPastTheTutorial();
    EnvironmentManager& environment = *GameManager::Environment();
    AircraftManager& aircraft = *AircraftManager::Instance();
    const engine::Material& plane =
        *aircraft.planeTemplates[0]->GetComponentInChildren<engine::MeshRenderer>()->sharedMaterial;
    const engine::Material& jet =
        *aircraft.jetTemplates[0]->GetComponentInChildren<engine::MeshRenderer>()->sharedMaterial;
    const engine::Material& helicopter =
        *aircraft.helicopterTemplates[0]->GetComponentInChildren<engine::MeshRenderer>()->sharedMaterial;
    const engine::Material& craft = *GameManager::Player()
                                         ->GetComponentInChildren<CharacterModel>()
                                         ->GetComponent<engine::MeshRenderer>()
                                         ->sharedMaterial;
    auto pad = [&](AircraftType type) {
        const auto& palette =
            static_cast<const engine::Texture2D&>(*environment.ground->sharedMaterial->mainTexture);
        const engine::Vector2 uv = world::SwatchUv(world::PadSwatch(type));
        return engine::Color(palette.GetPixel(static_cast<int>(uv.x * static_cast<float>(palette.width())),
                                              static_cast<int>(uv.y * static_cast<float>(palette.height()))));
    };
    const int grey = static_cast<int>(environment.groundMats.size()) - 1;
    ASSERT_TRUE(environment.groundMats[grey].grayscale);
    for (int theme = 0; theme <= grey; ++theme) {
        environment.groundMatIndex = theme;
        environment.ApplyTheme(environment.groundMats[theme]);
        game.Step(2);
        if (theme != grey) {
            for (const engine::Material* model : {&plane, &jet, &helicopter, &craft})
                EXPECT_EQ(model->color, engine::Color::white()) << "theme " << theme;
            EXPECT_EQ(engine::Color32(pad(AircraftType::Jet)),
                      engine::Color32(world::TypeColor(AircraftType::Jet)));
            continue;
        }
        EXPECT_GT(Grey(plane.color), Grey(helicopter.color) + 0.2f);
        EXPECT_GT(Grey(helicopter.color), Grey(jet.color) + 0.2f);
        EXPECT_GT(Grey(jet.color), Grey(craft.color) + 0.2f) << "the craft stands out from them all";
        EXPECT_GT(Grey(pad(AircraftType::Plane)), Grey(pad(AircraftType::Helicopter)) + 0.25f);
        EXPECT_GT(Grey(pad(AircraftType::Helicopter)), Grey(pad(AircraftType::Jet)) + 0.25f);
    }
}

// On snow the craft's halo of light has a dark rim under it: round the craft, just outside the bright ring,
// the picture is darker than the snow.
TEST_F(DrawnGameTest, OnSnowTheCraftsHaloShowsAgainstTheGround) {
    game.Run(1.5);  // the tutorial's first screen: the craft waits
    EnvironmentManager& environment = *GameManager::Environment();
    environment.groundMatIndex = world::kSnowTheme;
    environment.ApplyTheme(environment.groundMats[world::kSnowTheme]);
    game.Step(2);
    std::unique_ptr<engine::Texture2D> frame = GameFixture::OffscreenDevice()->ReadFrame();
    ASSERT_NE(frame, nullptr);
    const engine::Camera& camera = *engine::Camera::main();
    const engine::Vector3 centre = GameManager::Player()->transform().position();
    const engine::Vector3 middle = camera.WorldToScreenPoint(centre);
    // Along each ray out of the craft, the darkest point just outside the bright ring of the 34-unit halo.
    const float ring = (camera.WorldToScreenPoint(centre + engine::Vector3(15, 0, 0)) - middle).magnitude();
    std::vector<float> around;
    for (int step = 0; step < 36; ++step) {
        const float angle = static_cast<float>(step) * 10 * engine::Mathf::Deg2Rad;
        float darkest = 1;
        for (float r = ring; r < ring * 1.3f; r += 1) {
            const int x = static_cast<int>(middle.x + r * std::cos(angle));
            const int y = static_cast<int>(middle.y + r * std::sin(angle));
            darkest = std::min(darkest, Grey(engine::Color(frame->GetPixel(x, y))));
        }
        around.push_back(darkest);
    }
    std::nth_element(around.begin(), around.begin() + 18, around.end());
    EXPECT_LT(around[18], 0.6f) << "half the way round the halo has no dark edge";
}

// The grey theme takes the frame from a plain copy of the screen; the colour themes need none, so the copy
// goes with the grey and comes back with it.
TEST_F(DrawnGameTest, TheGreyThemesCopyOfTheFrameGoesWithTheGrey) {
    game.Run(1.5);
    EnvironmentManager& environment = *GameManager::Environment();
    const int grey = static_cast<int>(environment.groundMats.size()) - 1;
    ASSERT_TRUE(environment.groundMats[grey].grayscale);
    const engine::detail::Renderer& renderer = GameFixture::OffscreenDevice()->renderer();
    const auto centre = [] {
        std::unique_ptr<engine::Texture2D> frame = GameFixture::OffscreenDevice()->ReadFrame();
        return frame->GetPixel(frame->width() / 2, frame->height() / 3);
    };
    std::vector<engine::Color32> toned;
    for (int round = 0; round < 2; ++round) {
        environment.ApplyTheme(environment.groundMats[0]);
        game.Step(2);
        EXPECT_FALSE(renderer.holdsScreenCopy()) << round;
        const engine::Color32 coloured = centre();
        environment.ApplyTheme(environment.groundMats[grey]);
        game.Step(2);
        EXPECT_TRUE(renderer.holdsScreenCopy());
        toned.push_back(centre());
        EXPECT_NE(toned.back(), coloured) << round;
    }
    EXPECT_EQ(toned[0], toned[1]) << "the copy made again tones the frame as the first did";
}

/// The screen rectangle that a pad's trigger covers.
engine::Rect ScreenFootprint(const LandingSpot& pad) {
    const engine::Bounds area = pad.col->bounds();
    const engine::Camera& camera = *engine::Camera::main();
    engine::Vector2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    for (float x : {area.min().x, area.max().x}) {
        for (float z : {area.min().z, area.max().z}) {
            const engine::Vector3 at = camera.WorldToScreenPoint({x, area.center.y, z});
            low = {std::min(low.x, at.x), std::min(low.y, at.y)};
            high = {std::max(high.x, at.x), std::max(high.y, at.y)};
        }
    }
    return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

TEST_F(GameTest, TheTutorialsCaptionsLeaveThePadsInSight) {
    game.Run(1.5);
    const TutorialUI& overlay = *UIManager::TutorialUI();
    for (const engine::Text* label : {overlay.tutorialLabel.get(), overlay.goalLabel.get()}) {
        const engine::Rect box = *GameFixture::ScreenRect(label->object());
        for (const LandingSpot* pad : GameManager::Environment()->landingSpots) {
            if (!pad->object().activeInHierarchy()) continue;
            EXPECT_FALSE(box.Overlaps(ScreenFootprint(*pad)))
                << label->object().name << " over " << pad->object().name;
        }
    }
    EXPECT_EQ(overlay.goalLabel->text(), Local::Localize("DRAG & MOVE"))
        << "the later goals take the same box";
}

TEST_F(GameTest, TheDailyRewardsClaimedDaysShowACheckInPlaceOfTheirCoin) {
    BootPastTheTutorial();
    UIManager::DailyRewardUI()->Show(4, false, std::chrono::hours(9));  // days 1 to 3 claimed
    game.Run(1.5);
    for (int day : {1, 2, 4, 5, 6}) {
        const std::string tile = "DailyReward/Tile" + std::to_string(day);
        const bool claimed = day < 4;
        EXPECT_EQ(game.Find(tile + "/Claimed") != nullptr, claimed) << "day " << day;
        const engine::SceneObject* coin = game.Find(tile + "/Day" + std::to_string(day));
        ASSERT_NE(coin, nullptr);
        EXPECT_EQ(coin->GetComponent<engine::Image>()->enabled(), !claimed) << "day " << day;
        EXPECT_NE(game.Find(tile + "/Day" + std::to_string(day) + "/LocalizedTxt"), nullptr)
            << "its caption stays";
    }
}

TEST_F(GameTest, AMinuteOfPlayLogsNoError) {
    BootPastTheTutorial();
    StartARun();
    FlyUntil([] { return false; }, 60);
    EXPECT_GT(SaveManager::LoadedSave().score, 0) << "aircraft landed";
    EXPECT_THAT(game.Errors(), IsEmpty());
}

}  // namespace
}  // namespace velmora::testing
