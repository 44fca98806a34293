#pragma once
// A text standing in the 3D scene, in its object's xy plane: read by a viewer looking along the object's
// forward axis, x to the right and y up. The block sits on the object's origin by its anchor; its lines
// align left, centred or right inside it. One layout unit (fontSize counts in them) is characterSize / 10
// world units, so fontSize 10 at characterSize 1 sets an em of one unit. Glyphs come from the shared atlas
// of font.h; the renderer draws the visible texts after the scene's blended surfaces, far to near, in a
// call per atlas page and lighting, with their soft edges blended; they cast and take no shadows. Invalid
// UTF-8 draws replacement glyphs.

#include <string>
#include <vector>

#include "engine/base/bounds.h"
#include "engine/base/color.h"
#include "engine/base/rect.h"
#include "engine/graphics/font.h"
#include "engine/graphics/tint.h"
#include "engine/scene/component.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

class TextMesh : public Component, public Tintable {
public:
    std::string text;
    std::string family = "Lato";
    FontStyle fontStyle = FontStyle::Normal;
    int fontSize = 10;        ///< in layout units
    float characterSize = 1;  ///< world units per ten layout units
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextAlignment alignment = TextAlignment::Left;
    float lineSpacing = 1;
    Color color = Color::white();
    bool lit = false;  ///< shaded by the sun and the ambient light like a mesh; otherwise its colour as is
    /// A rim drawn behind the glyphs, this far out in layout units; 0 draws none. Its alpha follows the
    /// text's, so the rim fades with it.
    float outlineWidth = 0;
    Color outlineColor = Color(0, 0, 0, 0.75f);

    /// One glyph in the object's space (z = 0), with its place in an atlas page.
    struct Glyph {
        Rect position;
        Rect uv;
        const Texture2D* page = nullptr;
    };

    /// Takes the room of texts of up to `characters` code points on a few lines now, so that a text set
    /// anew in play (a pooled one's) lays out without allocating.
    void Reserve(std::size_t characters);
    /// The glyphs as the current settings set them, laid out again only when a setting changed.
    const std::vector<Glyph>& glyphs() const;
    /// The block of lines in the object's space, placed by the anchor.
    Rect rect() const;
    /// The block with its rim in world space.
    Bounds bounds() const;

    Color tint() const override { return color; }
    void tint(Color value) override { color = value; }

    void OnEnable() override;
    void OnDisable() override;

private:
    /// What places the glyphs, as of the last layout. The texts are kept in the room of the last ones and
    /// the layout in its lists, so that a pooled text set again allocates nothing once they have grown.
    struct Shape {
        FontStyle fontStyle;
        int fontSize;
        float characterSize, lineSpacing;
        TextAnchor anchor;
        TextAlignment alignment;
        bool operator==(const Shape&) const = default;
    };
    Shape shape() const;
    void Refresh() const;

    mutable bool _laidOut = false;
    mutable std::string _laidText, _laidFamily;
    mutable Shape _laidShape{};
    mutable TextLayout _layout;
    mutable std::vector<Glyph> _glyphs;
    mutable Rect _rect;
};

}  // namespace engine
