#pragma once
// Boots the real loop with input, the interface and fake services over a 576 x 1024 canvas, and presses the
// screen with the mouse, so that tests drive the screens as a player does.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "support/fake_services.h"
#include "support/harness.h"

namespace velmora::testing {

class ScreenTest : public ::testing::Test {
protected:
    using Build = std::function<void(engine::Scene&, engine::RectTransform& canvas)>;

    /// Builds the canvas and `build`'s objects on a screen of `screen` pixels, then runs one frame.
    void Boot(Build build, engine::Vector2 screen = {576, 1024});
    void TearDown() override { game.reset(); }

    /// A rectangle of `size` centred at `centre` (canvas units from the bottom left, which are screen
    /// pixels here), with an image so that it catches pointers.
    static engine::RectTransform& Panel(engine::Scene& scene, const std::string& name,
                                        engine::Transform& parent, engine::Vector2 centre = {288, 512},
                                        engine::Vector2 size = {100, 100});

    /// A rectangle covering its parent, as the full screens are laid out: it stays in place when a screen
    /// puts itself at (0, 0), and its children's positions are its parent's. It catches no pointers.
    static engine::RectTransform& FullScreen(engine::Scene& scene, const std::string& name,
                                             engine::Transform& parent);
    /// A rectangle for a text.
    static engine::RectTransform& Box(engine::Scene& scene, const std::string& name,
                                      engine::Transform& parent);

    void Step(int frames = 1) { game->Step(frames); }
    void Run(double seconds) { game->Run(seconds); }
    void Press(engine::Vector2 point);
    void Release(engine::Vector2 point);
    void Click(engine::Vector2 point) {
        Press(point);
        Release(point);
    }

    FakeServices services;
    std::unique_ptr<Harness> game;
};

}  // namespace velmora::testing
