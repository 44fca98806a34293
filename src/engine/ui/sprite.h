#pragma once
// A region of a texture with a pivot and a border for nine-slicing, as an image shows it. A sprite made
// from an SVG icon owns the texture it was rasterised into.

#include <memory>
#include <string>

#include "engine/base/rect.h"
#include "engine/base/vector2.h"
#include "engine/scene/assets.h"

namespace engine {

class Texture2D;

/// Pixels of a sprite's region kept unstretched on each side when sliced.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    friend bool operator==(const SpriteBorder&, const SpriteBorder&) = default;
};

class Sprite : public Asset {
public:
    using Border = SpriteBorder;

    const Texture2D* texture = nullptr;
    Rect rect;      ///< in texture pixels
    Vector2 pivot;  ///< in pixels from the region's lower left
    float pixelsPerUnit = 100;
    Border border;

    /// A sprite over a texture that someone else keeps.
    static std::unique_ptr<Sprite> Create(const Texture2D* texture, Rect rect, Vector2 pivot,
                                          float pixelsPerUnit = 100, Border border = {});
    /// An SVG icon rasterised at width × height pixels; nullptr (and a log line) when it cannot be read.
    static std::unique_ptr<Sprite> LoadSvg(const std::string& path, int width, int height,
                                           Border border = {});

    ~Sprite() override;
    /// The region in texture coordinates 0..1.
    Rect uv() const;
    bool hasBorder() const { return !(border == Border{}); }

private:
    std::unique_ptr<Texture2D> _owned;
};

}  // namespace engine
