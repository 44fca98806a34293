#include "meta/screens/countdown_panel.h"

#include <string>

#include "core/effects/audio_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

namespace velmora {

void CountdownPanel::Hide() {
    object().SetActive(false);
}

void CountdownPanel::OnMusicToggle(bool on) {
    AudioManager::ToggleMusic(on);
}

void CountdownPanel::OnSoundToggle(bool on) {
    AudioManager::ToggleEffects(on);
}

void CountdownPanel::RestartCountDown() {
    StopRoutine(countDownRoutine);
    count = kCountFrom;
    countDownRoutine = StartRoutine(CountDown());
}

engine::Routine CountdownPanel::CountDown() {
    // Real time, so that it runs while the game stands still; "0" is written as it ends and never seen.
    while (count >= 0) {
        co_await engine::RealSeconds(kCountStep);
        countDownText->text(std::to_string(count));
        --count;
    }
    CountDownEnded();
}

}  // namespace velmora
