#include "engine/graphics/render_texture.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/graphics/detail/gpu.h"
#include "engine/graphics/detail/renderer.h"
#include "engine/graphics/device.h"
#include "engine/graphics/graphics_module.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/texture.h"
#include "engine/scene/loop.h"

namespace engine {

namespace {

RenderTexture*& activeTarget() {
    static RenderTexture* active = nullptr;
    return active;
}

detail::Renderer* CurrentRenderer() {
    auto* module = Loop::Find<GraphicsModule>();
    return module != nullptr && module->device() != nullptr ? &module->device()->renderer() : nullptr;
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : _width(std::max(1, width)), _height(std::max(1, height)), _depthBits(depthBits) {}

RenderTexture::~RenderTexture() {
    if (activeTarget() == this) activeTarget() = nullptr;
}

RenderTexture* RenderTexture::active() {
    return activeTarget();
}

void RenderTexture::active(RenderTexture* value) {
    activeTarget() = value;
}

void RenderTexture::gpu(std::unique_ptr<detail::GpuTarget> value) {
    _gpu = std::move(value);
}

void RenderTexture::Release() {
    _gpu.reset();
}

bool ReadPixels(Texture2D& into, const Rect& source, int x, int y) {
    detail::Renderer* renderer = CurrentRenderer();
    if (renderer == nullptr) {
        // Booted without a window (tests, tools): nothing is drawn, so there is nothing to read; the texture
        // keeps the pixels it had, as a camera without a context renders nothing.
        Log::Warning("ReadPixels: there is no drawing context");
        return false;
    }
    int w = static_cast<int>(std::lround(source.width)), h = static_cast<int>(std::lround(source.height));
    if (x < 0 || y < 0 || x + w > into.width() || y + h > into.height()) {
        Log::Error("ReadPixels: {} x {} pixels do not fit a {} x {} texture at ({}, {})", w, h, into.width(),
                   into.height(), x, y);
        return false;
    }
    std::vector<Color32> pixels;
    if (!renderer->ReadPixels(RenderTexture::active(), static_cast<int>(std::lround(source.x)),
                              static_cast<int>(std::lround(source.y)), w, h, pixels)) {
        Log::Error("ReadPixels: the rectangle lies outside the render target");
        return false;
    }
    for (int row = 0; row < h; ++row) {
        for (int column = 0; column < w; ++column) {
            into.SetPixel(x + column, y + row, pixels[static_cast<std::size_t>(row * w + column)]);
        }
    }
    into.Apply();
    return true;
}

std::unique_ptr<Texture2D> ScreenCapture::CaptureScreenshotAsTexture() {
    detail::Renderer* renderer = CurrentRenderer();
    if (renderer == nullptr) return nullptr;
    auto texture = std::make_unique<Texture2D>(Screen::width(), Screen::height());
    std::vector<Color32> pixels;
    if (!renderer->ReadPixels(nullptr, 0, 0, Screen::width(), Screen::height(), pixels)) return nullptr;
    texture->SetPixels32(pixels);
    texture->Apply();
    return texture;
}

}  // namespace engine
