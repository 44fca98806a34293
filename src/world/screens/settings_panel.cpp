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
constexpr float kCardHeight = 480;
constexpr float kRowsFromTop = -170;
constexpr float kRowStep = 92;
}  // namespace

SettingsUI& BuildSettingsPanel(engine::RectTransform& layer) {
    engine::RectTransform& root = Group(layer, "Settings");
    Shade(root);
    // The screen finds its switches in "panel" and its close button beside it, by name.
    engine::Image& card = Card(root, "panel", Row(0.5f, 0, kCardHeight, kMargin));
    engine::Transform& panel = card.transform();
    Label(panel, "Title", "SETTINGS", Row(1, -78, 80, kMargin + kIconButton), {Type::kTitle});
    Switch(panel, "music_btn", SwitchRow(1, kRowsFromTop, kMargin), "music", "MUSIC");
    Switch(panel, "sound_btn", SwitchRow(1, kRowsFromTop - kRowStep, kMargin), "sound", "SOUND");
    Switch(panel, "haptic_btn", SwitchRow(1, kRowsFromTop - 2 * kRowStep, kMargin), "vibration", "VIBRATION");
    Button(root, "close_btn",
           At(Anchor::kRight, {-kMargin - 12, kCardHeight * 0.5f - 74}, {kIconButton + 8, kIconButton - 8}),
           "close", "", Palette::kDanger);
    return root.object().Add<SettingsUI>();
}

}  // namespace velmora::world::screens
