#pragma once
// The whole game in a test: boots the real scene from the source tree's assets with the game's modules and
// fake services, without a window, on a 576 x 1024 screen. It steps frames, touches the screen with the
// mouse (at points, or on buttons found by their object's name), presses keys, and keeps the log.
//
//     GameFixture game;
//     game.Run(1);
//     ASSERT_TRUE(game.Click("StartMenu/Play"));
//     game.Click({288, 512});
//     EXPECT_THAT(game.Errors(), IsEmpty());

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/rect.h"
#include "engine/base/vector2.h"
#include "engine/input/input.h"
#include "support/fake_services.h"
#include "support/harness.h"
#include "support/log_capture.h"

namespace engine {
class GraphicsDevice;
class SceneObject;
}  // namespace engine

namespace velmora::testing {

/// The middle of the 576 x 1024 screen the game is played on.
inline constexpr engine::Vector2 kCentre{288, 512};

class GameFixture {
public:
    static constexpr engine::Vector2 kScreen{576, 1024};

    struct Options {
        std::uint32_t seed = 1;
        engine::GraphicsDevice* device =
            nullptr;  ///< with one the frames are drawn too (and can be read back)
        engine::SystemLanguage language = engine::SystemLanguage::English;  ///< the device's
        /// Dialogs in place of the recording fake, as FakeServices::makeDialogs.
        std::function<std::unique_ptr<engine::Dialogs>()> dialogs;
        bool dataFolder = true;  ///< false: none, as when it cannot be made
        /// Other forms in place of some fakes, as FakeServices::replaceForms.
        std::function<void(engine::ServiceSet&)> forms;
    };

    /// Boots at once; with a `device` the frames are drawn too (and can be read back).
    explicit GameFixture(std::uint32_t seed = 1, engine::GraphicsDevice* device = nullptr)
        : GameFixture(Options{.seed = seed, .device = device}) {}
    explicit GameFixture(Options options);
    ~GameFixture();
    GameFixture(const GameFixture&) = delete;

    /// An offscreen drawing device, opened at the first call and kept for the process (closing it would
    /// unload the driver before the leak checker looks); nullptr, with the reason printed, when it cannot
    /// open. Boots that take screenshots need one.
    static engine::GraphicsDevice* OffscreenDevice();
    /// The source tree's assets folder, with a trailing slash.
    static std::string AssetFolder();

    Harness& harness() { return *_harness; }
    const std::string& dataFolder() const { return _harness->dataFolder(); }
    FakeServices services;  ///< the fakes of the running boot

    void Step(int frames = 1) { _harness->Step(frames); }
    void Run(double seconds) { _harness->Run(seconds); }
    /// Quits (the save is written) and boots again in the same data folder; `between` runs in between, as
    /// if between two launches.
    void Reboot(const std::function<void()>& between = {}) { _harness->Reboot(between); }

    // The mouse, in screen pixels from the bottom left; each call runs one frame.
    void Press(engine::Vector2 point);
    void Release(engine::Vector2 point);
    void Click(engine::Vector2 point) {
        Press(point);
        Release(point);
    }
    /// Presses at `from`, moves to `to` over `seconds` (a frame a step), and releases there.
    void Drag(engine::Vector2 from, engine::Vector2 to, double seconds = 0.5);
    /// Down for one frame, then up: the back key is Escape.
    void Key(engine::KeyCode key);
    void Back() { Key(engine::KeyCode::Escape); }

    /// The first active object found depth first from the roots by a `path` of names, such as "Play" or
    /// "StartMenu/Play": the last is the object's own, the others those of some of its ancestors, in order.
    engine::SceneObject* Find(std::string_view path) const;
    /// The screen rectangle of the active interface object found by `path`, or nothing.
    std::optional<engine::Rect> ScreenRect(std::string_view path) const;
    /// Clicks the centre of the found object's rectangle; false (and no frame) when there is none.
    bool Click(std::string_view path);
    /// The screen rectangle of an interface object, or nothing when it is inactive or has no rectangle.
    static std::optional<engine::Rect> ScreenRect(const engine::SceneObject& object);
    /// Clicks the centre of an interface object; false (and no frame) when it has no rectangle on screen.
    bool Click(const engine::SceneObject& object);

    const LogCapture& log() const { return *_log; }
    /// Every error line logged since the boot.
    std::vector<std::string> Errors() const;

private:
    std::unique_ptr<LogCapture> _log;
    std::unique_ptr<Harness> _harness;
};

}  // namespace velmora::testing
