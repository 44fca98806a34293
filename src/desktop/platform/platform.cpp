/*
 * Connects the engine to SDL and the graphics device. Open checks the assets, starts SDL and opens
 * the device; the caller then boots the engine with Modules and calls Run, which repeats events,
 * frame and present until something asks to quit. PumpEvents turns SDL events into engine::Input
 * calls, with positions converted from window to drawing coordinates. The modules hold a bare
 * pointer to the device, so the Platform has to outlive the engine's use of them.
 */
#include "desktop/platform/platform.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/graphics/graphics_module.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/texture.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"

namespace desktop {

namespace {

// The drawing size, and the window's size where nothing smaller is needed.
constexpr int kWidth = 576;
constexpr int kHeight = 1024;

engine::KeyCode KeyOf(SDL_Keycode key) {
    using engine::KeyCode;
    // Letters run without gaps in SDL's key codes, and KeyCode is relied on to do the same: SDLK_c
    // becomes A + 2.
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    switch (key) {
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_AC_BACK:
            return KeyCode::Escape;  // the back key of touch devices
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        default:
            // PumpEvents drops keys that end up here.
            return KeyCode::None;
    }
}

/// 9:16 at 576 x 1024, or the largest that fits the display's usable area.
void WindowSize(int& width, int& height) {
    width = kWidth;
    height = kHeight;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return;
    int room = usable.h - 48;  // leave space for the window's title bar
    if (room < height) {
        // A usable height of 768 gives 720 by 405; one of 100 gives the minimum, 160 by 90.
        height = std::max(160, room);
        width = height * 9 / 16;
    }
}

}  // namespace

// Prints the reason for a failure itself, so callers need only test for null.
std::unique_ptr<Platform> Platform::OpenOffscreen(const char* program) {
    PlatformOptions options;
    options.assetFolder = ExecutableFolder();
    options.offscreen = true;
    options.vsync = false;
    std::string error;
    std::unique_ptr<Platform> platform = Open(options, error);
    if (!platform) std::fprintf(stderr, "%s: %s\n", program, error.c_str());
    return platform;
}

// Returns null and fills `error` on failure. The steps run from the cheapest check to the device,
// and Screen is set up only once the device is there.
std::unique_ptr<Platform> Platform::Open(const PlatformOptions& options, std::string& error) {
    std::string shaders = options.assetFolder + "assets/shaders";
    if (!std::filesystem::is_directory(options.assetFolder + "assets")) {
        error = "The folder " + options.assetFolder + "assets is missing.";
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // a finger also moves the mouse, as on phones
    // The reverse stays off; otherwise a mouse click would also arrive as a finger and be fed
    // twice.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_EVENTS) != 0) {
        error = std::string("SDL cannot start (") + SDL_GetError() + ").";
        return nullptr;
    }
    // Made as soon as SDL is running, so that if the device fails to open, the destructor shuts
    // SDL down again. The returns above come before there is anything to undo.
    std::unique_ptr<Platform> platform(new Platform());
    engine::DeviceOptions device;
    WindowSize(device.width, device.height);
    device.visible = !options.offscreen;
    device.resizable = true;
    device.vsync = options.vsync;
    device.allowOffscreen = options.offscreen;
    device.shaderFolder = shaders;
    platform->_device = engine::GraphicsDevice::Open(device, error);
    if (!platform->_device) return nullptr;
    // The drawing size is asked for, never taken from the display's mode.
    engine::Screen::SetResolution(kWidth, kHeight);
    float dpi = 0;
    // When the display gives no figure, Screen keeps the value it had.
    if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0) engine::Screen::dpi(dpi);
    engine::Input::SetTouchSupported(SDL_GetNumTouchDevices() > 0);
    return platform;
}

Platform::~Platform() {
    // The device has to go while SDL is still up; left to the member's own destruction, it would
    // be released after SDL_Quit.
    _device.reset();
    SDL_Quit();
}

// Returns factories, not modules: the engine makes them when it boots, input ahead of graphics.
std::vector<std::function<std::unique_ptr<engine::Module>()>> Platform::Modules() {
    engine::GraphicsDevice* device = _device.get();
    return {[] { return std::make_unique<engine::InputModule>(); },
            [device] { return std::make_unique<engine::GraphicsModule>(device); }};
}

void Platform::HandleWindowEvent(int event) {
    // The flag lets one pause through per minimising and one resume per return. SHOWN also comes
    // when a window first appears, and RESTORED and SHOWN can both follow one return; without the
    // flag the engine would be told to resume twice, or without having paused.
    if (event == SDL_WINDOWEVENT_MINIMIZED && !_minimised) {
        _minimised = true;
        engine::Loop::ApplicationPause(true);
    } else if ((event == SDL_WINDOWEVENT_RESTORED || event == SDL_WINDOWEVENT_SHOWN) && _minimised) {
        _minimised = false;
        engine::Loop::ApplicationPause(false);
    } else if (event == SDL_WINDOWEVENT_CLOSE) {
        _quit = true;
    }
}

