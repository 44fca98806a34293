// The fight HUD in the whole game: its timer follows the fights, which the scene itself never starts.

#include <gtest/gtest.h>

#include "core/combat/fight.h"
#include "core/combat/fight_controller.h"
#include "core/combat/fight_timer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "support/play/game_fixture.h"

namespace velmora::testing {
namespace {

TEST(FightHud, TheTimerShowsDuringAFightOnly) {
    GameFixture game;
    game.Run(0.5);
    FightTimer& timer = *game.harness().scene().FindObjectOfType<FightTimer>(true);
    EXPECT_FALSE(timer.object().activeInHierarchy());
    Fight fight;
    fight.duration = 75;
    FightController::Instance()->StartFight(fight);
    game.Step();
    EXPECT_TRUE(timer.object().activeInHierarchy());
    EXPECT_EQ(timer.timeText->text(), "01:15");
    FightController::Instance()->EndActiveFight();
    game.Step();
    EXPECT_FALSE(timer.object().activeInHierarchy());
}

}  // namespace
}  // namespace velmora::testing
