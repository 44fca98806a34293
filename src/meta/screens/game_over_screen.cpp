/*
 * Runs the end-of-run screen as several coroutines. Init comes first, since it builds the strip
 * and binds the buttons. Show then starts two routines side by side: ShowRoutine fills in the
 * result, starts the win reward and counts up, while ShowingPanel waits its own delay before the
 * strip and the daily check. The automatic reward and the video reward both go through
 * RewardAnimation, and autoReward tells it that Continue still has to be brought back.
 */
#include "meta/screens/game_over_screen.h"

#include <cmath>
#include <string>

#include "core/field/camera_controller.h"
#include "core/game_manager.h"
#include "core/run/mission_controller.h"
#include "core/save/save_manager.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/services/application.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "meta/coins/coin_manager.h"
#include "meta/coins/coins_ui.h"
#include "meta/localisation/local.h"
#include "meta/screens/child_component.h"
#include "meta/screens/daily_reward.h"
#include "meta/screens/level_progress_ui.h"
#include "meta/screens/rhomb_button.h"
#include "meta/screens/screenshot_taker.h"
#include "meta/screens/settings_ui.h"
#include "meta/screens/share_panel.h"
#include "meta/screens/ui_manager.h"
#include "meta/services/ad_manager.h"
#include "meta/services/game_settings.h"
#include "meta/services/leader_board.h"
#include "meta/services/local_notification.h"
#include "meta/services/remote_variables.h"

namespace velmora {

namespace {
engine::Image* ImageOf(engine::Transform& at) {
    return at.object().GetComponent<engine::Image>();
}
}  // namespace

void GameOverScreen::Init() {
    MakeCoins(transform());
    if (auto* strip = dynamic_cast<engine::RectTransform*>(transform().Find("rateUs_panel"))) {
        rateUsPanel.emplace(*strip, rateUsSprite);
        rateUsText.emplace(*strip, "txt");
    }
    if (auto* pos = dynamic_cast<engine::RectTransform*>(transform().Find("pos")))
        pos2 = pos->anchoredPosition();
    rewardButton->AddListener(this, &GameOverScreen::OnClickReward);
    continueButton->AddListener(this, &GameOverScreen::ContinueBTN_OnClick);
    gameCenterButton->AddListener(this, &GameOverScreen::OnClickGameCenter);
    if (rateUsPanel) rateUsPanel->popAnimCurve = popCurve;
    // OnShareClick dereferences the snapshot, so it has to exist before the screen can be shared
    // from.
    gameOverSnapshot = GameManager::CamController()->screenShotTaker->CreateSnapShot();
    rewardButton->object().SetActive(false);
    autoRewardButton->object().SetActive(false);
}

void GameOverScreen::Show(const GameOverview& gameOverview, float delay) {
    // After a win Continue stays hidden until RewardAnimation has finished, which keeps the player
    // here while the coins fly. After a failure it can be used as soon as the screen opens.
    continueButton->object().SetActive(!gameOverview.stageCompleted);
    StartRoutine(ShowRoutine(gameOverview, delay));
    StartAnimation(kPanelDelay);
}

// The overview is taken by value because the routine runs on after Show has returned, when the
// caller's object may be gone.
engine::Routine GameOverScreen::ShowRoutine(GameOverview gameOverview, float delay) {
    // The still invisible screen already catches taps during the delay.
    cGroup->blocksRaycasts = true;
    if (delay > 0) co_await engine::Seconds(delay);
    if (LevelProgressUI* bar = UIManager::LevelUI()) bar->SetBarPosition(true, false);

    bool won = gameOverview.stageCompleted;
    autoRewardButton->object().SetActive(won);
    if (won) {
        // Set before the routine starts, because RewardAnimation tests it once the burst is over.
        autoReward = true;
        StartRoutine(RewardAnimation(kWinReward));
    }
    // Kept in a member because the payout comes later, in OnRewardSuccess, and must match the
    // amount on the label: 40 after a win, 20 after a failure.
    rewardCoins = won ? kWinVideoReward : kFailVideoReward;
    if (auto* label = ChildComponent<engine::Text>(rewardButton->transform(), "Image/Text"))
        label->text("+" + std::to_string(rewardCoins));
    rewardButton->object().SetActive(true);

    titleLabel->text(Local::Localize(won ? "SUCCESS" : "FAILED"));
    titleLabel->color = won ? successClr : failedClr;
    if (engine::Image* image = ImageOf(continueButton->transform())) {
        image->sprite(won ? nextButtonSprite : retryButtonSprite);
    }
    if (continueButton->transform().childCount() > 0) {
        if (engine::Image* image = ImageOf(continueButton->transform().GetChild(0))) {
            image->sprite(won ? nextButtonLocaleSprite : retryButtonLocaleSprite);
        }
    }
    bestRescuedCountLabel->text(std::to_string(gameOverview.previousBestAircraftsRescued));
    FadeIn(false);

    int rescued = gameOverview.aircraftsRescued;
    if (rescued < kCountUpFrom) {
        rescuedCountLabel->text(std::to_string(rescued));
        co_return;
    }
    long shownBefore = 0;
    // f is the share of the count shown so far: with 10 rescued, f = 0.25 gives 2.5, shown as 2.
    // The haptic pulse comes only on frames where the rounded number changes, so a large count may
    // skip numbers and pulse less than once per aircraft.
    for (float f = 0; f < 1; f += kCountUpRate * engine::Time::deltaTime()) {
        long shown = std::lrint(f * static_cast<float>(rescued));  // halves to the even one
        if (shown != shownBefore) GameManager::HaptickMedium();
        shownBefore = shown;
        rescuedCountLabel->text(std::to_string(shown));
        co_await engine::EndOfFrame();
    }
    // The loop stops once f reaches 1 without showing that step, so the last number written may
    // fall short of the total.
    rescuedCountLabel->text(std::to_string(rescued));
}

void GameOverScreen::StartAnimation(float delay) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&transform())) rect->anchoredPosition({0, 0});
    if (rateUsPanel) {
        rateUsPanel->Reset();
        const GameSave& save = SaveManager::LoadedSave();
        // Only clears the flag: the strip is held back while the save is at stage 0 or once the
        // player has rated.
        if (save.stageIndex <= 0 || save.rated) rateUsPanel->show = false;
    }
    StartRoutine(ShowingPanel(delay));
}

