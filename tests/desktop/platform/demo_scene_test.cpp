// The demo scene drawn for real: it shows what it should and stays well inside the draw-call budget.

#include <gtest/gtest.h>

#include "desktop/platform/demo_scene.h"
#include "engine/graphics/device.h"
#include "engine/graphics/graphics_module.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/texture.h"
#include "engine/scene/loop.h"
#include "support/harness.h"

using namespace engine;

TEST(DemoSceneTest, AFrameOfTheDemoCostsFewDrawCallsAndShowsTheField) {
    std::string error;
    // Never closed: closing would unload the GL driver before the leak checker looks at the end.
    static GraphicsDevice* device = GraphicsDevice::Open({}, error).release();
    ASSERT_NE(device, nullptr) << error;
    Screen::SetResolution(288, 512);
    velmora::testing::Harness game(desktop::BuildDemoScene,
                                   {[] { return std::make_unique<GraphicsModule>(device); }});
    game.Step(30);
    GraphicsModule::Stats stats = Loop::Find<GraphicsModule>()->stats();
    EXPECT_GT(stats.drawCalls, 5);
    EXPECT_LT(stats.drawCalls, 30) << "the busiest frame of the game must stay under 60";
    EXPECT_EQ(stats.cameras, 1);
    auto frame = device->ReadFrame();
    ASSERT_NE(frame, nullptr);
    Color32 grass = frame->GetPixel(10, 256);
    EXPECT_GT(grass.g, grass.r);
    EXPECT_GT(grass.g, grass.b);
}
