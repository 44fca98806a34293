/*
 * Holds a picture's pixels on the CPU side and moves them between files, encoders, the atlas and
 * callers. SDL surfaces run top-down while _pixels runs bottom-up, so loading and encoding both
 * turn the rows over. _pixels may be empty while an atlas copy or an SVG file stands in for it;
 * two flags record which, and Pixels() brings the data back on demand. Changes end in dirty(true),
 * whose new revision tells the atlas that its copy is stale, so code that writes through pixels()
 * must call Apply() afterwards.
 */
#include "engine/graphics/texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/log.h"
#include "engine/graphics/detail/gpu.h"

namespace engine {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// Copies a surface's rows into pixels of its size, turning SDL's top-down rows into the texture's bottom-up
/// ones; false when the surface cannot be converted.
bool CopyRows(SDL_Surface* loaded, std::vector<Color32>& pixels) {
    // RGBA32 means the byte order R, G, B, A on either endianness, so whole rows can be copied as
    // Color32 whatever format the file had.
    Surface rgba(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
    if (rgba == nullptr) return false;
    pixels.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h));
    SDL_LockSurface(rgba.get());
    const auto* bytes = static_cast<const unsigned char*>(rgba->pixels);
    for (int row = 0; row < rgba->h; ++row) {
        // With 3 rows of 4 pixels, source row 0 lands at index (3 - 1 - 0) * 4 = 8, the last row.
        // The source advances by pitch rather than width because SDL may pad its rows.
        std::memcpy(&pixels[static_cast<std::size_t>((rgba->h - 1 - row) * rgba->w)],
                    bytes + static_cast<std::ptrdiff_t>(row) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * sizeof(Color32));
    }
    SDL_UnlockSurface(rgba.get());
    return true;
}

// Filling goes through the writable pixels(), which wipes _svg, so a caller that ties the texture
// to a file must do so after this returns.
std::unique_ptr<Texture2D> FromSurface(SDL_Surface* loaded) {
    auto texture = std::make_unique<Texture2D>(loaded->w, loaded->h);
    if (!CopyRows(loaded, texture->pixels())) return nullptr;
    return texture;
}

/// An SVG file rasterised to fit the given size; nullptr (and one log line) when it cannot be.
Surface RasteriseSvg(const std::string& path, int width, int height) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (file == nullptr) {
        Log::Error("cannot open the icon {}: {}", path, SDL_GetError());
        return nullptr;
    }
    // The loader leaves the stream open, hence the close right after it, whether or not the load
    // worked.
    Surface loaded(IMG_LoadSizedSVG_RW(file, std::max(width, 1), std::max(height, 1)));
    SDL_RWclose(file);
    if (loaded == nullptr) Log::Error("cannot rasterise the icon {}: {}", path, IMG_GetError());
    return loaded;
}

/// A surface over a top-down copy of the pixels, for the encoders.
Surface ToSurface(const Texture2D& texture, std::vector<Color32>& topDown) {
    // The surface made below borrows topDown instead of copying it: the caller's vector must
    // outlive the surface and must not be resized meanwhile.
    int w = texture.width(), h = texture.height();
    topDown.resize(texture.pixels().size());
    for (int row = 0; row < h; ++row) {
        std::memcpy(&topDown[static_cast<std::size_t>(row * w)],
                    &texture.pixels()[static_cast<std::size_t>((h - 1 - row) * w)],
                    static_cast<std::size_t>(w) * sizeof(Color32));
    }
    return Surface(
        SDL_CreateRGBSurfaceWithFormatFrom(topDown.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32));
}

// A write-only stream that grows a byte vector, so that encoders need no temporary file.
struct GrowingStream {
    // Borrowed from the caller, and still valid after the stream is closed.
    std::vector<unsigned char>* bytes;
    Sint64 at = 0;
};
GrowingStream& StreamOf(SDL_RWops* rw) {
    return *static_cast<GrowingStream*>(rw->hidden.unknown.data1);
}
Sint64 GrowSize(SDL_RWops* rw) {
    return static_cast<Sint64>(StreamOf(rw).bytes->size());
}
// A target before the start is refused and leaves the position alone. One past the end is allowed:
// the next write grows the vector, and the gap is filled with zeros.
Sint64 GrowSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    GrowingStream& stream = StreamOf(rw);
    Sint64 end = static_cast<Sint64>(stream.bytes->size());
    Sint64 base = whence == RW_SEEK_SET ? 0 : (whence == RW_SEEK_CUR ? stream.at : end);
    if (base + offset < 0) return -1;
    stream.at = base + offset;
    return stream.at;
}
size_t GrowRead(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}
// Overwrites from the current position and grows only past the end. With 10 bytes held, 3 bytes
// written at 4 end at 7 and the size stays 10; written at 9 they end at 12 and the size becomes
// 12.
size_t GrowWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    GrowingStream& stream = StreamOf(rw);
    std::size_t length = size * count;
    std::size_t end = static_cast<std::size_t>(stream.at) + length;
    if (end > stream.bytes->size()) stream.bytes->resize(end);
    if (length > 0) std::memcpy(stream.bytes->data() + stream.at, data, length);
    stream.at = static_cast<Sint64>(end);
    return count;
}
// Frees what OpenGrowing allocated, the GrowingStream and the SDL_RWops, but not the vector, which
// holds the result.
int GrowClose(SDL_RWops* rw) {
    delete &StreamOf(rw);
    SDL_FreeRW(rw);
    return 0;
}

