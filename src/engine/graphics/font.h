#pragma once
// Text set in faces that Fontconfig finds by family name, with glyphs rendered into shared atlas textures.
// A font is a chain of faces: the family asked for, then the fallbacks, ending in the CJK face of the
// current language, so every glyph of the eleven languages is found in some face. Glyphs are rendered at the
// pixel size they are drawn at (size × pixelsPerUnit, on a coarse ladder above 32 px), so text stays crisp
// at any scale. Text comes as UTF-8; invalid bytes become U+FFFD and draw a replacement glyph.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/rect.h"
#include "engine/base/vector2.h"

namespace engine {

class Texture2D;

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

/// Where a text's block sits in its box, and how its lines align.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// How a text is set into its box. Sizes and the box are in layout units.
struct TextSettings {
    std::string family = "Lato";
    FontStyle style = FontStyle::Normal;
    int size = 14;
    /// Rendered pixels per layout unit: glyphs are drawn at size × this.
    float pixelsPerUnit = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    bool wrap = true;       ///< break lines at the box's width
    bool truncate = false;  ///< leave out lines that do not fit the box's height
    /// Ignore `size` and take the largest size in [minSize, maxSize] whose text fits the box.
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    Vector2 box;
};

/// One glyph to draw: its rectangle in box coordinates (origin at the box's lower left) and its place in
/// an atlas page.
struct GlyphQuad {
    Rect position;
    Rect uv;
    const Texture2D* texture = nullptr;
    int character = 0;  ///< index of its code point in the text
};

struct TextLine {
    int firstCharacter = 0;
    int characterCount = 0;  ///< without the break that ends it
    float x = 0;             ///< left edge after alignment
    float width = 0;
    float top = 0;  ///< in box coordinates
    float height = 0;
};

/// Where a caret stands before code point i (and, at i = count, after the last).
struct CaretStop {
    float x = 0;
    int line = 0;
};

struct TextLayout {
    std::vector<GlyphQuad> glyphs;
    std::vector<TextLine> lines;
    std::vector<CaretStop> carets;  ///< one per code point, plus the end
    int size = 0;                   ///< the size used, after best fit
    Vector2 extent;                 ///< the widest line and the height of all lines
    bool fits = true;               ///< every line is within the box
};

/// UTF-8 decoding: each maximal invalid sequence becomes one U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

class Font {
public:
    /// The side of a glyph page, in pixels: with the renderer's ring of edge copies around it, half a
    /// layer of its atlas, so that four pages share a layer.
    static constexpr int kPageSize = 510;
    /// The font of a family and style; shared and cached. A family that Fontconfig lacks logs once and
    /// sets in the first fallback.
    static Font& Get(std::string_view family, FontStyle style = FontStyle::Normal);
    /// Chooses the CJK face that ends every chain ("ja", "ko", "zh-Hant"; others take simplified Chinese),
    /// since the four languages draw some shared code points differently.
    static void SetFallbackLanguage(std::string_view language);
    /// Sets `text` into the settings' box with this font's chain.
    static TextLayout Layout(std::string_view text, const TextSettings& settings);
    /// The same, into `into`, whose lists keep their room: setting a changed text again allocates nothing
    /// once they have grown to its length.
    static void Layout(std::string_view text, const TextSettings& settings, TextLayout& into);
    /// The atlas pages so far; glyphs are added to the last until it is full.
    static const std::vector<std::unique_ptr<Texture2D>>& pages();
    /// Forgets every face and page (at shutdown).
    static void ReleaseAll();

    ~Font();
    Font(const Font&) = delete;
    const std::string& family() const { return _family; }
    /// The family asked for was found (not replaced by a fallback).
    bool found() const { return _found; }
    /// Some face of the chain has this code point.
    bool HasCharacter(char32_t character) const;
    /// The file of the face that draws this code point; empty when none does.
    std::string FaceFileFor(char32_t character) const;
    /// Baseline-to-baseline distance at this size, in layout units.
    float LineHeight(int size) const;

    struct Impl;

private:
    Font() = default;
    std::string _family;
    bool _found = false;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
