/*
 * Packs small textures into the layers of one GL array texture, so that they can be drawn from a
 * shared binding. Place() is the way in: it finds or reserves room, copies the pixels when their
 * revision has changed, and returns coordinates within a layer. Room is handed out on shelves and
 * comes back only when a whole layer is empty. Because textures may drop their CPU pixels once
 * copied, the atlas can be their sole holder, so each step that replaces or deletes the GL texture
 * first copies the layers or reads those pixels back. These calls need a live GL context.
 */
#include "engine/graphics/detail/texture_atlas.h"

#include <algorithm>

#include "engine/graphics/detail/gpu.h"
#include "engine/graphics/texture.h"

namespace engine::detail {

namespace {

/// At most this many layers (4 MB each); past them textures are drawn from their own.
constexpr int kMostLayers = 16;
/// The largest side of a packed texture with its ring: half a layer, so that shelves are not wasted.
constexpr int kMostPacked = TextureAtlas::kLayerSize / 2;

/// The atlases alive, told when a texture goes.
std::vector<TextureAtlas*>& LiveAtlases() {
    // A local static, so the list exists by the first call, whoever makes it.
    static std::vector<TextureAtlas*> atlases;
    return atlases;
}

}  // namespace

void ForgetAtlasTexture(const Texture2D* texture) {
    for (TextureAtlas* atlas : LiveAtlases()) atlas->Forget(texture);
}

bool ReadAtlasTexture(const Texture2D* texture, std::vector<Color32>& pixels) {
    // An atlas without an entry for the texture answers false, and the search stops at the first
    // one that delivers.
    return std::ranges::any_of(LiveAtlases(),
                               [&](TextureAtlas* atlas) { return atlas->Read(texture, pixels); });
}

TextureAtlas::TextureAtlas() {
    LiveAtlases().push_back(this);
}

TextureAtlas::~TextureAtlas() {
    std::erase(LiveAtlases(), this);
}

void TextureAtlas::Release() {
    if (_name != 0 && GpuAlive()) {
        // Pixels left to the atlas come back to their textures before it goes.
        for (const auto& [texture, entry] : _entries) {
            // Must run while _name is still set, since this call comes back through
            // ReadAtlasTexture to Read(), which refuses a zero name. It leaves _entries unchanged,
            // so the loop stays valid.
            if (texture->pixelsInAtlas()) texture->pixels();
        }
        glDeleteTextures(1, &_name);
    }
    _name = 0;
    _layers.clear();
    _entries.clear();
    _emptyFrames = 0;
}

bool TextureAtlas::Belongs(const Texture2D& texture) {
    int w = texture.width(), h = texture.height();
    // Layers are sampled with linear filtering, which rules out unsmoothed textures, and a
    // repeating one cannot wrap inside a part of a layer.
    if (!texture.smooth || texture.repeat || w <= 0 || h <= 0) return false;
    // pixelsInAtlas() is asked first because pixels() would read them back. The count matters
    // since writable pixels can be resized by a caller, and Copy reads w * h of them.
    if (!texture.pixelsInAtlas() && static_cast<int>(texture.pixels().size()) != w * h) return false;
    return w + 2 * kRing <= kMostPacked && h + 2 * kRing <= kMostPacked;
}

// An empty place means the texture is not in the atlas, either because it does not belong or
// because no room could be made.
AtlasPlace TextureAtlas::Place(const Texture2D& texture) {
    if (!Belongs(texture)) return {};
    auto at = _entries.find(&texture);
    if (at != _entries.end() &&
        (at->second.width != texture.width() || at->second.height != texture.height())) {
        Free(at->second);  // resized: it needs other room
        _entries.erase(at);
        at = _entries.end();
    }
    if (at == _entries.end()) {
        Entry entry;
        // The entry is stored only once it has room, so a failure leaves nothing behind, and a
        // rebuild inside Reserve does not meet a half-made entry. It must be stored before Copy,
        // which may free the CPU pixels, because Read finds them through _entries.
        if (!Reserve(texture.width(), texture.height(), entry)) return {};
        at = _entries.emplace(&texture, entry).first;
        Copy(at->second, texture);
    } else if (at->second.revision != texture.revision()) {
        // Same size but a new revision: the room is reused and overwritten.
        Copy(at->second, texture);
    }
    return PlaceOf(at->second);
}

bool TextureAtlas::Read(const Texture2D* texture, std::vector<Color32>& pixels) {
    auto at = _entries.find(texture);
    if (at == _entries.end() || _name == 0 || !GpuAlive()) return false;
    const Entry& entry = at->second;
    pixels.resize(static_cast<std::size_t>(entry.width) * static_cast<std::size_t>(entry.height));
    GLint before = 0;
    // Pixels may be asked for in the middle of other drawing, so the caller's read framebuffer is
    // put back below.
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &before);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, _name, 0, entry.layer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    bool read = glCheckFramebufferStatus(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (read) {
        // Reads the texture without its ring. Rows come lowest y first, the order in which Copy
        // wrote them, so nothing needs turning over.
        glReadPixels(entry.x, entry.y, entry.width, entry.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(before));
    glDeleteFramebuffers(1, &framebuffer);
    return read;
}

// True only for an up-to-date copy; an entry with an older revision does not count.
bool TextureAtlas::Holds(const Texture2D& texture) const {
    auto at = _entries.find(&texture);
    return at != _entries.end() && at->second.revision == texture.revision();
}

void TextureAtlas::Forget(const Texture2D* texture) {
    auto at = _entries.find(texture);
    if (at == _entries.end()) return;
    Free(at->second);
    _entries.erase(at);
}

AtlasPlace TextureAtlas::PlaceOf(const Entry& entry) const {
    constexpr float size = kLayerSize;
    AtlasPlace place;
    place.layer = static_cast<float>(entry.layer);
    place.offset = {static_cast<float>(entry.x) / size, static_cast<float>(entry.y) / size};
    place.scale = {static_cast<float>(entry.width) / size, static_cast<float>(entry.height) / size};
    // low and high are the centres of the outermost texels, while offset and scale map 0..1 onto
    // the whole texture. If a layer were 1024 wide, a texture 32 wide at x = 1 would get offset
    // 1/1024, scale 32/1024, low 1.5/1024 and high 32.5/1024.
    place.low = {(static_cast<float>(entry.x) + 0.5f) / size, (static_cast<float>(entry.y) + 0.5f) / size};
    place.high = {(static_cast<float>(entry.x + entry.width) - 0.5f) / size,
                  (static_cast<float>(entry.y + entry.height) - 0.5f) / size};
    return place;
}

bool TextureAtlas::Reserve(int width, int height, Entry& entry) {
    entry.width = width;
    entry.height = height;
    // Twice round: the layers there are, then the one that growing adds.
    for (int round = 0; round < 2; ++round) {
        for (std::size_t i = 0; i < _layers.size(); ++i) {
            entry.layer = static_cast<int>(i);
            if (ReserveOnShelf(_layers[i], width, height, entry)) return true;
        }
        // A new layer has room for whatever Belongs() let through, at most half a layer a side, so
        // the second round succeeds there at the latest.
        if (round == 0 && !Grow()) return false;
    }
    return false;
}

bool TextureAtlas::ReserveOnShelf(Layer& layer, int width, int height, Entry& entry) {
    int w = width + 2 * kRing, h = height + 2 * kRing;
    // An empty layer starts again from its bottom shelf, the one way its used room is won back.
    if (layer.live == 0) layer = Layer{};
    if (layer.shelfX + w > kLayerSize) {  // the shelf is full: open the next one above it
        layer.shelfY += layer.shelfHeight;
        layer.shelfX = 0;
        layer.shelfHeight = 0;
    }
    if (layer.shelfY + h > kLayerSize) return false;
    // The entry's position leaves out the ring. With a ring of 1, a 30 x 20 texture takes 32 x 22
    // of the shelf and starts one texel in from its corner.
    entry.x = layer.shelfX + kRing;
    entry.y = layer.shelfY + kRing;
    layer.shelfX += w;
    // The top shelf may still grow taller, as nothing lies above it yet.
    layer.shelfHeight = std::max(layer.shelfHeight, h);
    ++layer.live;
    return true;
}

bool TextureAtlas::Grow() {
    GLint most = 0;
    glGetIntegerv(GL_MAX_ARRAY_TEXTURE_LAYERS, &most);
    // A layer at a time: each is 4 MB, and a sitting seldom needs more than a few.
    const int count = std::min({static_cast<int>(_layers.size()) + 1, kMostLayers, static_cast<int>(most)});
    if (count <= static_cast<int>(_layers.size())) return false;
    Resize(count);
    return true;
}

void TextureAtlas::Trim() {
    // Only empty layers at the end can go, because entries hold layer indices. With live counts 2,
    // 0, 1, 0, 0 three layers stay, the empty second one included.
    int used = layers();
    while (used > 0 && _layers[static_cast<std::size_t>(used - 1)].live == 0) --used;
    if (used == layers()) {
        _emptyFrames = 0;
        return;
    }
    // Shrinking copies all the layers that stay, so it waits for kEmptyFrames calls in a row with
    // something to trim; a call with nothing to trim starts the count again.
    if (++_emptyFrames < kEmptyFrames) return;
    _emptyFrames = 0;
    if (used > 0) {
        Resize(used);
        return;
    }
    if (_name != 0 && GpuAlive()) glDeleteTextures(1, &_name);
    _name = 0;
    _layers.clear();
}

// Storage made by glTexStorage3D cannot change its size, so a new array texture replaces the old
// one. When shrinking, the layers cut off must hold no live entry, as Trim ensures.
void TextureAtlas::Resize(int count) {
    const int kept = std::min(count, static_cast<int>(_layers.size()));
    GLuint old = _name;
    glGenTextures(1, &_name);
    glBindTexture(GL_TEXTURE_2D_ARRAY, _name);
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_RGBA8, kLayerSize, kLayerSize, count);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (old != 0 && !CopyLayers(old, kept)) {
        // The device could not copy its own layers: the textures are copied in again from their pixels,
        // those left to the atlas read back from the old layers first.
        std::swap(old, _name);
        for (const auto& [texture, entry] : _entries) {
            if (texture->pixelsInAtlas()) texture->pixels();
        }
        std::swap(old, _name);
        for (auto& [texture, entry] : _entries) Copy(entry, *texture);
    }
    if (old != 0) glDeleteTextures(1, &old);
    // Kept layers retain their shelves and live counts, and added ones start empty.
    _layers.resize(static_cast<std::size_t>(count));
}

bool TextureAtlas::CopyLayers(GLuint from, int count) {
    // The old layers are copied over on the device, so that no texture needs its pixels for it.
    while (glGetError() != GL_NO_ERROR) {
    }
    GLint before = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &before);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    bool copied = true;
    for (GLint index = 0; copied && index < count; ++index) {
        glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, from, 0, index);
        copied = glCheckFramebufferStatus(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        // Writes into whatever array texture is bound, so Resize must have bound the new one
        // before the call.
        if (copied) glCopyTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, index, 0, 0, kLayerSize, kLayerSize);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(before));
    glDeleteFramebuffers(1, &framebuffer);
    return copied && glGetError() == GL_NO_ERROR;
}

