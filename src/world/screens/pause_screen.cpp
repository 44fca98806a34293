/*
 * Lays out the pause screen as one group under the given layer: a shade, a centred card, then the
 * title, two switches, two buttons and an empty count label. The controls and the label are stored
 * in the group's PauseUI, which the caller gets back.
 */
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "meta/screens/pause_ui.h"
#include "meta/screens/rhomb_button.h"
#include "widgets/toggle.h"
#include "world/screens/play_screens.h"
#include "world/ui_kit.h"

namespace velmora::world::screens {

using namespace kit;

namespace {
constexpr float kCardHeight = 600;
// The rows hang from the screen, not from the card, so they must count the card's margin
// themselves.
constexpr float kInset = 2 * kMargin;  ///< the card's margin and its own padding
}  // namespace

PauseUI& BuildPauseScreen(engine::RectTransform& layer) {
    engine::RectTransform& root = Group(layer, "Pause");
    auto& pause = root.object().Add<PauseUI>();
    Shade(root);
    Card(root, "Card", Row(0.5f, 0, kCardHeight, kMargin));
    Label(root, "Title", "PAUSED", Row(0.5f, 224, 80, kInset), {Type::kTitle});
    // The switches are the screen's own children: it finds them by name.
    pause.musicToggle =
        Switch(root, PauseUI::kMusicToggle.data(), SwitchRow(0.5f, 114, kInset), "music", "MUSIC");
    pause.soundToggle =
        Switch(root, PauseUI::kSoundToggle.data(), SwitchRow(0.5f, 30, kInset), "sound", "SOUND");
    pause.continueBtn =
        Button(root, "Resume", Row(0.5f, -86, kButtonHeight, kInset), "play", "RESUME", Palette::kPrimary);
    pause.retryBtn =
        Button(root, "Restart", Row(0.5f, -204, kButtonHeight, kInset), "retry", "RESTART", Palette::kAction);
    // This band runs from 80 down to -160, across the Resume button's centre at -86.
    pause.countDownText =
        Label(root, "Count", "", Row(0.5f, -40, 240, kInset), {Type::kHuge, Palette::kPrimary});
    return pause;
}

}  // namespace velmora::world::screens
