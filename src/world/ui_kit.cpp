#include "world/ui_kit.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/scene/assets.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game_utility/interface_utilily.h"
#include "meta/screens/rhomb_button.h"
#include "widgets/canvas.h"
#include "widgets/toggle.h"
#include "world/model_mesh.h"
#include "world/world.h"

namespace velmora::world::kit {

namespace {

using engine::Vector2;

/// Icons are rasterised at this many pixels a canvas unit: the frame is drawn at the reference size,
/// where a canvas unit is a pixel, and shown scaled in a window of another size.
constexpr float kRasterScale = 1;
/// The height the icon files are drawn for; borders are given in it.
constexpr float kSvgHeight = 96;
/// The button shape's slanted ends, and the card's chamfered corners, in the SVG's units.
constexpr float kRhombEnds = 48;
constexpr float kCardCorner = 32;
constexpr float kCardRaster = 96;          ///< cards slice one raster; only their corners keep its size
constexpr float kButtonDepth = 8;          ///< the darker edge under a button's face
constexpr float kButtonIconShare = 0.52f;  ///< of the face's height

// The assets folder of the boot being built (with its trailing slash).
std::string& AssetFolder() {
    static std::string folder;
    return folder;
}

engine::RectTransform& MakeRect(engine::Transform& parent, std::string name) {
    engine::Scene& scene = parent.object().scene();
    return static_cast<engine::RectTransform&>(
        scene.CreateObjectWith<engine::RectTransform>(std::move(name), &parent).transform());
}

void Apply(engine::RectTransform& rect, const Place& place) {
    rect.anchorMin(place.anchorMin);
    rect.anchorMax(place.anchorMax);
    rect.pivot(place.pivot);
    rect.sizeDelta(place.size);
    rect.anchoredPosition(place.position);
}

// A sprite of the button's shape for a face `height` units high: only its middle stretches.
const engine::Sprite& RhombSprite(float height) {
    return Icon("rhomb", height, kRhombEnds);
}

bool IsBright(engine::Color colour) {
    return colour.grayscale() > 0.55f;
}

}  // namespace

Place At(Vector2 anchor, Vector2 offset, Vector2 size) {
    return {anchor, anchor, anchor, offset, size};
}

Place Fill(float inset) {
    return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * inset, -2 * inset}};
}

Place Row(float anchorY, float y, float height, float inset) {
    return {{0, anchorY}, {1, anchorY}, {0.5f, 0.5f}, {0, y}, {-2 * inset, height}};
}

engine::RectTransform& MakeCanvas(World& world) {
    AssetFolder() = world.assets;
    engine::Scene& scene = world.scene;
    engine::SceneObject& root = scene.CreateObjectWith<engine::RectTransform>("Canvas");
    root.Add<engine::Canvas>();
    auto& scaler = root.Add<engine::CanvasScaler>();
    scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = kReference;
    scaler.matchWidthOrHeight = 1;  // always 1024 units high: the level bar's two stops need it
    root.Add<Morvane::MVNCanvas>();
    root.Add<InterfaceUtilily>();
    auto& rect = static_cast<engine::RectTransform&>(root.transform());
    world.canvas = rect;
    return rect;
}

engine::RectTransform& Rect(engine::Transform& parent, std::string name, Place place) {
    engine::RectTransform& rect = MakeRect(parent, std::move(name));
    Apply(rect, place);
    return rect;
}

engine::RectTransform& Group(engine::Transform& parent, std::string name) {
    return Rect(parent, std::move(name), Fill());
}

engine::Text& Label(engine::Transform& parent, std::string name, std::string text, Place place,
                    TextStyle style) {
    return TextOn(Rect(parent, std::move(name), place), std::move(text), style);
}

engine::Text& TextOn(engine::RectTransform& rect, std::string text, TextStyle style) {
    auto& label = rect.object().Add<engine::Text>();
    label.font(std::string(kDisplayFace));
    label.fontStyle(engine::FontStyle::Bold);
    label.fontSize(style.size);
    label.color = style.color;
    label.alignment(style.alignment);
    label.lineSpacing(style.lineSpacing);
    label.horizontalOverflow(style.wrap ? engine::Text::HorizontalWrapMode::Wrap
                                        : engine::Text::HorizontalWrapMode::Overflow);
    label.verticalOverflow(engine::Text::VerticalWrapMode::Overflow);
    label.resizeTextForBestFit(true);
    label.resizeTextMaxSize(style.size);
    label.resizeTextMinSize(std::min(style.size, Type::kLeast));
    label.raycastTarget = false;
    label.text(std::move(text));
    return label;
}

const engine::Sprite& Icon(std::string_view name, float height, float border) {
    int pixels = std::max(1, static_cast<int>(std::lround(height * kRasterScale)));
    std::string key = "icons/" + std::string(name) + "@" + std::to_string(pixels);
    if (auto* known = engine::Assets::Load<engine::Sprite>(key)) return *known;
    std::string path = AssetFolder() + "icons/" + std::string(name) + ".svg";
    float pixelsPerSvgUnit = static_cast<float>(pixels) / kSvgHeight;
    float slice = border * pixelsPerSvgUnit;
    // Wide enough for any icon's proportions; the loader keeps them and fits the height.
    std::unique_ptr<engine::Sprite> sprite =
        engine::Sprite::LoadSvg(path, pixels * 8, pixels, {slice, slice, slice, slice});
    if (!sprite) throw DataError(path + ": the icon is missing or cannot be read");
    sprite->pixelsPerUnit = 100 * kRasterScale;
    const engine::Sprite& made = *sprite;
    engine::Assets::Add(key, std::move(sprite));
    return made;
}

