/*
 * Checks how landings earn speed boosts and the freeze, how long both last, and what the end of a
 * run does to them, along with the score label. The fixture raises the landing event itself, so no
 * aircraft has to fly; the powerup manager counts the reports and the tests read its fields.
 * Whether the freeze can be earned depends on the level index in the loaded save.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/flight/aircraft_manager.h"
#include "core/flight/hostage.h"
#include "core/run/mission_controller.h"
#include "core/run/powerup_manager.h"
#include "core/run/score.h"
#include "core/save/save_manager.h"
#include "engine/graphics/light.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "support/fake_services.h"
#include "support/harness.h"

using namespace velmora;
using velmora::testing::FakeServices;
using velmora::testing::Harness;

namespace {

constexpr engine::Color kFreezeColour{0.1f, 0.3f, 0.9f, 1};

class PowerupTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.emplace(
            [this](engine::Scene& scene) {
                MissionController& run = scene.CreateObject("run").Add<MissionController>();
                run.stages.resize(1);
                run.stages[0].levels.resize(2);
                this->run = run;
                PowerupManager& p = scene.CreateObject("powerups").Add<PowerupManager>();
                p.freezeAmbientColor = kFreezeColour;
                // A flat curve of 1 keeps the boost multiplier the same for the whole boost, so it
                // can be checked at any moment.
                p.speedBoostCurve = engine::AnimationCurve::Constant(0, 1, 1);
                powerups = p;
                engine::SceneObject& label = scene.CreateObject("score");
                label.Add<engine::Text>();
                score = label.Add<Score>();
                // A landed aircraft for the reports; it never wakes.
                engine::SceneObject& aircraft = scene.CreateObject("landed");
                aircraft.SetActive(false);
                landed = aircraft.Add<Hostage>();
            },
            std::vector{services.Module()});
        game->Step();
    }
    void TearDown() override { game.reset(); }

    // Reports the same aircraft each time: what counts is the number of reports, not which
    // aircraft landed.
    void Land(int count) {
        for (int i = 0; i < count; ++i) AircraftManager::OnHostageLanded.Invoke(*landed);
    }

    FakeServices services;
    engine::Ref<MissionController> run;
    engine::Ref<PowerupManager> powerups;
    engine::Ref<Score> score;
    engine::Ref<Hostage> landed;
    std::optional<Harness> game;
};

}  // namespace

TEST_F(PowerupTest, EveryFifthLandingEarnsABoostUpToThree) {
    struct Case {
        int landings, uses;
    };
    int landedSoFar = 0;
    for (const Case& c : {Case{4, 0}, Case{5, 1}, Case{15, 3}, Case{20, 3}}) {
        // The cases hold running totals, so only the difference is landed. Going from 5 to 15 adds
        // ten landings and two uses; going from 15 to 20 would earn a fourth, but the limit of 3
        // holds.
        Land(c.landings - landedSoFar);
        landedSoFar = c.landings;
        EXPECT_EQ(powerups->speedBoostUsesleft, c.uses) << c.landings << " landings";
    }
    EXPECT_FALSE(powerups->freezeAvailable) << "not on a normal level";
}

TEST_F(PowerupTest, ABoostRunsItsLengthAndCannotStartTwice) {
    // Ten landings earn two uses. The second activation comes while the boost runs and must not
    // spend the other one.
    Land(10);
    powerups->TryActivateSpeedBoost();
    powerups->TryActivateSpeedBoost();
    EXPECT_EQ(powerups->speedBoostUsesleft, 1);
    EXPECT_TRUE(powerups->SpeedBoostActive());
    // The curve's 1 times the default strength of 1.5, on top of the normal speed of 1.
    EXPECT_FLOAT_EQ(powerups->CurrentSpeedMultiplier(), 1 + 1.5f);
    game->Run(2.6);  // the default boost lasts 2.5 s
    EXPECT_FALSE(powerups->SpeedBoostActive());
    powerups->TryActivateSpeedBoost();
    EXPECT_EQ(powerups->speedBoostUsesleft, 0);
}

TEST_F(PowerupTest, TheBossLevelGrantsOneFreezeARunAndTheAmbientLightFollowsIt) {
    SaveManager::LoadedSave().levelIndex = 2;  // the boss level of a stage of two levels
    ASSERT_TRUE(run->IsBossLevel());
    Land(4);
    EXPECT_FALSE(powerups->freezeAvailable);
    Land(1);
    EXPECT_TRUE(powerups->freezeAvailable);
    powerups->TryActivateFreeze();
    EXPECT_TRUE(powerups->FreezeActive());
    // Enough landings for two more grants, so only the once-a-run rule keeps the freeze away.
    Land(10);
    EXPECT_FALSE(powerups->freezeAvailable) << "once a run";

    const engine::Color before = powerups->defaultAmbientColor;
    game->Run(0.1);
    const engine::Color halfway = engine::RenderSettings::ambientLight();
    // After 0.1 s blue has moved by 0.2 from its start, capped at the freeze colour's 0.9. The
    // tolerance of 0.04 equals 0.02 s of fading, which leaves room for frame steps.
    EXPECT_NEAR(halfway.b, std::min(kFreezeColour.b, before.b + 2 * 0.1f), 0.04f) << "2 units a second";
    // 6.6 s have passed since the activation, which leaves about 0.6 s for the way back. At 2
    // units a second that covers 1.2, more than a channel's full range from 0 to 1, so the colour
    // can be compared exactly.
    game->Run(6.5);  // the freeze lasts 6 s; then the light returns the same way
    EXPECT_FALSE(powerups->FreezeActive());
    EXPECT_EQ(engine::RenderSettings::ambientLight(), before);
}

TEST_F(PowerupTest, AWonOrFailedRunResetsThePowerupsAndAnAbandonedOneKeepsThem) {
    Land(10);
    run->enabled(true);
    run->AbortMission();
    EXPECT_EQ(powerups->speedBoostUsesleft, 2) << "an abandoned run keeps its boosts";
    // Aborting stopped the controller, so it is enabled again before the run can fail.
    run->enabled(true);
    run->FailMission();
    EXPECT_EQ(powerups->speedBoostUsesleft, 0);
    EXPECT_EQ(powerups->hostagesUntilSpeedBoost, 5);
    EXPECT_TRUE(powerups->canGiveFreeze);
}

TEST_F(PowerupTest, TheScoreShowsAtLeastFourDigitsAndLivesInTheSave) {
    // Setting the score updates the label and the save together.
    score->score(42);
    EXPECT_EQ(score->scoreText->text(), "0042");
    EXPECT_EQ(SaveManager::LoadedSave().score, 42);
    // Four digits are a minimum: 42 is padded to 0042, while 12345 is not cut.
    score->SetLabel(12345);
    EXPECT_EQ(score->scoreText->text(), "12345");
}
