#include "engine/graphics/text_mesh.h"

#include <algorithm>

#include "engine/graphics/detail/registry.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {

/// Pixels an em of the atlas glyphs: crisp enough for a text that fills a good part of the screen, small
/// enough that the texts of a scene share a page.
constexpr float kGlyphPixels = 64;
constexpr std::size_t kReservedLines = 4;
constexpr std::size_t kMostBytesACodePoint = 4;

}  // namespace

TextMesh::Shape TextMesh::shape() const {
    return {fontStyle, fontSize, characterSize, lineSpacing, anchor, alignment};
}

void TextMesh::Reserve(std::size_t characters) {
    _laidText.reserve(characters * kMostBytesACodePoint);
    _layout.glyphs.reserve(characters);
    _layout.carets.reserve(characters + 1);
    _layout.lines.reserve(kReservedLines);
    _glyphs.reserve(characters);
}

const std::vector<TextMesh::Glyph>& TextMesh::glyphs() const {
    Refresh();
    return _glyphs;
}

Rect TextMesh::rect() const {
    Refresh();
    return _rect;
}

void TextMesh::Refresh() const {
    const Shape now = shape();
    if (_laidOut && now == _laidShape && text == _laidText && family == _laidFamily) return;
    _laidOut = true;
    _laidShape = now;
    _laidText = text;
    _laidFamily = family;

    // Set into an empty box, the lines hang from the origin by the anchor's row and align about it by
    // the alignment; the block is then moved sideways to stand by the anchor's column.
    int row = static_cast<int>(anchor) / 3, column = static_cast<int>(anchor) % 3;
    int align = static_cast<int>(alignment);
    TextSettings settings;
    settings.family = family;
    settings.style = fontStyle;
    settings.size = std::max(fontSize, 1);
    settings.pixelsPerUnit = kGlyphPixels / static_cast<float>(settings.size);
    settings.alignment = static_cast<TextAnchor>(row * 3 + align);
    settings.lineSpacing = lineSpacing;
    settings.wrap = false;
    Font::Layout(text, settings, _layout);
    const TextLayout& layout = _layout;

    float width = layout.extent.x, height = layout.extent.y;
    float laidLeft = -width * 0.5f * static_cast<float>(align);
    float left = -width * 0.5f * static_cast<float>(column);
    float top = height * 0.5f * static_cast<float>(row);
    float shift = left - laidLeft;
    float scale = characterSize * 0.1f;
    _rect = Rect(left * scale, (top - height) * scale, width * scale, height * scale);
    _glyphs.clear();
    for (const GlyphQuad& quad : layout.glyphs) {
        const Rect& p = quad.position;
        _glyphs.push_back({Rect((p.x + shift) * scale, p.y * scale, p.width * scale, p.height * scale),
                           quad.uv, quad.texture});
    }
}

Bounds TextMesh::bounds() const {
    Rect r = rect();
    float rim = std::max(outlineWidth, 0.0f) * characterSize * 0.1f;
    const Matrix4x4& toWorld = transform().localToWorldMatrix();
    Bounds box(toWorld.MultiplyPoint3x4({r.xMin() - rim, r.yMin() - rim, 0}), Vector3::zero());
    box.Encapsulate(toWorld.MultiplyPoint3x4({r.xMax() + rim, r.yMin() - rim, 0}));
    box.Encapsulate(toWorld.MultiplyPoint3x4({r.xMin() - rim, r.yMax() + rim, 0}));
    box.Encapsulate(toWorld.MultiplyPoint3x4({r.xMax() + rim, r.yMax() + rim, 0}));
    return box;
}

void TextMesh::OnEnable() {
    detail::graphics().texts.Add(this);
}

void TextMesh::OnDisable() {
    detail::graphics().texts.Remove(this);
}

}  // namespace engine
