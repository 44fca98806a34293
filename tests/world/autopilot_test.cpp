// The autopilot, as a person at the game, wins the first stage from the start menu through the real screens,
// and flies on after a relaunch.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "core/flight/player.h"
#include "core/game_manager.h"
#include "core/run/mission_controller.h"
#include "engine/scene/transform.h"
#include "meta/screens/start_menu.h"
#include "meta/screens/ui_manager.h"
#include "support/play/game_fixture.h"
#include "support/play/play_through.h"

using ::testing::IsEmpty;

namespace velmora::testing {
namespace {

/// A newcomer wins the first stage in about two minutes; the autopilot is given twice as long.
constexpr double kLongestFirstStage = 4 * 60;

TEST(AutopilotTest, WinsTheFirstStageFromTheStartMenu) {
    GameFixture game;
    PlayThrough person(game);
    person.PastTheTutorial();
    ASSERT_TRUE(UIManager::StartMenu()->IsVisible());
    PlayThrough::Run run = person.PlayARun(kLongestFirstStage);
    ASSERT_TRUE(run.ended) << "the run is still going after " << run.seconds << " s";
    EXPECT_TRUE(run.won) << "lost after " << run.seconds << " s";
    EXPECT_EQ(MissionController::Instance()->StageIndex(), 1);
    EXPECT_TRUE(UIManager::StartMenu()->IsVisible()) << "the game-over screen's Continue leads back";
    EXPECT_THAT(game.Errors(), IsEmpty());
}

/// Degrees the craft turns while the autopilot flies the run under way for `seconds`.
float TurnedFlying(PlayThrough& person, GameFixture& game, double seconds) {
    const engine::Transform& craft = GameManager::Player()->transform();
    float last = craft.eulerAngles().y, turned = 0;
    for (int frame = 0; frame < seconds / Harness::kFrame && MissionController::Instance()->enabled();
         ++frame) {
        person.pilot.Fly();
        game.Step();
        const float yaw = craft.eulerAngles().y;
        turned += std::fabs(std::remainder(yaw - last, 360.0f));
        last = yaw;
    }
    person.pilot.Lift();
    return turned;
}

// The game's clock starts again at a relaunch; the autopilot's times of the last launch must not hold it.
TEST(AutopilotTest, StillSteersAfterARelaunch) {
    GameFixture game;
    PlayThrough person(game);
    person.PastTheTutorial();
    ASSERT_TRUE(person.StartARun());
    person.FlyTheRun(90);
    person.PastTheTutorial();  // a relaunch
    ASSERT_TRUE(person.StartARun());
    EXPECT_GT(TurnedFlying(person, game, 20), 90);
}

}  // namespace
}  // namespace velmora::testing
