#include "core/tutorial/tutorial_manager.h"

#include <cmath>

#include "core/effects/effect_manager.h"
#include "core/flight/aircraft.h"
#include "core/flight/aircraft_manager.h"
#include "core/flight/player.h"
#include "core/game_manager.h"
#include "core/run/mission_controller.h"
#include "core/save/game_save.h"
#include "core/save/save_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "meta/coins/coin_animator.h"
#include "meta/localisation/local.h"
#include "meta/screens/game_play_ui.h"
#include "meta/screens/infinity_hand.h"
#include "meta/screens/tutorial_ui.h"
#include "meta/screens/ui_manager.h"
#include "meta/services/local_notification.h"
#include "meta/services/remote_variables.h"

namespace velmora {

namespace {

bool PlayerTouches() {
    return engine::Input::touchCount() > 0 || engine::Input::GetMouseButton(0);
}

void Goal(std::string text) {
    if (TutorialUI* ui = UIManager::TutorialUI()) {
        if (ui->goalLabel) ui->goalLabel->text(std::move(text));
        ui->targetGoalLabelAlpha = 1;
    }
}

void ShowTutorialLabel(bool show) {
    if (TutorialUI* ui = UIManager::TutorialUI()) ui->SetShowTutorialLabel(show);
}

void RunController(bool on) {
    if (MissionController* mission = MissionController::Instance()) mission->enabled(on);
}

void StartLevelOperation() {
    MissionController* mission = MissionController::Instance();
    if (!mission) return;
    mission->StartNewOperation(mission->Level(), false);
    mission->enabled(true);
}

}  // namespace

void TutorialManager::Awake() {
    static bool registered = (engine::Loop::AtShutdown([] { s_inProgress = false; }), true);
    (void)registered;
    s_inProgress = false;
    aSource = engine::Ref<engine::AudioSource>(GetComponent<engine::AudioSource>());
}

void TutorialManager::StartTutorial() {
    routine = StartRoutine(TutorialRoutine());
}

void TutorialManager::OnRunEnded() {
    // A run that ends before the last landing (lost, or left from the pause screen) takes the tutorial with
    // it: the game-over screen or the start menu follows, the overlay goes, and the next run is a normal
    // one. The save still says the tutorial was not seen, so the next launch starts it again.
    StopRoutine(routine);
    StopListening();
    s_inProgress = false;
    if (TutorialUI* ui = UIManager::TutorialUI()) {
        if (ui->goalLabel) ui->goalLabel->text("");
        ui->targetGoalLabelAlpha = 0;
        ui->Hide();
    }
}

void TutorialManager::StopListening() {
    Aircraft::OnAircraftRotatedBy.RemoveListener(this, &TutorialManager::OnAircraftRotated);
    AircraftManager::OnHostageLanded.RemoveListener(this, &TutorialManager::OnHostageLanded);
    if (MissionController* mission = MissionController::Instance())
        mission->onMissionFailed.RemoveListener(this, &TutorialManager::OnRunEnded);
}

void TutorialManager::EndTutorialTap() {
    if (TutorialUI* ui = UIManager::TutorialUI()) ui->Hide();
    GameManager::FinishedTutorial();
}

void TutorialManager::OnAircraftRotated(float amount) {
    if (std::fabs(amount) <= kTurnThreshold) {
        currentRotationStreak = 0;
        return;
    }
    const bool sameWay = currentRotationStreak == 0 || (currentRotationStreak > 0) == (amount > 0);
    currentRotationStreak = sameWay ? currentRotationStreak + amount : 0;
}

void TutorialManager::OnHostageLanded(Hostage& /*h*/) {
    ++landedHostages;
    GameManager::HaptickHeavy();
}

engine::Routine TutorialManager::WaitForPlayerInput() {
    co_await engine::Until([] { return PlayerTouches(); });
    GameManager::HaptickHeavy();
    if (Player* player = GameManager::Player()) player->Prepare(true);
    if (InfinityHand* hand = UIManager::InfinityHand()) hand->Leave(3);
}

engine::Routine TutorialManager::TutorialRoutine() {
    // 1. Drag to move: the craft shows but waits for the first touch.
    s_inProgress = true;
    Aircraft::OnAircraftRotatedBy.AddListener(this, &TutorialManager::OnAircraftRotated);
    if (MissionController* mission = MissionController::Instance())
        mission->onMissionFailed.AddListener(this, &TutorialManager::OnRunEnded);
    if (TutorialUI* ui = UIManager::TutorialUI()) ui->SetInitialState();
    currentRotationStreak = 0;
    landedHostages = 0;
    Player* player = GameManager::Player();
    if (player) {
        player->Prepare(false);
        player->ExpandAppear();
    }
    if (InfinityHand* hand = UIManager::InfinityHand()) hand->Appear(0);
    Goal(Local::Localize("DRAG & MOVE"));
    // Only a touch starts it: the back key closes what is on top, and here nothing is.
    co_await engine::Until([] { return PlayerTouches(); });

    // 2. The craft may move.
    GameManager::HaptickHeavy();
    if (player) player->Prepare(true);
    if (InfinityHand* hand = UIManager::InfinityHand()) hand->Leave(3);
    co_await engine::Seconds(1);

    // 3. Tag and land one aircraft, unless an earlier run of the tutorial already completed that level.
    Aircraft::OnAircraftRotatedBy.RemoveListener(this, &TutorialManager::OnAircraftRotated);
    AircraftManager::OnHostageLanded.AddListener(this, &TutorialManager::OnHostageLanded);
    if (SaveManager::LoadedSave().levelIndex <= 0) {
        ShowTutorialLabel(false);
        Goal(Local::Localize("MOVE") + " . " + Local::Localize("TAG") + " . " + Local::Localize("LAND"));
        StartLevelOperation();
        co_await engine::Until([this] { return landedHostages > 0; });

        // 4. A breath before the next goal.
        RunController(false);
        ShowTutorialLabel(false);
        Goal("");
        co_await engine::Seconds(2);
    } else {
        landedHostages = 1;
        ShowTutorialLabel(false);
        Goal("");
    }

    // 5. Two more.
    StartLevelOperation();
    Goal(Local::Localize("MOVE & TAG 2 AIRCRAFTS"));
    co_await engine::Until([this] { return landedHostages >= kLandingsToFinish; });

    // 6. Done: the save remembers it before the celebration.
    if (GamePlayUI* hud = UIManager::GamePlayUI()) hud->Hide();
    Goal("");
    RunController(false);
    StopListening();
    SaveManager::LoadedSave().initialTutorialSeen = true;
    SaveManager::SaveCurrentLoadedSave();
    co_await engine::Seconds(1);

    // 7. Celebrate.
    if (EffectManager* effects = GameManager::Effects()) effects->confetti.Play();
    GameManager::Haptic(HapticType::ImpactHeavy);
    if (player) player->ShrinkDown();
    co_await engine::Seconds(1);

    // 8. The end card and the coin reward.
    if (TutorialUI* ui = UIManager::TutorialUI()) ui->SwitchToEndGroup();
    if (player) player->MuteAudio(true);
    s_inProgress = false;
    if (CoinAnimator* coins = UIManager::CoinAnimator()) {
        coins->object().SetActive(true);
        coins->RewardCoins();
    }
    co_await engine::Seconds(2);

    // 9. The notification request, when the remote settings ask for it.
    if (RemoteVariables* remote = RemoteVariables::Instance(); remote && remote->afterTutorailRM.notification)
        LocalNotification::Init();
}

}  // namespace velmora
