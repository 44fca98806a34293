#pragma once
// The few builders every screen layout is written with, so that a layout reads like the screen, top to
// bottom: the canvas, rectangles placed against their parent, labels in the display face, icons, rhombus
// buttons, switches, cards and the shade behind a panel; with the palette, the type sizes and the spacing
// they all share.
//
// Layouts are written for a canvas of 576 x 1024 units. The canvas scales with the screen's height, so it is
// always 1024 units high and between about 440 (a tall phone) and 770 (a tablet) units wide: anchor to the
// edges rather than placing by the width.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/color.h"
#include "engine/base/vector2.h"
#include "engine/graphics/font.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace Morvane {
class MVNToggle;
}

namespace velmora {
class RhombButton;
}

namespace velmora::world {

struct World;

namespace kit {

inline constexpr engine::Vector2 kReference{576, 1024};  ///< the size layouts are written for
inline constexpr float kMargin = 24;  ///< between the screen's edges and what is on it, and between blocks
inline constexpr float kGap = 16;     ///< between the parts of one block
inline constexpr float kTouch = 64;   ///< the least side of anything a finger taps

/// The display face of every text: one heavy family. Glyphs it lacks (CJK) come from Noto Sans CJK in the
/// same weight.
inline constexpr std::string_view kDisplayFace = "Lato Black";

/// Type sizes, in canvas units. Labels shrink below theirs to fit their box, never grow past it.
namespace Type {
inline constexpr int kHuge = 180;    ///< countdown digits
inline constexpr int kTitle = 60;    ///< a panel's title, the banner
inline constexpr int kHeading = 44;  ///< goals, big numbers
inline constexpr int kButton = 34;   ///< button labels
inline constexpr int kBody = 28;     ///< rows, captions under a title
inline constexpr int kCaption = 22;  ///< small captions
inline constexpr int kLeast = 12;    ///< the smallest a label shrinks to
}  // namespace Type

/// 0xRRGGBB as a colour.
constexpr engine::Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

/// The interface's colours: a deep navy for cards and ink, white glyphs, and one bright colour a role.
namespace Palette {
inline constexpr engine::Color kWhite = Hex(0xFFFFFF);
inline constexpr engine::Color kInk = Hex(0x1B2340);           ///< dark text on bright faces
inline constexpr engine::Color kCard = Hex(0x1F2A4D);          ///< panels and cards
inline constexpr engine::Color kPill = Hex(0x1B2340, 0.72f);   ///< small backings of HUD readouts
inline constexpr engine::Color kShade = Hex(0x0B1022, 0.62f);  ///< the dim behind a panel
inline constexpr engine::Color kMuted = Hex(0xA9B4D6);         ///< secondary text on cards
inline constexpr engine::Color kPrimary = Hex(0xFFC53D);       ///< the main action: play, resume
inline constexpr engine::Color kGo = Hex(0x38D27F);            ///< rewards, videos, "on"
inline constexpr engine::Color kAction = Hex(0x3E9BFF);        ///< secondary actions
inline constexpr engine::Color kDanger = Hex(0xFF5B5B);        ///< close, lives
inline constexpr engine::Color kIce = Hex(0x7FE3FF);           ///< the freeze
inline constexpr engine::Color kQuiet = Hex(0x55618C);         ///< disabled, empty, "off"
/// The darker edge under a button face of `face`'s colour.
constexpr engine::Color Depth(engine::Color face) {
    return {face.r * 0.62f, face.g * 0.62f, face.b * 0.7f, face.a};
}
}  // namespace Palette

/// Points of a rectangle, as fractions of it from the lower left.
namespace Anchor {
inline constexpr engine::Vector2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr engine::Vector2 kLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr engine::Vector2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace Anchor

/// Where a rectangle sits in its parent.
struct Place {
    engine::Vector2 anchorMin{0.5f, 0.5f};
    engine::Vector2 anchorMax{0.5f, 0.5f};
    engine::Vector2 pivot{0.5f, 0.5f};
    engine::Vector2 position;
    engine::Vector2 size{100, 100};
};
/// `size` big, with its own `anchor` point `offset` from the same point of the parent: At(kTopLeft,
/// {24, -24}, ...) stands 24 in from the parent's upper left corner.
Place At(engine::Vector2 anchor, engine::Vector2 offset, engine::Vector2 size);
/// Covers the parent, `inset` in from each side.
Place Fill(float inset = 0);
/// Spans the parent's width less `inset` on each side, `height` high, its centre `y` from the parent's
/// point at the fraction `anchorY` of its height.
Place Row(float anchorY, float y, float height, float inset = 0);

/// The root of the interface: a canvas scaled to the screen's height for a 576 x 1024 reference, the
/// widget framework's root on it, and the asset folder the icons come from. Sets world.canvas.
engine::RectTransform& MakeCanvas(World& world);

/// An empty rectangle.
engine::RectTransform& Rect(engine::Transform& parent, std::string name, Place place);
/// A rectangle covering its parent; it catches no pointers.
engine::RectTransform& Group(engine::Transform& parent, std::string name);

struct TextStyle {
    int size = Type::kBody;
    engine::Color color = Palette::kWhite;
    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter;
    bool wrap = false;  ///< break into lines before shrinking
    float lineSpacing = 1;
};
/// A text in the display face that shrinks to fit its box. `text` is the English source: localisation
/// translates it at start-up (so make it while its object is active), or code writes it later.
engine::Text& Label(engine::Transform& parent, std::string name, std::string text, Place place,
                    TextStyle style = {});

/// The same text on an object that has its rectangle already, for a text sharing its object with a graphic
/// drawn under it.
engine::Text& TextOn(engine::RectTransform& rect, std::string text, TextStyle style = {});

/// `assets/icons/<name>.svg` rasterised for `height` canvas units (a pixel each at the reference size),
/// made once a boot. Throws DataError when the file is missing or unreadable. `border` (in the SVG's own
/// 96-unit height) nine-slices it.
const engine::Sprite& Icon(std::string_view name, float height, float border = 0);
/// An icon image keeping its proportions in its rectangle, tinted `color`; it catches no pointers.
engine::Image& IconImage(engine::Transform& parent, std::string name, std::string_view icon, Place place,
                         engine::Color color = Palette::kWhite);
/// A card: the chamfered panel shape, nine-sliced to any size.
engine::Image& Card(engine::Transform& parent, std::string name, Place place,
                    engine::Color color = Palette::kCard);
/// A pill-shaped backing for a HUD readout (a slanted bar, the buttons' shape).
engine::Image& Pill(engine::Transform& parent, std::string name, Place place,
                    engine::Color color = Palette::kPill);
/// A shade over the top of its parent, `height` high, fading out downwards: texts over the field read on it.
engine::Image& Scrim(engine::Transform& parent, float height, engine::Color color = Palette::kShade);
/// The dim behind a panel, covering the screen and catching every pointer so nothing below is tapped.
engine::Image& Shade(engine::Transform& parent, engine::Color color = Palette::kShade);

/// A rhombus button: a slanted face of `face`'s colour over its darker edge, with an icon, a label, or
/// the icon left of the label. An empty `icon` or `label` leaves it out. Text and icon are kInk on the
/// bright faces and white on the dark ones.
RhombButton& Button(engine::Transform& parent, std::string name, Place place, std::string_view icon,
                    std::string label, engine::Color face = Palette::kPrimary);
inline constexpr float kButtonHeight = 96;  ///< a panel's main buttons
inline constexpr float kIconButton = 88;    ///< the square-ish icon buttons (pause, close)
/// A panel's close button: the red rhombus with a cross, in its card's top right corner.
RhombButton& CloseButton(engine::Transform& parent, std::string name, Place place);
inline constexpr engine::Vector2 kCloseSize{84, 72};
inline constexpr float kCloseInset = 16;  ///< from the card's top and right edges
/// The top of the screen's second row, under the top row's icon buttons and the coin counter: where the
/// lives and the fight's timer stand during a run.
inline constexpr float kSecondRowTop = -(kMargin + kIconButton + 12);
inline constexpr float kSecondRowHeight = 60;

/// A switch row: the caption's icon and text at the left, the slanted switch at the right, its knob showing
/// the state. The whole row is the toggle's object, so the row hides with it and a press anywhere on it
/// flips the switch. Place it with SwitchRow.
Morvane::MVNToggle& Switch(engine::Transform& parent, std::string name, Place place, std::string_view icon,
                           std::string caption);
/// A switch row spanning the parent's width less `inset` a side, its centre `y` from the parent's point at
/// the fraction `anchorY` of its height.
Place SwitchRow(float anchorY, float y, float inset);
inline constexpr engine::Vector2 kSwitchSize{112, 64};

/// The text colour that reads on a face of `face`'s colour.
engine::Color InkOn(engine::Color face);

}  // namespace kit
}  // namespace velmora::world
