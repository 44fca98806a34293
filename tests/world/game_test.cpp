// The whole game through its real scene.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "core/save/save_manager.h"
#include "support/game_fixture.h"

using ::testing::IsEmpty;

namespace velmora::testing {
namespace {

TEST(GameTest, BootsWithoutErrors) {
    GameFixture game;
    game.Run(1);
    EXPECT_THAT(game.Errors(), IsEmpty());
    EXPECT_NE(GameManager::Instance(), nullptr);
}

}  // namespace
}  // namespace velmora::testing
