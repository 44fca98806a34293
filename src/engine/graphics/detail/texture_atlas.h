#pragma once
// The renderer's atlas: copies of the textures that the interface and the effects draw (icons, cards,
// glyph pages, particle shapes, the plain white) in the layers of one array texture, so that a run of
// quads over many of them is one draw call. They are packed on shelves. The shaders clamp each copy's
// coordinates to its edge pixels' centres, which is what clamping does at a texture's own edges, so
// neighbours never bleed in; a ring of copies of the edge pixels keeps rounding at the clamp from reaching
// them either. Textures that repeat, that are drawn unfiltered or that are too big for a shelf stay out and
// are drawn from their own texture.
//
// A copy follows its texture: it is made at the texture's first use, made again whenever the pixels
// changed, and its room is freed when the texture goes. A layer whose textures have all gone is packed
// afresh. The atlas grows a layer at a time, and last layers left empty for a while go. Growing and
// shrinking copy the layers over on the device, so a texture whose pixels may go (an icon's) lets them go
// once its copy is made, and reads them back from it.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/vector2.h"
#include "engine/graphics/detail/gl.h"

namespace engine {
class Texture2D;
}

namespace engine::detail {

/// A vertex's texture coordinates as drawn. In the atlas they come with the layer and the rectangle they
/// are clamped to (the centres of the copy's edge pixels), so that reading at or past the edges gives what
/// the texture's own clamped edges give; outside it (layer below 0) they are the texture's own.
struct AtlasUv {
    float u = 0, v = 0, layer = -1;
    float lowU = 0, lowV = 0, highU = 1, highV = 1;
};

/// Where a texture's copy stands in the atlas.
struct AtlasPlace {
    float layer = -1;  ///< below 0: not in the atlas
    Vector2 offset;
    Vector2 scale{1, 1};
    Vector2 low, high{1, 1};  ///< the centres of the copy's edge pixels

    bool inAtlas() const { return layer >= 0; }
    /// The texture's coordinates `uv` (0..1 over the texture) as drawn.
    AtlasUv At(Vector2 uv) const {
        if (!inAtlas()) return {uv.x, uv.y};
        return {offset.x + uv.x * scale.x, offset.y + uv.y * scale.y, layer, low.x, low.y, high.x, high.y};
    }
};

class TextureAtlas {
public:
    /// The side of a layer, in pixels.
    static constexpr int kLayerSize = 1024;
    /// Copies of edge pixels around each packed texture.
    static constexpr int kRing = 1;

    TextureAtlas();
    ~TextureAtlas();
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    /// The array texture; 0 while nothing is in the atlas.
    GLuint name() const { return _name; }
    /// The place of the texture's copy, made or refreshed as needed; one with no layer when the texture
    /// does not belong in the atlas or the atlas is full.
    AtlasPlace Place(const Texture2D& texture);
    /// Reads a texture's copy back into `pixels`; false when it has none here.
    bool Read(const Texture2D* texture, std::vector<Color32>& pixels);
    /// Whether the atlas holds an up-to-date copy of the texture.
    bool Holds(const Texture2D& texture) const;
    /// Frees the room of a texture that goes.
    void Forget(const Texture2D* texture);
    /// Frees the GL names, while the drawing context still exists.
    void Release();
    /// Called once a frame before anything is placed: lets the last layers go once they have stood empty
    /// for `kEmptyFrames` frames in a row, so that a screen that needed more room does not keep it.
    void Trim();
    /// The layers there are now.
    int layers() const { return static_cast<int>(_layers.size()); }

    static constexpr int kEmptyFrames = 60;

    /// Whether a texture may be copied in: filtered, clamped, and with its ring at most half a layer.
    static bool Belongs(const Texture2D& texture);

private:
    struct Layer {
        int live = 0;  ///< textures on it; an empty layer is packed afresh
        int shelfX = 0, shelfY = 0, shelfHeight = 0;
    };
    struct Entry {
        int layer = 0;
        int x = 0, y = 0;  ///< the lower left pixel of the copy, inside its ring
        int width = 0, height = 0;
        std::uint32_t revision = 0;
    };

    bool Reserve(int width, int height, Entry& entry);
    bool ReserveOnShelf(Layer& layer, int width, int height, Entry& entry);
    /// Adds a layer, copying the old ones over; false at the most layers there may be.
    bool Grow();
    /// Makes the array `count` layers deep, keeping the copies on the first of the old layers.
    void Resize(int count);
    /// Copies the first `count` layers of the array texture `from` into the current one; false if the
    /// device cannot.
    static bool CopyLayers(GLuint from, int count);
    void Copy(Entry& entry, const Texture2D& texture);
    void Free(const Entry& entry);
    AtlasPlace PlaceOf(const Entry& entry) const;

    GLuint _name = 0;
    std::vector<Layer> _layers;
    int _emptyFrames = 0;  ///< frames in a row that the last layer has stood empty
    std::unordered_map<const Texture2D*, Entry> _entries;
};

}  // namespace engine::detail
