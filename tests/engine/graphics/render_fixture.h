#pragma once
// Boots scenes with the real renderer on one offscreen device that the whole test program shares, and reads
// back the pixels of what was drawn.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/base/color.h"
#include "engine/graphics/device.h"
#include "engine/graphics/graphics_module.h"
#include "engine/graphics/texture.h"
#include "engine/scene/scene.h"
#include "support/harness.h"

namespace velmora::testing {

/// The process's device: an offscreen window with an ES 3.0 context, opened at first use.
engine::GraphicsDevice& SharedDevice();

class RenderTest : public ::testing::Test {
protected:
    static constexpr int kSize = 96;

    void SetUp() override;
    void TearDown() override;

    /// Boots `build` with a graphics module on the shared device and draws one frame.
    void Boot(engine::Scene::Builder build);
    void Frame(int count = 1, double seconds = Harness::kFrame);
    /// The pixel of the last frame at (x, y) from the bottom left.
    engine::Color32 Pixel(int x, int y);
    engine::GraphicsModule::Stats stats();
    /// Writes the last frame as PNG, for looking at while working on the renderer.
    void Save(const char* path);

    std::unique_ptr<Harness> harness;

private:
    std::unique_ptr<engine::Texture2D> _frame;
};

/// Brightness of a pixel, 0..765.
inline int Brightness(engine::Color32 c) {
    return c.r + c.g + c.b;
}

}  // namespace velmora::testing
