/*
 * Runs the continue offer from Show to one of two endings. Declining goes through OnClose, which
 * fails the run; a paid video goes through StartCountDown, whose inherited countdown ends in
 * CountDownEnded and returns the craft. `_paid` separates the two: StartCountDown sets it and Show
 * clears it for the next offer. OnContinue only requests the video, so the offer stays up until
 * StartCountDown is called.
 */
#include "meta/screens/continue_ui.h"

#include <cmath>

#include "core/flight/player.h"
#include "core/game_manager.h"
#include "core/run/mission_controller.h"
#include "engine/base/mathf.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "meta/screens/life_bar.h"
#include "meta/screens/rhomb_button.h"
#include "meta/screens/ui_manager.h"
#include "meta/services/ad_manager.h"

namespace velmora {

void ContinueUI::Init() {
    Hide();
    countDownText->object().SetActive(false);
    continueBtn->AddListener(this, &ContinueUI::OnContinue);
    closeBtn->AddListener(this, &ContinueUI::OnClose);
    count = kCountFrom;
}

// Brings back what StartCountDown hid, so the panel can be offered again.
void ContinueUI::Show() {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&transform())) rect->anchoredPosition({0, 0});
    _paid = false;
    countDownText->text("");
    countDownText->object().SetActive(false);
    continueBtn->object().SetActive(true);
    closeBtn->object().SetActive(true);
    parent->object().SetActive(true);
    object().SetActive(true);
}

void ContinueUI::OnContinue() {
    AdManager::Instance()->PlayVideoWithBackup("continue_by_video", true);
}

void ContinueUI::StartCountDown() {
    StopRoutine(countDownRoutine);
    _paid = true;
    parent->object().SetActive(false);
    countDownText->object().SetActive(true);
    continueBtn->object().SetActive(false);
    closeBtn->object().SetActive(false);
    // The lives come back at once, while the craft waits for CountDownEnded.
    UIManager::Instance()->LifeBar()->lives(LifeBar::kStartLives);
    RestartCountDown();
}

void ContinueUI::OnClose() {
    if (_paid) return;
    unPause.Invoke();
    if (MissionController* run = MissionController::Instance()) run->FailMission();
    Hide();
}

engine::Routine ContinueUI::AutoDispose() {
    for (int step = 0; step < kAutoDisposeSteps; ++step) co_await engine::RealSeconds(1);
    continueBtn->object().SetActive(false);
    unPause.Invoke();
    Hide();
    if (MissionController* run = MissionController::Instance()) run->FailMission();
}

void ContinueUI::Update() {
    // Lerp closes a share of the gap and usually does not land on the target, so within 0.01
    // counts as arrived and the target flips between 0 and 1. At 60 frames a second a step covers
    // 20/60, a third of the gap: from 0 the timer goes to 0.33 and the scale to 0.967.
    if (std::fabs(buttonAnimTimer - buttonAnimTarget) > 0.01f) {
        buttonAnimTimer =
            engine::Mathf::Lerp(buttonAnimTimer, buttonAnimTarget, kPulseRate * engine::Time::deltaTime());
        float scale = 1 - kPulseDepth * buttonAnimTimer;
        continueBtn->transform().localScale({scale, scale, scale});
    } else {
        buttonAnimTarget = buttonAnimTarget == 1 ? 0 : 1;
    }
}

void ContinueUI::CountDownEnded() {
    // The grace after a lost life counts from the craft's return, not from the crash that opened the offer:
    // the aircraft that were about to collide then come back about to collide.
    if (LifeBar* lives = UIManager::Instance()->LifeBar())
        lives->lastLoss = static_cast<float>(engine::Time::time());
    if (Player* player = GameManager::Player()) player->object().SetActive(true);
    if (MissionController* run = MissionController::Instance()) run->EnableHostages(true);
    Hide();
}

}  // namespace velmora
