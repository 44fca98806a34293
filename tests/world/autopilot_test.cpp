// The autopilot, as a person at the game, wins the first stage from the start menu through the real screens.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/run/mission_controller.h"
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

}  // namespace
}  // namespace velmora::testing
