/*
 * Lays out a string with the font settings and turns the resulting glyphs into mesh quads. The
 * layout is cached and rebuilt on demand, when the string has changed or when the settings, canvas
 * scale or rectangle size differ from those of the last layout. The preferred sizes are measured
 * separately and leave that cache alone.
 */
#include "engine/ui/text.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// Decides whether layout() may reuse its cache; a setting missing here could change without
// causing a new layout.
bool SameSettings(const TextSettings& a, const TextSettings& b) {
    return a.family == b.family && a.style == b.style && a.size == b.size &&
           a.pixelsPerUnit == b.pixelsPerUnit && a.alignment == b.alignment &&
           a.lineSpacing == b.lineSpacing && a.wrap == b.wrap && a.truncate == b.truncate &&
           a.bestFit == b.bestFit && a.minSize == b.minSize && a.maxSize == b.maxSize && a.box == b.box;
}

}  // namespace

Text::Text() {
    color = Color(0.196f, 0.196f, 0.196f, 1);
}

void Text::text(std::string value) {
    if (value == _text) return;
    _text = std::move(value);
    // The string is not part of TextSettings, so the comparison in layout() cannot notice this
    // change by itself.
    _layoutValid = false;
    SetVerticesDirty();
}

void Text::font(std::string family) {
    if (family == _settings.family) return;
    _settings.family = std::move(family);
    SetVerticesDirty();
}

float Text::PixelScale() const {
    Canvas* owner = canvas();
    return owner != nullptr ? owner->scaleFactor() : 1.0f;
}

TextSettings Text::Settings(float pixelsPerUnit) const {
    TextSettings settings = _settings;
    settings.size = _fontSize;
    settings.pixelsPerUnit = pixelsPerUnit;
    settings.wrap = _horizontal == HorizontalWrapMode::Wrap;
    settings.truncate = _vertical == VerticalWrapMode::Truncate;
    // Read on each call, so a resized rectangle invalidates the cached layout through the
    // comparison.
    settings.box = rectTransform().rect().size();
    return settings;
}

const TextLayout& Text::layout() {
    TextSettings settings = Settings(PixelScale());
    if (!_layoutValid || !SameSettings(settings, _layoutSettings)) {
        _layout.glyphs.reserve(kShortText);
        _layout.carets.reserve(kShortText + 1);
        Font::Layout(_text, settings, _layout);
        _layoutSettings = settings;
        _layoutValid = true;
    }
    return _layout;
}

float Text::preferredWidth() const {
    TextSettings settings = Settings(PixelScale());
    settings.wrap = false;
    settings.bestFit = false;
    return Font::Layout(_text, settings).extent.x;
}

float Text::preferredHeight() const {
    TextSettings settings = Settings(PixelScale());
    // Wrapping stays as set, so the height is that of the text broken at the current rectangle's
    // width.
    settings.truncate = false;
    settings.bestFit = false;
    return Font::Layout(_text, settings).extent.y;
}

void Text::Populate(UIMesh& mesh, float pixelsPerUnit) {
    (void)pixelsPerUnit;  // layout() reads the same scale from the canvas
    Vector2 origin = rectTransform().rect().min();
    mesh.quads.reserve(mesh.quads.size() + std::max(layout().glyphs.size(), kShortText));
    for (const GlyphQuad& glyph : layout().glyphs) {
        // Glyphs are placed from the box's lower left: with the rectangle's minimum at -50, a
        // glyph at 10 lands at -40.
        Rect position(glyph.position.position() + origin, glyph.position.size());
        mesh.AddRect(glyph.texture, position, glyph.uv);
    }
}

}  // namespace engine
