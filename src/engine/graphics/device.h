#pragma once
// The window and its OpenGL ES 3.0 context, opened once per process and kept across boots. The frame is
// drawn at the screen's resolution (Screen::SetResolution) into a 4x multisampled picture, then shown
// letterboxed in the window, whatever the window's size. Opening fails with one sentence that names the
// cause: no display (when the offscreen driver is not allowed), no ES 3.0, or a missing or broken shader.

#include <memory>
#include <string>

#include "engine/base/vector2.h"

namespace engine {

class Texture2D;
namespace detail {
class Renderer;
}

struct DeviceOptions {
    std::string title = "Velmora";
    int width = 576;  ///< the window's size in points
    int height = 1024;
    bool visible = false;
    bool resizable = false;
    bool vsync = true;
    /// SDL's offscreen driver (no display) is fine for tests and tools, an error for the game.
    bool allowOffscreen = true;
    std::string shaderFolder = "assets/shaders";
};

class GraphicsDevice {
public:
    /// The device, or nullptr with `error` set to one sentence.
    static std::unique_ptr<GraphicsDevice> Open(const DeviceOptions& options, std::string& error);
    ~GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;

    /// The video driver SDL chose, such as "x11", "wayland" or "offscreen".
    const std::string& videoDriver() const { return _driver; }
    bool vsync() const { return _vsync; }

    /// Makes this device's context the one drawn with (when a process holds more than one).
    void MakeCurrent();
    /// Shows the last frame drawn in the window, letterboxed, and swaps.
    void Present();
    /// A point of the window (in SDL's window coordinates, from the top left) as a screen point (drawing
    /// pixels from the bottom left); points in the bars lie outside 0..size.
    Vector2 WindowToScreenPoint(Vector2 window) const;
    /// The window's drawing surface in pixels (more than its size on high-density displays).
    Vector2 drawableSize() const;
    /// The window's size in points.
    Vector2 windowSize() const;
    void SetWindowSize(int width, int height);

    /// The last frame drawn, as a texture.
    std::unique_ptr<Texture2D> ReadFrame();

    detail::Renderer& renderer() { return *_renderer; }

private:
    GraphicsDevice() = default;

    void* _window = nullptr;   // SDL_Window
    void* _context = nullptr;  // SDL_GLContext
    std::string _driver;
    bool _vsync = false;
    std::unique_ptr<detail::Renderer> _renderer;
};

}  // namespace engine
