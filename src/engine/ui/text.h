#pragma once
// A text drawn in its rectangle: a family found by name, a size in canvas units, alignment, wrapping and
// truncation, best fit, line spacing. Glyphs are rendered at the canvas's pixel scale, so the text stays
// crisp however the canvas is scaled.

#include <cstddef>
#include <string>

#include "engine/graphics/font.h"
#include "engine/ui/graphic.h"

namespace engine {

class Text : public Graphic {
public:
    /// Code points every text has room for from its first layout, in its layout and its mesh: a counter
    /// that gains a digit in play allocates nothing.
    static constexpr std::size_t kShortText = 8;

    enum class HorizontalWrapMode { Wrap, Overflow };
    enum class VerticalWrapMode { Truncate, Overflow };

    Text();

    const std::string& text() const { return _text; }
    void text(std::string value);
    /// The font family's name, as Fontconfig knows it.
    const std::string& font() const { return _settings.family; }
    void font(std::string family);
    int fontSize() const { return _fontSize; }
    void fontSize(int value) { Set(_fontSize, value); }
    FontStyle fontStyle() const { return _settings.style; }
    void fontStyle(FontStyle value) { Set(_settings.style, value); }
    TextAnchor alignment() const { return _settings.alignment; }
    void alignment(TextAnchor value) { Set(_settings.alignment, value); }
    HorizontalWrapMode horizontalOverflow() const { return _horizontal; }
    void horizontalOverflow(HorizontalWrapMode value) { Set(_horizontal, value); }
    VerticalWrapMode verticalOverflow() const { return _vertical; }
    void verticalOverflow(VerticalWrapMode value) { Set(_vertical, value); }
    bool resizeTextForBestFit() const { return _settings.bestFit; }
    void resizeTextForBestFit(bool value) { Set(_settings.bestFit, value); }
    int resizeTextMinSize() const { return _settings.minSize; }
    void resizeTextMinSize(int value) { Set(_settings.minSize, value); }
    int resizeTextMaxSize() const { return _settings.maxSize; }
    void resizeTextMaxSize(int value) { Set(_settings.maxSize, value); }
    float lineSpacing() const { return _settings.lineSpacing; }
    void lineSpacing(float value) { Set(_settings.lineSpacing, value); }

    /// The text as set in the current rectangle, in rectangle coordinates shifted so that the rectangle's
    /// lower left is the origin of the layout's box.
    const TextLayout& layout();
    /// The size drawn after best fit.
    int cachedFontSize() { return layout().size; }
    /// The width and height the text needs unwrapped and untruncated.
    float preferredWidth() const;
    float preferredHeight() const;

protected:
    void Populate(UIMesh& mesh, float pixelsPerUnit) override;

private:
    TextSettings Settings(float pixelsPerUnit) const;
    float PixelScale() const;

    std::string _text;
    int _fontSize = 14;
    HorizontalWrapMode _horizontal = HorizontalWrapMode::Wrap;
    VerticalWrapMode _vertical = VerticalWrapMode::Truncate;
    TextSettings _settings;
    TextLayout _layout;
    bool _layoutValid = false;
    TextSettings _layoutSettings;
};

}  // namespace engine
