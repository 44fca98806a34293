// The whole game through its real scene: start-up, the tutorial, the start menu, a run, the back key and a
// relaunch, as a player meets them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "core/flight/aircraft_manager.h"
#include "core/flight/hostage.h"
#include "core/flight/player.h"
#include "core/game_manager.h"
#include "core/game_time.h"
#include "core/run/mission_controller.h"
#include "core/save/save_manager.h"
#include "core/tutorial/tutorial_manager.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "meta/coins/coin_manager.h"
#include "meta/screens/continue_ui.h"
#include "meta/screens/daily_reward.h"
#include "meta/screens/game_over_screen.h"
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

using ::testing::IsEmpty;

namespace velmora::testing {
namespace {

constexpr engine::Vector2 kCentre{288, 512};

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

TEST_F(GameTest, AMinuteOfPlayLogsNoError) {
    BootPastTheTutorial();
    StartARun();
    FlyUntil([] { return false; }, 60);
    EXPECT_GT(SaveManager::LoadedSave().score, 0) << "aircraft landed";
    EXPECT_THAT(game.Errors(), IsEmpty());
}

}  // namespace
}  // namespace velmora::testing
