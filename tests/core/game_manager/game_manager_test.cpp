/*
 * Boots small scenes through the harness to check haptic pulses, pausing, saving and what happens
 * when two managers wake, and then the height cap on the screen resolution. Most fixture tests
 * start with Boot, which builds one run controller and one manager, and then mix static calls on
 * the manager with calls through the kept reference. The loaded save and the time scale are
 * reached through static calls, so a test can change them without holding any object. The
 * resolution test stands apart and builds a fresh harness for each screen size.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/game_manager.h"
#include "core/run/mission_controller.h"
#include "core/save/save_manager.h"
#include "engine/base/file.h"
#include "engine/graphics/screen.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "support/fake_services.h"
#include "support/harness.h"
#include "support/log_capture.h"

using namespace velmora;
using velmora::testing::FakeServices;
using velmora::testing::Harness;

namespace {

class GameManagerTest : public ::testing::Test {
protected:
    // Called by the tests and not by SetUp, so a test can fill the same optional with another
    // scene, as the two-manager test does.
    void Boot() {
        game.emplace(
            [this](engine::Scene& scene) {
                MissionController& run = scene.CreateObject("run").Add<MissionController>();
                // One stage with one level is enough for StartGame to bring up an operation.
                run.stages.resize(1);
                run.stages[0].levels.resize(1);
                manager = scene.CreateObject("game").Add<GameManager>();
            },
            std::vector{services.Module()});
        game->Step();
    }
    void TearDown() override {
        game.reset();
        // The time scale is static and outlives the harness. Without this, a test that ends while
        // paused would leave it at 0 for the next one.
        engine::Time::timeScale(1);
    }
    // Needs a booted harness, because the path comes from its data folder.
    bool SaveFileExists() const { return engine::FileExists(game->dataFolder() + "/gameSave.dat"); }

    FakeServices services;
    engine::Ref<GameManager> manager;
    std::optional<Harness> game;
};

}  // namespace

TEST_F(GameManagerTest, PulsesReachBothFormsWithTheirLengthsUnlessTheSwitchIsOff) {
    Boot();
    GameManager::HaptickLight();
    GameManager::HaptickMedium();
    GameManager::HaptickHeavy();
    GameManager::HapticFailure();
    using engine::HapticType;
    EXPECT_EQ(services.haptics->feedback,
              (std::vector<HapticType>{HapticType::ImpactLight, HapticType::ImpactMedium,
                                       HapticType::ImpactHeavy, HapticType::Failure}));
    // One entry per pulse in call order: light 10, medium 20, heavy 15, failure 10.
    EXPECT_EQ(services.haptics->vibrations, (std::vector<int>{10, 20, 15, 10}))
        << "heavy sends less than medium";

    // The switch is part of the save. Both lists staying at 4 shows that neither form received the
    // fifth pulse.
    SaveManager::LoadedSave().hapticOn = false;
    GameManager::Haptic(HapticType::ImpactHeavy);
    EXPECT_EQ(services.haptics->feedback.size(), 4u);
    EXPECT_EQ(services.haptics->vibrations.size(), 4u);
}

TEST_F(GameManagerTest, PausesOnlyARunningOperationAndOnlyOnce) {
    Boot();
    manager->Pause();
    EXPECT_FALSE(manager->IsPaused()) << "no operation runs";

    GameManager::StartGame();
    // The operation is not awaited by StartGame itself; these two frames let it begin, and Pause
    // is ignored until it has.
    game->Step(2);
    ASSERT_TRUE(MissionController::Instance()->IsOperationActive());
    manager->Pause();
    EXPECT_TRUE(manager->IsPaused());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    manager->UnPause();
    EXPECT_FALSE(manager->IsPaused());
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(GameManagerTest, TheBackgroundPausesWithoutSavingAndQuittingSaves) {
    Boot();
    GameManager::StartGame();
    game->Step(2);
    // Changed in memory only, so the 77 can come back after the reboot only if quitting wrote it
    // to the file.
    SaveManager::LoadedSave().coins = 77;
    engine::Loop::ApplicationPause(true);
    game->Step();
    EXPECT_TRUE(manager->IsPaused());
    EXPECT_FALSE(SaveFileExists());

    game->Reboot();  // quits, then boots again in the same data folder
    EXPECT_TRUE(SaveFileExists());
    EXPECT_EQ(SaveManager::LoadedSave().coins, 77);
}

TEST_F(GameManagerTest, ASecondManagerLogsAndTakesOver) {
    // Declared before the harness, so it is already listening when the two managers wake.
    velmora::testing::LogCapture log;
    engine::Ref<GameManager> second;
    game.emplace(
        [&second](engine::Scene& scene) {
            scene.CreateObject("first").Add<GameManager>();
            second = scene.CreateObject("second").Add<GameManager>();
        },
        std::vector{services.Module()});
    // No frame is stepped first: both the error and the takeover must happen while the scene
    // boots.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "There should only be one object of this type!"));
    EXPECT_EQ(GameManager::Instance(), second.get());
}

TEST(SetupResolution, ScreensTallerThan1024PixelsAreScaledDownToItKeepingTheirShape) {
    struct Case {
        int width, height, wantWidth, wantHeight;
    };
    // A height of 2160 shrinks to 1024 and the width follows: 1080 * 1024 / 2160 = 512. For 1920
    // it is 1080 * 1024 / 1920 = 576. Heights of 1000 and exactly 1024 stay as they are.
    const Case cases[] = {
        {1080, 2160, 512, 1024}, {600, 1000, 600, 1000}, {576, 1024, 576, 1024}, {1080, 1920, 576, 1024}};
    for (const Case& c : cases) {
        Harness game([&](engine::Scene& scene) {
            // Set before the component is added, so the component finds this size when it runs.
            engine::Screen::SetResolution(c.width, c.height);
            scene.CreateObject("resolution").Add<SetupResolution>();
        });
        game.Step();
        EXPECT_EQ(engine::Screen::width(), c.wantWidth) << c.width << " x " << c.height;
        EXPECT_EQ(engine::Screen::height(), c.wantHeight) << c.width << " x " << c.height;
    }
}