// Empties the whole queue before answering, so input that arrived together with a quit is still
// fed. False ends Run, whether the window or the engine asked for it.
bool Platform::PumpEvents() {
    using engine::Input::FeedMouseMove;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                _quit = true;
                break;  // the window's close button, or SIGTERM and SIGINT
            case SDL_WINDOWEVENT:
                HandleWindowEvent(event.window.event);
                break;
            case SDL_MOUSEMOTION:
                // The window can be resized while the drawing size stays as requested, so raw
                // window positions would miss their targets.
                FeedMouseMove(_device->WindowToScreenPoint(
                    {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                bool down = event.type == SDL_MOUSEBUTTONDOWN;
                // Left is 0, right is 1, and the middle and any extra buttons share 2.
                int button = event.button.button == SDL_BUTTON_LEFT    ? 0
                             : event.button.button == SDL_BUTTON_RIGHT ? 1
                                                                       : 2;
                // The position goes in before the button, so the press counts at the place of the
                // click even if no motion event came first.
                FeedMouseMove(_device->WindowToScreenPoint(
                    {static_cast<float>(event.button.x), static_cast<float>(event.button.y)}));
                engine::Input::FeedMouseButton(button, down);
                // A drag goes on outside the window, as a finger would off the edge of the screen.
                _pressedButtons = std::max(0, _pressedButtons + (down ? 1 : -1));
                // Capture lasts until the last button is up: with two held, letting go of one
                // leaves the count at 1. The floor of 0 above absorbs a release whose press was
                // never seen here.
                SDL_CaptureMouse(_pressedButtons > 0 ? SDL_TRUE : SDL_FALSE);
                break;
            }
            case SDL_MOUSEWHEEL:
                engine::Input::FeedScroll(
                    {static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // SDL gives finger positions as fractions of the window, so 0.5 across a window
                // 576 wide is 288.
                engine::Vector2 size = _device->windowSize();
                engine::Vector2 at =
                    _device->WindowToScreenPoint({event.tfinger.x * size.x, event.tfinger.y * size.y});
                engine::TouchPhase phase = event.type == SDL_FINGERDOWN ? engine::TouchPhase::Began
                                           : event.type == SDL_FINGERUP ? engine::TouchPhase::Ended
                                                                        : engine::TouchPhase::Moved;
                // A touch device may not have been listed when Open counted them; a finger event
                // proves there is one.
                engine::Input::SetTouchSupported(true);
                engine::Input::FeedTouch(static_cast<int>(event.tfinger.fingerId), at, phase);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Repeats of a held key are skipped, so one press is fed once; repeated characters
                // still come through SDL_TEXTINPUT.
                if (event.key.repeat == 0) {
                    engine::KeyCode key = KeyOf(event.key.keysym.sym);
                    if (key != engine::KeyCode::None) engine::Input::FeedKey(key, event.type == SDL_KEYDOWN);
                }
                break;
            case SDL_TEXTINPUT:
                engine::Input::FeedText(event.text.text);
                break;
            default:
                break;
        }
    }
    return !_quit && !engine::Loop::quitRequested();
}

// Needs a booted engine. Each frame is given the time since the previous frame's start, sleep
// included; the first gets almost zero.
void Platform::Run() {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    auto now = [&] { return static_cast<double>(SDL_GetPerformanceCounter()) / frequency; };
    double last = now();
    while (PumpEvents()) {
        double start = now();
        engine::Loop::Frame(start - last);
        last = start;
        _device->Present();
        // Sleep to the target frame rate; vertical sync, when there is one, paces the swap as well.
        int target = engine::Time::targetFrameRate();
        if (target > 0) {
            // Counted from the frame's start, so work already done shortens the sleep: at 60
            // frames a second, a frame that took 6 ms sleeps about 10.7 ms.
            double wake = start + 1.0 / target;
            double left = wake - now();
            if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
        } else if (_minimised) {
            // With no target rate, a minimised window may have no vertical sync to wait for, and
            // the loop would take a whole processor core.
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
    }
    // Runs while the device still exists, so modules can release what they hold on it.
    engine::Loop::Quit();
}

// Fails when there is no frame to read, when the PNG comes out empty or when the file cannot be
// opened.
bool Platform::SaveFrame(const std::string& path) {
    std::unique_ptr<engine::Texture2D> frame = _device->ReadFrame();
    if (!frame) return false;
    std::vector<unsigned char> png = frame->EncodeToPNG();
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return !png.empty() && static_cast<bool>(out);
}

// The path ends in a separator in either case, so callers append "assets/" directly. SDL allocates
// the string, which is why it is copied and then given back with SDL_free.
std::string ExecutableFolder() {
    char* base = SDL_GetBasePath();
    std::string folder = base != nullptr ? base : "./";
    SDL_free(base);
    return folder;
}

// SDL creates the folder if needed. An empty result means it could not, and main tests for that.
std::string DataFolder() {
    char* path = SDL_GetPrefPath("Tornquill", "Velmora");
    std::string folder = path != nullptr ? path : "";
    SDL_free(path);
    return folder;
}

// Call it straight after DataFolder fails: SDL_GetError holds only the latest error, and another
// SDL call could replace the reason.
std::string NoDataFolderMessage() {
    return std::string("the data folder cannot be made (") + SDL_GetError() +
           "); the game plays, but keeps no save, preferences or scores";
}

}  // namespace desktop