SDL_RWops* OpenGrowing(std::vector<unsigned char>& bytes) {
    SDL_RWops* rw = SDL_AllocRW();
    if (rw == nullptr) return nullptr;
    rw->size = GrowSize;
    rw->seek = GrowSeek;
    rw->read = GrowRead;
    rw->write = GrowWrite;
    rw->close = GrowClose;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = new GrowingStream{&bytes};
    return rw;
}

}  // namespace

Texture2D::Texture2D(int width, int height) : _width(std::max(width, 0)), _height(std::max(height, 0)) {}

// Pixels() has to come first, as it may need _svg to rasterise the file. The path is dropped
// afterwards because the caller may now write, and the file could no longer reproduce the pixels.
std::vector<Color32>& Texture2D::pixels() {
    std::vector<Color32>& pixels = Pixels();
    _svg = {};
    return pixels;
}

// Tries the atlas, then the file, and otherwise fills in transparent black. The flags are set only
// when non-empty _pixels are freed, so an empty vector with neither flag means pixels not made
// yet.
std::vector<Color32>& Texture2D::Pixels() const {
    if (_pixelsInAtlas) {
        // Cleared before the attempt, so a failed read is logged once and not repeated at each
        // call.
        _pixelsInAtlas = false;
        if (detail::ReadAtlasTexture(this, _pixels)) return _pixels;
        Log::Error("the pixels of {} could not be read back from the atlas", name);
    }
    if (_pixelsInFile) {
        _pixelsInFile = false;
        if (RasteriseAgain()) return _pixels;
        Log::Error("the pixels of {} could not be made again from its file", name);
        _pixels.clear();
    }
    if (_pixels.empty()) {
        _pixels.assign(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height),
                       Color32(0, 0, 0, 0));
    }
    return _pixels;
}

void Texture2D::CopiedToAtlas() const {
    if (!pixelsMayGo || _pixels.empty()) return;
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    std::vector<Color32>().swap(_pixels);
    _pixelsInAtlas = true;
}

Texture2D::~Texture2D() {
    // The renderer's copies go with the pixels.
    detail::ReleaseTexture(_gpu);
    // Atlas entries are keyed by the texture's address and followed when the atlas is rebuilt, so
    // none may outlive the texture.
    detail::ForgetAtlasTexture(this);
}

Color32 Texture2D::GetPixel(int x, int y) const {
    if (_width == 0 || _height == 0) return {};
    if (repeat) {
        // The remainder of a negative number is negative in C++, hence the added width: for x = -1
        // and width 4, -1 + 4 = 3, the last column.
        x = ((x % _width) + _width) % _width;
        y = ((y % _height) + _height) % _height;
    } else {
        x = std::clamp(x, 0, _width - 1);
        y = std::clamp(y, 0, _height - 1);
    }
    // Not made yet: transparent black.
    if (_pixels.empty() && !_pixelsInAtlas && !_pixelsInFile) return Color32(0, 0, 0, 0);
    return Pixels()[static_cast<std::size_t>(y * _width + x)];
}

