/*
 * Runs the pause screen from opening to resume or retry. Init comes before Show, since it finds
 * the two switches that Show sets from AudioManager's state. OnContinue swaps the controls for the
 * countdown, and `unPause` is invoked only in CountDownEnded; OnRetry invokes it at once, without
 * a countdown.
 */
#include "meta/screens/pause_ui.h"

#include "core/effects/audio_manager.h"
#include "core/game_manager.h"
#include "core/run/mission_controller.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "meta/screens/child_component.h"
#include "meta/screens/game_play_ui.h"
#include "meta/screens/rhomb_button.h"
#include "meta/screens/ui_manager.h"
#include "widgets/toggle.h"

namespace velmora {

void PauseUI::Init() {
    Hide();
    countDownText->object().SetActive(false);
    continueBtn->AddListener(this, &PauseUI::OnContinue);
    retryBtn->AddListener(this, &PauseUI::OnRetry);
    count = kCountFrom;
    musicToggle = ChildComponent<Morvane::MVNToggle>(transform(), kMusicToggle);
    soundToggle = ChildComponent<Morvane::MVNToggle>(transform(), kSoundToggle);
    if (musicToggle) musicToggle->onToggleChange().AddListener(this, &PauseUI::OnMusicToggle);
    if (soundToggle) soundToggle->onToggleChange().AddListener(this, &PauseUI::OnSoundToggle);
}

void PauseUI::Show() {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&transform())) rect->anchoredPosition({0, 0});
    musicToggle->isOn(AudioManager::IsMusicOn());
    soundToggle->isOn(AudioManager::IsEffectsOn());
    countDownText->text("");
    countDownText->object().SetActive(false);
    // OnContinue leaves the controls inactive and nothing on the way to closing brings them back,
    // so each opening has to switch them on again.
    continueBtn->object().SetActive(true);
    retryBtn->object().SetActive(true);
    musicToggle->object().SetActive(true);
    soundToggle->object().SetActive(true);
    object().SetActive(true);
}

void PauseUI::OnContinue() {
    countDownText->object().SetActive(true);
    // With the controls gone, neither a retry nor a second continue can be tapped during the
    // countdown.
    continueBtn->object().SetActive(false);
    retryBtn->object().SetActive(false);
    musicToggle->object().SetActive(false);
    soundToggle->object().SetActive(false);
    StartCountDown();
}

void PauseUI::StartCountDown() {
    RestartCountDown();
}

void PauseUI::OnRetry() {
    // Retry bypasses CountDownEnded, so it has to invoke `unPause` itself; otherwise the listeners
    // would not hear that the pause is over.
    unPause.Invoke();
    MissionController::Instance()->AbortMission();
    GameManager::Retry();
    UIManager::GamePlayUI()->Hide();
    Hide();
}

void PauseUI::CountDownEnded() {
    unPause.Invoke();
    Hide();
}

}  // namespace velmora
