#pragma once
// A picture that a camera draws into instead of the screen, with its own depth buffer and 4x smoothing of
// edges. ReadPixels copies from the active one (or from the screen) into a texture's pixels, for
// screenshots and sharing.

#include <memory>

#include "engine/base/rect.h"
#include "engine/scene/assets.h"

namespace engine {

class Texture2D;
namespace detail {
struct GpuTarget;
}

class RenderTexture : public Asset {
public:
    RenderTexture(int width, int height, int depthBits = 24);
    ~RenderTexture() override;
    RenderTexture(const RenderTexture&) = delete;

    int width() const { return _width; }
    int height() const { return _height; }
    int depthBits() const { return _depthBits; }

    /// Where ReadPixels reads from; nullptr: the screen.
    static RenderTexture* active();
    static void active(RenderTexture* value);

    detail::GpuTarget* gpu() const { return _gpu.get(); }
    void gpu(std::unique_ptr<detail::GpuTarget> value);
    /// Lets the drawing device's buffers go; the next render into it makes them anew.
    void Release();

private:
    int _width;
    int _height;
    int _depthBits;
    std::unique_ptr<detail::GpuTarget> _gpu;
};

/// Copies the rectangle `source` (pixels from the bottom left) of the active render target into `into`
/// with its lower left corner at (x, y), then applies the texture. False, with a log line, when there is no
/// drawing context or the rectangle does not fit.
bool ReadPixels(Texture2D& into, const Rect& source, int x, int y);

namespace ScreenCapture {
/// The last frame drawn on the screen, or nullptr without a drawing context.
std::unique_ptr<Texture2D> CaptureScreenshotAsTexture();
}  // namespace ScreenCapture

}  // namespace engine