void Texture2D::SetPixel(int x, int y, Color32 color) {
    // Points outside are ignored even when repeat is set, unlike in GetPixel, which wraps or
    // clamps them.
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    pixels()[static_cast<std::size_t>(y * _width + x)] = color;
    dirty(true);
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    // Texel centres sit at half-texel offsets, as the GPU samples them.
    float fx = u * static_cast<float>(_width) - 0.5f;
    float fy = v * static_cast<float>(_height) - 0.5f;
    // For width 4, u = 0.5 gives fx = 1.5, an even mix of columns 1 and 2. At u = 0, fx = -0.5 and
    // x0 = -1, which GetPixel clamps to column 0 or wraps to column 3. floor is needed because a
    // plain cast would round -0.5 to 0.
    int x0 = static_cast<int>(std::floor(fx));
    int y0 = static_cast<int>(std::floor(fy));
    float tx = fx - static_cast<float>(x0);
    float ty = fy - static_cast<float>(y0);
    Color bottom = Color::LerpUnclamped(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
    Color top = Color::LerpUnclamped(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
    return Color::LerpUnclamped(bottom, top, ty);
}

void Texture2D::SetPixels32(const std::vector<Color32>& pixels) {
    // A wrong count changes nothing, since y * _width + x must stay a valid index into _pixels.
    if (pixels.size() != static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height)) {
        Log::Error("SetPixels32 got {} pixels for a texture of {} x {}", pixels.size(), _width, _height);
        return;
    }
    _pixels = pixels;
    _pixelsInAtlas = _pixelsInFile = false;
    _svg = {};
    dirty(true);
}

void Texture2D::Reinitialize(int width, int height) {
    _width = std::max(width, 0);
    _height = std::max(height, 0);
    std::vector<Color32>().swap(_pixels);
    // Copies in the atlas or file have the old size, so they must not be fetched back into the new
    // one.
    _pixelsInAtlas = _pixelsInFile = false;
    _svg = {};
    dirty(true);
}

void Texture2D::Release() {
    detail::ReleaseTexture(_gpu);
    // Zeroed so that the destructor does not hand in the same handle again.
    _gpu = 0;
    detail::ForgetAtlasTexture(this);
    std::vector<Color32>().swap(_pixels);
    _pixelsInAtlas = _pixelsInFile = false;
    dirty(true);
}

void Texture2D::Apply() {
    dirty(true);
}

std::unique_ptr<Texture2D> Texture2D::Load(const std::string& path) {
    Surface loaded(IMG_Load(path.c_str()));
    if (loaded == nullptr) {
        Log::Error("cannot read the picture {}: {}", path, IMG_GetError());
        return nullptr;
    }
    auto texture = FromSurface(loaded.get());
    if (texture == nullptr) Log::Error("cannot convert the picture {}: {}", path, SDL_GetError());
    if (texture != nullptr) texture->name = path;
    return texture;
}

std::unique_ptr<Texture2D> Texture2D::LoadSvg(const std::string& path, int width, int height) {
    Surface loaded = RasteriseSvg(path, width, height);
    if (loaded == nullptr) return nullptr;
    auto texture = FromSurface(loaded.get());
    if (texture == nullptr) return nullptr;
    texture->name = path;
    // Set after FromSurface, which clears it. The requested size is kept, not the surface's, so
    // that RasteriseAgain repeats the very same call.
    texture->_svg = {path, width, height};
    return texture;
}

void Texture2D::LeavePixelsToFile() const {
    // Without a path there would be nothing to restore from; empty pixels are either held
    // elsewhere already or not made yet.
    if (_svg.path.empty() || _pixels.empty()) return;
    std::vector<Color32>().swap(_pixels);
    _pixelsInFile = true;
}

bool Texture2D::RasteriseAgain() const {
    Surface loaded = RasteriseSvg(_svg.path, _svg.width, _svg.height);
    // The file may have changed since it was loaded; a picture of another size is refused because
    // it would not match _width and _height.
    return loaded != nullptr && loaded->w == _width && loaded->h == _height &&
           CopyRows(loaded.get(), _pixels);
}

std::vector<unsigned char> Texture2D::EncodeToJPG(int quality) const {
    std::vector<unsigned char> bytes;
    // Declared before the surface so that it is destroyed after it, as the surface points into it.
    std::vector<Color32> topDown;
    Surface surface = ToSurface(*this, topDown);
    SDL_RWops* out = surface != nullptr ? OpenGrowing(bytes) : nullptr;
    // The argument 1 makes SDL_image close the stream, so out must not be used afterwards. Quality
    // is held to 1..100: 0 becomes 1 and 150 becomes 100.
    if (out == nullptr || IMG_SaveJPG_RW(surface.get(), out, 1, std::clamp(quality, 1, 100)) != 0) {
        Log::Error("cannot encode a JPG picture: {}", IMG_GetError());
        return {};
    }
    return bytes;
}

std::vector<unsigned char> Texture2D::EncodeToPNG() const {
    std::vector<unsigned char> bytes;
    std::vector<Color32> topDown;
    Surface surface = ToSurface(*this, topDown);
    SDL_RWops* out = surface != nullptr ? OpenGrowing(bytes) : nullptr;
    if (out == nullptr || IMG_SavePNG_RW(surface.get(), out, 1) != 0) {
        Log::Error("cannot encode a PNG picture: {}", IMG_GetError());
        return {};
    }
    return bytes;
}

}  // namespace engine