engine::Image& IconImage(engine::Transform& parent, std::string name, std::string_view icon, Place place,
                         engine::Color color) {
    engine::RectTransform& rect = Rect(parent, std::move(name), place);
    auto& image = rect.object().Add<engine::Image>();
    // The loader fits the height and keeps the icon's proportions, and the image fits the icon inside its
    // rect, so the height the rect shows is the most the icon is ever shown at.
    image.sprite(&Icon(icon, rect.rect().height));
    image.preserveAspect(true);
    image.color = color;
    image.raycastTarget = false;
    return image;
}

engine::Image& Card(engine::Transform& parent, std::string name, Place place, engine::Color color) {
    auto& image = Rect(parent, std::move(name), place).object().Add<engine::Image>();
    image.sprite(&Icon("card", kCardRaster, kCardCorner));
    image.type(engine::Image::Type::Sliced);
    image.color = color;
    return image;
}

engine::Image& Pill(engine::Transform& parent, std::string name, Place place, engine::Color color) {
    engine::RectTransform& rect = Rect(parent, std::move(name), place);
    auto& image = rect.object().Add<engine::Image>();
    // A pill stretched by its anchors takes its height from its parent: raster it at the height it shows.
    image.sprite(&RhombSprite(rect.rect().height));
    image.type(engine::Image::Type::Sliced);
    image.color = color;
    image.raycastTarget = false;
    return image;
}

engine::Image& Scrim(engine::Transform& parent, float height, engine::Color color) {
    auto& image = Rect(parent, "Scrim", Row(1, -height * 0.5f, height)).object().Add<engine::Image>();
    image.sprite(&Icon("scrim", kSvgHeight));
    image.color = color;
    image.raycastTarget = false;
    return image;
}

engine::Image& Shade(engine::Transform& parent, engine::Color color) {
    auto& image = Group(parent, "Shade").object().Add<engine::Image>();
    image.color = color;
    return image;
}

engine::Color InkOn(engine::Color face) {
    return IsBright(face) ? Palette::kInk : Palette::kWhite;
}

RhombButton& Button(engine::Transform& parent, std::string name, Place place, std::string_view icon,
                    std::string label, engine::Color face) {
    // The button's own image is the darker edge and catches the pointer; the face sits on it.
    engine::RectTransform& rect = Rect(parent, std::move(name), place);
    auto& edge = rect.object().Add<engine::Image>();
    edge.sprite(&RhombSprite(place.size.y));
    edge.type(engine::Image::Type::Sliced);
    edge.color = Palette::Depth(face);

    float faceHeight = place.size.y - kButtonDepth;
    engine::RectTransform& faceRect =
        Rect(rect, "Face", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, faceHeight}});
    auto& faceImage = faceRect.object().Add<engine::Image>();
    faceImage.sprite(&RhombSprite(faceHeight));
    faceImage.type(engine::Image::Type::Sliced);
    faceImage.color = face;
    faceImage.raycastTarget = false;

    engine::Color ink = InkOn(face);
    float iconSize = std::round(faceHeight * kButtonIconShare);
    // The slanted ends are not room for content: keep it within the straight middle.
    float ends = faceHeight * kRhombEnds / kSvgHeight * 0.5f;
    if (label.empty()) {
        IconImage(faceRect, "Icon", icon, At(Anchor::kCentre, {0, 0}, {iconSize, iconSize}), ink);
    } else {
        // The label stands in the middle of the face, the icon at its left end; the label keeps clear of
        // the icon on both sides, so that it stays centred.
        float inset = ends;
        if (!icon.empty()) {
            IconImage(faceRect, "Icon", icon, At(Anchor::kLeft, {ends, 0}, {iconSize, iconSize}), ink);
            inset += iconSize + kGap * 0.5f;
        }
        Label(faceRect, "Label", std::move(label), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * inset, 0}},
              {Type::kButton, ink});
    }
    return rect.object().Add<RhombButton>();
}

RhombButton& CloseButton(engine::Transform& parent, std::string name, Place place) {
    return Button(parent, std::move(name), place, "close", "", Palette::kDanger);
}

Place SwitchRow(float anchorY, float y, float inset) {
    // The pivot at the right edge puts the switch, drawn in its proportions about the pivot, at the end.
    return {{0, anchorY}, {1, anchorY}, {1, 0.5f}, {-inset, y}, {-2 * inset, kSwitchSize.y}};
}

Morvane::MVNToggle& Switch(engine::Transform& parent, std::string name, Place place, std::string_view icon,
                           std::string caption) {
    engine::RectTransform& row = Rect(parent, std::move(name), place);
    auto& track = row.object().Add<engine::Image>();
    track.preserveAspect(true);
    auto& toggle = row.object().Add<Morvane::MVNToggle>();
    toggle.m_initializeOnAwake = true;
    toggle.m_toggleOnClick = true;
    toggle.m_onSprite = &Icon("switch_on", place.size.y);
    toggle.m_offSprite = &Icon("switch_off", place.size.y);
    toggle.m_isOn = true;
    track.sprite(toggle.m_onSprite);

    float iconSize = place.size.y * 0.72f;
    IconImage(row, "Icon", icon, At(Anchor::kLeft, {0, 0}, {iconSize, iconSize}));
    Place text{
        {0, 0}, {1, 1}, {0, 0.5f}, {iconSize + kGap, 0}, {-(iconSize + kGap + kSwitchSize.x + kGap), 0}};
    Label(row, "Caption", std::move(caption), text,
          {Type::kBody, Palette::kWhite, engine::TextAnchor::MiddleLeft});
    return toggle;
}

}  // namespace velmora::world::kit
