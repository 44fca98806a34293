#pragma once
// The music, sound and haptics switches.

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Morvane {
class MVNToggle;  ///< an on/off switch that reports each change with the new state
}

namespace velmora {

class RhombButton;

/// Opened from the start menu and the game-over screen. Showing it sets the switches without writing
/// anything new, because a switch set from code reports only a change.
class SettingsUI : public engine::Component {
public:
    static constexpr std::string_view kMusicToggle = "panel/music_btn";
    static constexpr std::string_view kSoundToggle = "panel/sound_btn";
    static constexpr std::string_view kHapticToggle = "panel/haptic_btn";
    static constexpr std::string_view kCloseButton = "close_btn";

    engine::Ref<Morvane::MVNToggle> musicToggle;
    engine::Ref<Morvane::MVNToggle> soundToggle;
    engine::Ref<Morvane::MVNToggle> hapticToggle;
    engine::Ref<RhombButton> closeBtn;

    void Init();
    void Show();
    void Hide();
    void OnCloseClick();
    /// `on` is the switch's new state; off also silences the engine sounds at once (on waits for the
    /// next un-pause).
    void OnMusicToggle(bool on);
    void OnSoundToggle(bool on);
    void OnHapticToggle(bool on);
};

}  // namespace velmora
