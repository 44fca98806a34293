// The game's budget of draw calls, on its busiest frame: the last stage's boss level with 30 aircraft,
// drawn offscreen. Draw calls follow from what is on screen alone, so the count is the same on every run.

#include <gtest/gtest.h>

#include "core/flight/aircraft_manager.h"
#include "support/play/busiest_frame.h"

namespace velmora::testing {
namespace {

constexpr int kBudget = 60;

TEST(BusiestFrame, TheBossLevelWithThirtyAircraftDrawsWithinTheBudget) {
    engine::GraphicsDevice* device = GameFixture::OffscreenDevice();
    ASSERT_NE(device, nullptr);
    GameFixture game(1, device);
    ASSERT_TRUE(StartTheBusiestBossLevel(game));
    const engine::GraphicsModule::Stats most = MostDrawCalls(game, 30);
    EXPECT_EQ(AircraftManager::Instance()->ActiveHostageCount(), kBusiestAircraft);
    EXPECT_LE(most.drawCalls, kBudget) << most.triangles << " triangles";
}

}  // namespace
}  // namespace velmora::testing
