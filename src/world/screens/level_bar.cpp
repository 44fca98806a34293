#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "meta/screens/level_progress_ui.h"
#include "world/screens/play_screens.h"
#include "world/ui_kit.h"

namespace velmora::world::screens {

using namespace kit;
using engine::Vector2;

namespace {

/// The bar's two stops are 790 apart on a 1024-unit canvas: the top one sits just under the screen's top
/// row (the icon buttons and the coin counter of the menus and the HUD), which leaves the bottom one this
/// low and the bar this high.
constexpr float kBarHeight = 92;
constexpr float kUnderTopRow = 13;
constexpr float kTopCentre = kReference.y - (kMargin + kIconButton + kUnderTopRow) - kBarHeight / 2;
/// The fraction of the canvas's height the bar's positions count from.
constexpr float kAnchorY = (kTopCentre - LevelProgressUI::kTopY) / kReference.y;
static_assert(kTopCentre - (LevelProgressUI::kTopY - LevelProgressUI::kBottomY) - kBarHeight / 2 >= kGap,
              "the bottom stop keeps the bar on the screen");
constexpr float kStageWidth = 76;
constexpr float kBox = 40;
constexpr float kTrackHeight = 22;
constexpr float kCaptionHeight = 32;
constexpr float kPad = 8;

// A slider that only shows a value: the player cannot drag it.
engine::Slider& ShowingSlider(engine::RectTransform& at, engine::RectTransform& area, engine::Color color) {
    auto& slider = at.object().Add<engine::Slider>();
    slider.interactable(false);
    auto& fill = Rect(area, "Fill", Fill()).object().Add<engine::Image>();
    fill.sprite(&Icon("rhomb", kTrackHeight, 48));
    fill.type(engine::Image::Type::Sliced);
    fill.color = color;
    fill.raycastTarget = false;
    slider.fillRect = static_cast<engine::RectTransform&>(fill.transform());
    slider.value(0);
    return slider;
}

engine::Text& NumberBox(engine::RectTransform& track, std::string name, Vector2 anchor, engine::Color face) {
    engine::Image& box = Pill(track, name, At(anchor, {0, 0}, {kBox + 12, kBox}), face);
    return Label(box.transform(), "Number", "", Fill(6), {Type::kBody, InkOn(face)});
}

}  // namespace

LevelProgressUI& BuildLevelBar(engine::RectTransform& layer) {
    Place place = Row(kAnchorY, LevelProgressUI::kBottomY, kBarHeight, kMargin);
    engine::RectTransform& bar = Rect(layer, "LevelBar", place);
    auto& ui = bar.object().Add<LevelProgressUI>();
    SeeThroughOverFlight(bar);
    ui.sliderSpeed = engine::AnimationCurve::Linear(0, 0.35f, 1, 2.5f);
    Card(bar, "Backing", Fill(), Palette::kPill).raycastTarget = false;

    // The stage on the left, as a badge: "STAGE", a blank line and the number.
    engine::Image& stage = Card(
        bar, "Stage", At(Anchor::kLeft, {kPad, 0}, {kStageWidth, kBarHeight - 2 * kPad}), Palette::kCard);
    stage.raycastTarget = false;
    ui.stageLabel =
        Label(stage.transform(), "Caption", "", Fill(8),
              {Type::kCaption, Palette::kPrimary, engine::TextAnchor::MiddleCenter, false, 0.72f});

    // Beside it the level and the aircraft count above the progress track.
    float left = kPad + kStageWidth + kPad;
    engine::RectTransform& body =
        Rect(bar, "Body", {{0, 0}, {1, 1}, {0, 0.5f}, {left, 0}, {-(left + kPad), -2 * kPad}});
    ui.levelLabel = Label(body, "Level", "", {{0, 1}, {1, 1}, {0, 1}, {0, 0}, {-120, kCaptionHeight}},
                          {Type::kBody, Palette::kWhite, engine::TextAnchor::MiddleLeft});
    engine::RectTransform& count =
        Rect(body, "Aircraft", At(Anchor::kTopRight, {0, 0}, {112, kCaptionHeight}));
    IconImage(count, "Icon", "aircraft", At(Anchor::kLeft, {0, 0}, {34, 34}), Palette::kWhite);
    ui.aircraftLabel = Label(count, "Count", "", {{0, 0}, {1, 1}, {0, 0.5f}, {42, 0}, {-42, 0}},
                             {Type::kBody, Palette::kWhite, engine::TextAnchor::MiddleLeft});

    engine::RectTransform& progress = Rect(body, "Progress", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, kBox}});
    float trackInset = kBox + 12 + kGap * 0.5f;
    engine::Image& track =
        Pill(progress, "Track", {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-2 * trackInset, kTrackHeight}},
             Palette::kQuiet);
    auto& area = static_cast<engine::RectTransform&>(track.transform());
    engine::RectTransform& maxArea = Rect(area, "Best", Fill());
    ui.maxProgressSlider = ShowingSlider(maxArea, maxArea, Palette::kWhite.WithAlpha(0.35f));
    ui.currentProgressSlider = ShowingSlider(bar, area, Palette::kPrimary);
    ui.currentLevelBoxLabel = NumberBox(progress, "Current", Anchor::kLeft, Palette::kPrimary);
    ui.targetLevelBoxLabel = NumberBox(progress, "Target", Anchor::kRight, Palette::kWhite);
    return ui;
}

}  // namespace velmora::world::screens
