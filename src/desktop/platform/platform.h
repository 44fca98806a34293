#pragma once
// The desktop platform: SDL's window with the graphics device, the frame loop paced to the target frame
// rate, and SDL's events fed to the engine's input. The game's main and development programs (which may
// run offscreen and save frames) share it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/device.h"
#include "engine/scene/loop.h"

namespace desktop {

struct PlatformOptions {
    /// Where assets/ lies; the executable's folder for the game.
    std::string assetFolder;
    /// Draw without a display, in a hidden window: for tools. The game refuses to.
    bool offscreen = false;
    bool vsync = true;
};

class Platform {
public:
    /// The platform, or nullptr with `error` set to one sentence naming the cause.
    static std::unique_ptr<Platform> Open(const PlatformOptions& options, std::string& error);
    /// For development programs: offscreen, unpaced, with assets/ beside the executable; on failure the
    /// cause is printed after `program`'s name and the result is nullptr.
    static std::unique_ptr<Platform> OpenOffscreen(const char* program);
    ~Platform();
    Platform(const Platform&) = delete;

    engine::GraphicsDevice& device() { return *_device; }
    /// The modules the game boots with: input first, then graphics.
    std::vector<std::function<std::unique_ptr<engine::Module>()>> Modules();

    /// Feeds the waiting events to the engine; false once the window was closed or the process told to stop.
    bool PumpEvents();
    /// Frames until the quit: events, one frame of real time, the picture shown, then sleeping to the pace.
    void Run();
    /// Writes the last frame drawn as PNG; false when it cannot.
    bool SaveFrame(const std::string& path);

private:
    Platform() = default;
    void HandleWindowEvent(int event);

    std::unique_ptr<engine::GraphicsDevice> _device;
    bool _quit = false;
    bool _minimised = false;
    int _pressedButtons = 0;
};

/// The folder the executable lies in, with a trailing slash.
std::string ExecutableFolder();
/// The game's data folder (SDL's preference path), or "" when there is none: the data home is not a folder,
/// or the disk is full or read-only at the first launch.
std::string DataFolder();
/// What the game says on start when DataFolder gave "": why, and that it plays on without keeping anything.
std::string NoDataFolderMessage();

}  // namespace desktop
