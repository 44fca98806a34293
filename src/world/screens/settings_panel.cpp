#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "meta/screens/rhomb_button.h"
#include "meta/screens/settings_ui.h"
#include "widgets/toggle.h"
#include "world/screens/play_screens.h"
#include "world/ui_kit.h"

namespace velmora::world::screens {

using namespace kit;

namespace {
// Top to bottom: the title on one line with the close button, the three switch rows, and under the last a
// margin like the space between the rows.
constexpr float kTitleY = -(kCloseInset + kCloseSize.y / 2);  ///< from the card's top
constexpr float kTitleHeight = 72;
constexpr float kRowStep = 92;
constexpr float kRowsFromTop = kTitleY - kTitleHeight / 2 - kGap - kSwitchSize.y / 2;
constexpr float kUnderRows = 32;
constexpr float kCardHeight = -(kRowsFromTop - 2 * kRowStep) + kSwitchSize.y / 2 + kUnderRows;
}  // namespace

SettingsUI& BuildSettingsPanel(engine::RectTransform& layer) {
    engine::RectTransform& root = Group(layer, "Settings");
    Shade(root);
    // The screen finds its switches in "panel" and its close button beside it, by name.
    engine::Image& card = Card(root, "panel", Row(0.5f, 0, kCardHeight, kMargin));
    engine::Transform& panel = card.transform();
    // The title from the left, up to the close button at the right.
    float titleRight = kCloseInset + kCloseSize.x + kGap;
    Label(panel, "Title", "SETTINGS",
          {{0, 1}, {1, 1}, {0, 0.5f}, {kMargin, kTitleY}, {-(kMargin + titleRight), kTitleHeight}},
          {Type::kTitle, Palette::kWhite, engine::TextAnchor::MiddleLeft});
    Switch(panel, "music_btn", SwitchRow(1, kRowsFromTop, kMargin), "music", "MUSIC");
    Switch(panel, "sound_btn", SwitchRow(1, kRowsFromTop - kRowStep, kMargin), "sound", "SOUND");
    Switch(panel, "haptic_btn", SwitchRow(1, kRowsFromTop - 2 * kRowStep, kMargin), "vibration", "VIBRATION");
    engine::Vector2 corner{-kMargin - kCloseInset, kCardHeight * 0.5f - kCloseInset};
    CloseButton(root, "close_btn",
                At(Anchor::kRight, {corner.x, corner.y - kCloseSize.y * 0.5f}, kCloseSize));
    return root.object().Add<SettingsUI>();
}

}  // namespace velmora::world::screens
