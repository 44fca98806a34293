#pragma once
// Boots the real loop with input and the interface, builds a canvas, feeds the mouse, and rasterises the
// overlay on the CPU, so that tests can look at what the interface would draw.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/graphics/overlay.h"
#include "engine/graphics/texture.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_module.h"
#include "support/harness.h"

namespace velmora::testing {

/// Draws the overlay's triangles into a fresh texture, blending over `background`.
std::unique_ptr<engine::Texture2D> Rasterise(const engine::OverlayList& overlay, int width, int height,
                                             engine::Color32 background = engine::Color32(0, 0, 0, 255));

/// The summed area of the overlay's triangles.
float OverlayArea(const engine::OverlayList& overlay);

class UiTest : public ::testing::Test {
protected:
    using Build = std::function<void(engine::Scene&, engine::RectTransform& canvas)>;

    /// Boots with a canvas of the screen's size (scale 1) and runs one frame.
    void Boot(Build build, engine::Vector2 screen = {576, 1024});
    void TearDown() override { game.reset(); }

    /// A child rectangle: anchors, pivot, anchored position and size.
    static engine::RectTransform& Make(engine::Scene& scene, const std::string& name,
                                       engine::Transform& parent, engine::Vector2 anchorMin = {0.5f, 0.5f},
                                       engine::Vector2 anchorMax = {0.5f, 0.5f},
                                       engine::Vector2 position = {}, engine::Vector2 size = {100, 100},
                                       engine::Vector2 pivot = {0.5f, 0.5f});

    void Step(int frames = 1) { game->Step(frames); }
    void MoveTo(engine::Vector2 point) {
        engine::Input::FeedMouseMove(point);
        Step();
    }
    void Press(engine::Vector2 point) {
        engine::Input::FeedMouseMove(point);
        engine::Input::FeedMouseButton(0, true);
        Step();
    }
    void Release(engine::Vector2 point) {
        engine::Input::FeedMouseMove(point);
        engine::Input::FeedMouseButton(0, false);
        Step();
    }
    void Click(engine::Vector2 point) {
        Press(point);
        Release(point);
    }
    const engine::OverlayList& overlay() const { return engine::Overlay::current(); }
    /// Writes a picture when VELMORA_UI_PICTURES names a folder, for a person to look at.
    static void Keep(const engine::Texture2D& picture, const std::string& name);

    std::unique_ptr<Harness> game;
    engine::Ref<engine::Canvas> canvas;
};

}  // namespace velmora::testing