engine::Routine GameOverScreen::ShowingPanel(float delay) {
    co_await engine::Seconds(delay);
    if (rateUsPanel && rateUsPanel->show) {
        rateUsPanel->popAnimTime = 0;
        rateUsPanel->visiblePos = pos2;
        StartRoutine(rateUsPanel->Animating());
    }
    DailyReward* daily = UIManager::DailyRewardUI();
    // The attempt count is compared only after the delay, and a missing popup skips the check.
    if (daily && MissionController::Instance()->missionAttempts > kDailyCheckAfterRuns)
        daily->ProcessWeeklyRewards();
}

engine::Routine GameOverScreen::RewardAnimation(int total) {
    // The code below waits until the whole burst is over. The counter reads the balance anew at
    // each landing, so it shows whatever the balance is at that moment.
    co_await Burst({.from = transform().position(),
                    .to = coinIcon->position(),
                    .total = total,
                    .sign = 1,
                    .onCoinLanded = [] {
                        if (CoinsUI* counter = UIManager::Coins()) counter->SetAmount(CoinManager::Amount());
                    }});
    // True only for a win's automatic reward. Clearing it keeps a later video payout from
    // repeating these steps; the dimmed badge marks the reward as paid.
    if (autoReward) {
        autoReward = false;
        if (auto* badge = autoRewardButton->GetComponent<engine::CanvasGroup>()) badge->alpha(0.5f);
        continueButton->object().SetActive(true);
    }
}

void GameOverScreen::OnClickReward() {
    AdManager::Instance()->PlayVideoWithBackup("reward_coins", true);
}

void GameOverScreen::OnRewardSuccess() {
    StartRoutine(RewardAnimation(rewardCoins));
    // Hiding the button limits a showing to one paid video; the next ShowRoutine brings it back.
    rewardButton->object().SetActive(false);
}

void GameOverScreen::ContinueBTN_OnClick() {
    // The group stops taking pointers at once, so a second tap during the fade does not reach
    // Continue.
    FadeOut(false);
    GameManager::GameOverScreenContinue();
    int attempts = MissionController::Instance()->missionAttempts;
    const GameOverRM& rules = RemoteVariables::Instance()->gameOver;
    // The two rules are independent. If both fall on this run, the rating dialog is requested
    // right away and the notification request follows a second later.
    if (FallsOnSpacing(attempts, rules.notifCount)) StartRoutine(ShowLocalNotifAuth());
    if (FallsOnSpacing(attempts, rules.rateusCount)) UIManager::AskForRating();
}

engine::Routine GameOverScreen::ShowLocalNotifAuth() {
    co_await engine::Seconds(kNotificationDelay);
    LocalNotification::Init();
}

void GameOverScreen::OnClickGameCenter() {
    LeaderBoard::ShowAchievements();
}

void GameOverScreen::OnSettingsClick() {
    UIManager::SettingsUI()->Show();
}

void GameOverScreen::OnShareClick() {
    // The figures are taken from the labels, so the shared text repeats what the screen shows.
    std::string text = "🎉 🎉 I rescued " + rescuedCountLabel->text() +
                       " on #Velmora by @Tornquill. My Best is " + bestRescuedCountLabel->text() +
                       ". Play now! " + GameSettings::Current().gameStoreLink;
    SharePanel::SharePicture(*gameOverSnapshot, text);
}

void GameOverScreen::RateUsClick() {
    // Must be set before StartAnimation, which reads it to clear the strip's show flag and park it
    // out of view. The save is written before the review page opens, so the choice is already
    // stored when the player leaves the game.
    SaveManager::LoadedSave().rated = true;
    SaveManager::SaveCurrentLoadedSave();
    engine::Log::Info("Rate US Click");
    StartAnimation(kPanelDelay);
    engine::Services::application().OpenUrl(GameSettings::Current().ReviewPage());
}

void GameOverScreen::FlashAll() {
    if (rateUsPanel) rateUsPanel->Flash();
}

}  // namespace velmora