void TextureAtlas::Copy(Entry& entry, const Texture2D& texture) {
    // Straight from the texture's rows, its ring as strips of its edge rows, columns and corners, so that
    // no copy of the texture is made on the way.
    glBindTexture(GL_TEXTURE_2D_ARRAY, _name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const int w = entry.width, h = entry.height, x = entry.x, y = entry.y;
    // Strips are cut straight out of the full picture: with the row length set to w, a strip one
    // texel wide steps a whole row at a time and so picks out one column.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, w);
    const Color32* pixels = texture.pixels().data();
    auto put = [&](int atX, int atY, int width, int height, int fromX, int fromY) {
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, atX, atY, entry.layer, width, height, 1, GL_RGBA,
                        GL_UNSIGNED_BYTE, pixels + static_cast<std::ptrdiff_t>(fromY) * w + fromX);
    };
    put(x, y, w, h, 0, 0);
    // The ring keeps linear filtering at the edges from mixing in a neighbour. With x = 10, w = 4
    // and r = 1, column 9 repeats the first column and column 14 the last.
    for (int r = 1; r <= kRing; ++r) {
        put(x - r, y, 1, h, 0, 0);
        put(x + w - 1 + r, y, 1, h, w - 1, 0);
        put(x, y - r, w, 1, 0, 0);
        put(x, y + h - 1 + r, w, 1, 0, h - 1);
        for (int s = 1; s <= kRing; ++s) {
            put(x - r, y - s, 1, 1, 0, 0);
            put(x + w - 1 + r, y - s, 1, 1, w - 1, 0);
            put(x - r, y + h - 1 + s, 1, 1, 0, h - 1);
            put(x + w - 1 + r, y + h - 1 + s, 1, 1, w - 1, h - 1);
        }
    }
    // This is global GL state, and later uploads would otherwise be read with this texture's row
    // length.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    entry.revision = texture.revision();
    // Comes last because it may free the pixels that the pointer above refers to.
    texture.CopiedToAtlas();
}

void TextureAtlas::Free(const Entry& entry) {
    Layer& layer = _layers[static_cast<std::size_t>(entry.layer)];
    // Room within a layer is not reused piece by piece: the shelves are reset when the last
    // texture leaves. Each call must match one successful ReserveOnShelf, which raised the count.
    if (--layer.live <= 0) layer = Layer{};
}

}  // namespace engine::detail
