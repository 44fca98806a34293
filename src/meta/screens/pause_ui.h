#pragma once
// The pause screen.

#include <string_view>

#include "engine/scene/ref.h"
#include "meta/screens/countdown_panel.h"

namespace Morvane {
class MVNToggle;  ///< an on/off switch that reports each change with the new state
}

namespace velmora {

class RhombButton;

/// Shown while the game is paused (GameManager pauses; this screen never does). Continue resumes after the
/// countdown through unPause; retry abandons the run and returns to the start menu.
class PauseUI : public CountdownPanel {
public:
    static constexpr std::string_view kMusicToggle = "music_btn";
    static constexpr std::string_view kSoundToggle = "sound_btn";

    engine::Ref<RhombButton> continueBtn;
    engine::Ref<RhombButton> retryBtn;
    engine::Ref<Morvane::MVNToggle> musicToggle;
    engine::Ref<Morvane::MVNToggle> soundToggle;

    /// Hides the panel, binds the buttons, finds and listens to the switches.
    void Init();
    /// At (0, 0) with the buttons and the switches as the save has them.
    void Show();
    /// Also the back key and the quit dialog's "no" while the panel is active.
    void OnContinue();
    void StartCountDown();
    void OnRetry();

protected:
    void CountDownEnded() override;  ///< unPause, then hide
};

}  // namespace velmora
