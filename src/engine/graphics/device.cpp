/*
 * Opens a window with an OpenGL ES 3.0 context through SDL, hands drawing to a renderer, and shows
 * its frames in the window. Open builds the device in stages, and the destructor undoes whatever
 * stages were reached. Present and WindowToScreenPoint both ask SDL for the sizes at each call, so
 * a resized window needs no notice here.
 */
#include "engine/graphics/device.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <cstring>

#include "engine/graphics/detail/gl.h"
#include "engine/graphics/detail/renderer.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/texture.h"

namespace engine {

namespace {

constexpr int kWindowSamples = 4;

SDL_Window* Window(void* window) {
    return static_cast<SDL_Window*>(window);
}

/// True when the context speaks OpenGL ES 3.0 or later.
bool HasEs3() {
    // Desktop OpenGL's version string lacks the "OpenGL ES " prefix, so it reads no numbers and
    // counts as unsupported; "OpenGL ES 3.2" reads 3 and 2 and passes. The answer is about the
    // current context, so one must exist first.
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    int major = 0, minor = 0;
    return version != nullptr && std::sscanf(version, "OpenGL ES %d.%d", &major, &minor) == 2 && major >= 3;
}

}  // namespace

std::unique_ptr<GraphicsDevice> GraphicsDevice::Open(const DeviceOptions& options, std::string& error) {
    // SDL reads this hint while the video driver starts, so it must come before the
    // initialisation.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("No display can be opened (") + SDL_GetError() + ").";
        return nullptr;
    }
    // From here on every early return destroys the device, whose destructor closes the window and
    // the context and balances the initialisation above. The failed initialisation returns before
    // this, with nothing to balance.
    std::unique_ptr<GraphicsDevice> device(new GraphicsDevice());
    const char* driver = SDL_GetCurrentVideoDriver();
    device->_driver = driver != nullptr ? driver : "";
    if (!options.allowOffscreen && device->_driver == "offscreen") {
        error = "No display is available, so there is no window to play in.";
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    // A window that multisamples with depth takes the frame itself; without one, the frame is drawn
    // aside and copied in.
    for (bool multisampled : {true, false}) {
        // SDL picks the window's pixel format from these attributes, so they are set before each
        // window is created, and a second try needs a new window.
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, multisampled ? 24 : 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, multisampled ? 1 : 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, multisampled ? kWindowSamples : 0);
        SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                              SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
        if (window == nullptr) continue;
        SDL_GLContext context = SDL_GL_CreateContext(window);
        // The last try keeps its window even without a context, so that the checks below can tell
        // a missing window from missing ES 3.0.
        if (context != nullptr || !multisampled) {
            device->_window = window;
            device->_context = context;
            break;
        }
        SDL_DestroyWindow(window);
    }
    if (device->_window == nullptr) {
        error = std::string("The window cannot be opened (") + SDL_GetError() + ").";
        return nullptr;
    }
    if (device->_context == nullptr || !HasEs3()) {
        error = std::string("OpenGL ES 3.0 is not available (") +
                (device->_context == nullptr ? SDL_GetError() : "the driver offers an older version") + ").";
        return nullptr;
    }
    // Vertical sync when the driver offers it, adaptive first; otherwise the loop paces itself by sleeping.
    device->_vsync = options.vsync && (SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0);
    // Set explicitly, since a new context may start with an interval of 1.
    if (!device->_vsync) SDL_GL_SetSwapInterval(0);

    device->_renderer = detail::Renderer::Create(options.shaderFolder, error);
    if (!device->_renderer) return nullptr;
    return device;
}

GraphicsDevice::~GraphicsDevice() {
    // The renderer goes while the context still exists; left to the member's own destruction, it
    // would go after the context.
    _renderer.reset();
    if (_context != nullptr) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
    if (_window != nullptr) SDL_DestroyWindow(Window(_window));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GraphicsDevice::MakeCurrent() {
    SDL_GL_MakeCurrent(Window(_window), static_cast<SDL_GLContext>(_context));
}

void GraphicsDevice::Present() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(Window(_window), &w, &h);
    _renderer->PresentTo(w, h);
    SDL_GL_SwapWindow(Window(_window));
}

Vector2 GraphicsDevice::WindowToScreenPoint(Vector2 window) const {
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(Window(_window), &ww, &wh);
    SDL_GL_GetDrawableSize(Window(_window), &dw, &dh);
    // A window without a size would divide by zero below, so its point comes back unconverted.
    if (ww <= 0 || wh <= 0) return window;
    // Window points to drawable pixels (they differ on high-density displays), then into the letterbox.
    float px = window.x * static_cast<float>(dw) / static_cast<float>(ww);
    // SDL counts y downwards and the screen upwards, hence the flip. In a 576 x 1024 window with a
    // 1152 x 2048 surface, (144, 256) becomes pixel (288, 1536); if the letterbox fills the
    // surface and the screen is 1080 x 1920, the result is (270, 1440).
    float py = (static_cast<float>(wh) - window.y) * static_cast<float>(dh) / static_cast<float>(wh);
    Rect box = _renderer->Letterbox(dw, dh);
    return {(px - box.x) * static_cast<float>(Screen::width()) / box.width,
            (py - box.y) * static_cast<float>(Screen::height()) / box.height};
}

Vector2 GraphicsDevice::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(Window(_window), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

Vector2 GraphicsDevice::windowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(Window(_window), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void GraphicsDevice::SetWindowSize(int width, int height) {
    SDL_SetWindowSize(Window(_window), width, height);
}

std::unique_ptr<Texture2D> GraphicsDevice::ReadFrame() {
    auto frame = std::make_unique<Texture2D>(Screen::width(), Screen::height());
    std::vector<Color32> pixels;
    // A failed read gives nullptr rather than a blank picture, so callers must check.
    if (!_renderer->ReadPixels(nullptr, 0, 0, Screen::width(), Screen::height(), pixels)) return nullptr;
    frame->SetPixels32(pixels);
    return frame;
}

}  // namespace engine
