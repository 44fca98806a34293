#include "engine/graphics/texture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/log.h"
#include "engine/graphics/detail/gpu.h"

namespace engine {

namespace {

/// An SDL stream that appends what is written to a byte vector.
SDL_RWops* VectorWriter(std::vector<unsigned char>& bytes) {
    SDL_RWops* ops = SDL_AllocRW();
    if (ops == nullptr) return nullptr;
    ops->type = SDL_RWOPS_UNKNOWN;
    ops->hidden.unknown.data1 = &bytes;
    ops->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(
            static_cast<std::vector<unsigned char>*>(self->hidden.unknown.data1)->size());
    };
    ops->seek = [](SDL_RWops* self, Sint64, int) -> Sint64 {
        return static_cast<Sint64>(
            static_cast<std::vector<unsigned char>*>(self->hidden.unknown.data1)->size());
    };
    ops->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    ops->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        auto* out = static_cast<std::vector<unsigned char>*>(self->hidden.unknown.data1);
        const auto* first = static_cast<const unsigned char*>(data);
        out->insert(out->end(), first, first + size * count);
        return count;
    };
    ops->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return ops;
}

/// The texture's rows top-down in an RGBA surface, as image files store them.
SDL_Surface* ToSurface(const Texture2D& texture) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, texture.width(), texture.height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return nullptr;
    for (int y = 0; y < texture.height(); ++y) {
        auto* row =
            static_cast<unsigned char*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        const Color32* source =
            texture.pixels().data() + static_cast<std::ptrdiff_t>(texture.height() - 1 - y) * texture.width();
        std::memcpy(row, source, static_cast<std::size_t>(texture.width()) * 4);
    }
    return surface;
}

std::unique_ptr<Texture2D> FromSurface(SDL_Surface* loaded) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) return nullptr;
    auto texture = std::make_unique<Texture2D>(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row =
            static_cast<const unsigned char*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        std::memcpy(texture->pixels().data() + static_cast<std::ptrdiff_t>(rgba->h - 1 - y) * rgba->w, row,
                    static_cast<std::size_t>(rgba->w) * 4);
    }
    SDL_FreeSurface(rgba);
    return texture;
}

}  // namespace

Texture2D::Texture2D(int width, int height)
    : _width(std::max(0, width)),
      _height(std::max(0, height)),
      _pixels(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height), Color32(0, 0, 0, 0)) {}

Texture2D::~Texture2D() {
    detail::ReleaseTexture(_gpu);
}

Color32 Texture2D::GetPixel(int x, int y) const {
    if (_width == 0 || _height == 0) return {};
    x = std::clamp(x, 0, _width - 1);
    y = std::clamp(y, 0, _height - 1);
    return _pixels[static_cast<std::size_t>(y * _width + x)];
}

void Texture2D::SetPixel(int x, int y, Color32 color) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    _pixels[static_cast<std::size_t>(y * _width + x)] = color;
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    if (_width == 0 || _height == 0) return Color::clear();
    float fx = u * static_cast<float>(_width) - 0.5f, fy = v * static_cast<float>(_height) - 0.5f;
    int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
    auto at = [&](int x, int y) -> Color {
        if (repeat) {
            x = ((x % _width) + _width) % _width;
            y = ((y % _height) + _height) % _height;
        }
        return GetPixel(x, y);
    };
    Color bottom = Color::LerpUnclamped(at(x0, y0), at(x0 + 1, y0), tx);
    Color top = Color::LerpUnclamped(at(x0, y0 + 1), at(x0 + 1, y0 + 1), tx);
    return Color::LerpUnclamped(bottom, top, ty);
}

void Texture2D::SetPixels32(const std::vector<Color32>& pixels) {
    if (pixels.size() != _pixels.size()) {
        Log::Error("SetPixels32: {} pixels given for a {} x {} texture", pixels.size(), _width, _height);
        return;
    }
    _pixels = pixels;
}

void Texture2D::Reinitialize(int width, int height) {
    _width = std::max(0, width);
    _height = std::max(0, height);
    _pixels.assign(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height), Color32(0, 0, 0, 0));
    _dirty = true;
}

void Texture2D::Apply() {
    _dirty = true;
}

std::unique_ptr<Texture2D> Texture2D::Load(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        Log::Error("the image {} cannot be read: {}", path, IMG_GetError());
        return nullptr;
    }
    auto texture = FromSurface(loaded);
    if (texture) texture->name = path;
    return texture;
}

std::unique_ptr<Texture2D> Texture2D::LoadSvg(const std::string& path, int width, int height) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    SDL_Surface* loaded = file != nullptr ? IMG_LoadSizedSVG_RW(file, width, height) : nullptr;
    if (file != nullptr) SDL_RWclose(file);
    if (loaded == nullptr) {
        Log::Error("the icon {} cannot be read: {}", path, IMG_GetError());
        return nullptr;
    }
    auto texture = FromSurface(loaded);
    if (texture) texture->name = path;
    return texture;
}

std::vector<unsigned char> Texture2D::EncodeToJPG(int quality) const {
    std::vector<unsigned char> bytes;
    SDL_Surface* surface = ToSurface(*this);
    SDL_RWops* out = surface != nullptr ? VectorWriter(bytes) : nullptr;
    if (out == nullptr || IMG_SaveJPG_RW(surface, out, 1, std::clamp(quality, 1, 100)) != 0) bytes.clear();
    SDL_FreeSurface(surface);
    return bytes;
}

std::vector<unsigned char> Texture2D::EncodeToPNG() const {
    std::vector<unsigned char> bytes;
    SDL_Surface* surface = ToSurface(*this);
    SDL_RWops* out = surface != nullptr ? VectorWriter(bytes) : nullptr;
    if (out == nullptr || IMG_SavePNG_RW(surface, out, 1) != 0) bytes.clear();
    SDL_FreeSurface(surface);
    return bytes;
}

}  // namespace engine
