/*
 * Gives the game one place to reach its screens and to raise its dialogs. Awake publishes this
 * object in a file-wide reference, and the static accessors read their field through it, giving
 * null while there is no registry. Init then needs the fight and run controllers to exist already,
 * since it subscribes to them and afterwards prepares the screens. The dialog methods are static
 * and pass their button actions to the dialog service as callbacks.
 */
#include "meta/screens/ui_manager.h"

#include "core/combat/fight_controller.h"
#include "core/run/mission_controller.h"
#include "engine/base/log.h"
#include "engine/base/preferences.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene_object.h"
#include "engine/services/application.h"
#include "engine/services/dialogs.h"
#include "engine/ui/text.h"
#include "meta/coins/coin_animator.h"
#include "meta/coins/coins_ui.h"
#include "meta/localisation/local.h"
#include "meta/screens/continue_ui.h"
#include "meta/screens/daily_reward.h"
#include "meta/screens/game_over_screen.h"
#include "meta/screens/game_play_ui.h"
#include "meta/screens/infinity_hand.h"
#include "meta/screens/level_notification.h"
#include "meta/screens/level_progress_ui.h"
#include "meta/screens/life_bar.h"
#include "meta/screens/pause_ui.h"
#include "meta/screens/powerup_ui.h"
#include "meta/screens/settings_ui.h"
#include "meta/screens/share_panel.h"
#include "meta/screens/start_game_arrows.h"
#include "meta/screens/start_menu.h"
#include "meta/screens/tap_to_action_region.h"
#include "meta/screens/tutorial_ui.h"
#include "meta/services/game_settings.h"

namespace velmora {

namespace {
// The registry that woke last; every accessor reads it.
engine::Ref<UIManager> s_instance;

// The initialiser runs while the program's statics are set up and exists for its side effect: it
// registers the clearing of the registry at loop shutdown. From then on the accessors give null
// until another registry wakes.
const bool resetAtShutdown = [] {
    engine::Loop::AtShutdown([] { s_instance = nullptr; });
    return true;
}();

// Takes a pointer to a member, so one body serves the static accessors: Read(&UIManager::_coins)
// yields the CoinsUI of the current registry. Null can mean either that no registry is awake or
// that this field is empty, and a caller that may run in either case has to check.
template <typename T>
T* Read(engine::Ref<T> UIManager::*field) {
    return s_instance ? ((*s_instance).*field).get() : nullptr;
}

void Say(std::string_view line) {
    engine::Log::Info("{}", line);
}
}  // namespace

// Publishing comes first, and a later registry simply replaces an earlier one. The two private
// references are found by searching the children here, so they stay empty until this has run; the
// public ones are not touched.
void UIManager::Awake() {
    s_instance = this;
    _powerup = GetComponentInChildren<PowerupUI>();
    _tapToAction = GetComponentInChildren<TapToActionRegion>();
}

UIManager* UIManager::Instance() {
    return s_instance.get();
}
velmora::GameOverScreen* UIManager::GameOverScreen() {
    return Read(&UIManager::_gameOverScreen);
}
velmora::StartMenu* UIManager::StartMenu() {
    return Read(&UIManager::_startMenu);
}
LevelProgressUI* UIManager::LevelUI() {
    return Read(&UIManager::_levelUI);
}
velmora::StartGameArrows* UIManager::StartGameArrows() {
    return Read(&UIManager::_startGameArrows);
}
CoinsUI* UIManager::Coins() {
    return Read(&UIManager::_coins);
}
velmora::TutorialUI* UIManager::TutorialUI() {
    return Read(&UIManager::_tutorialUI);
}
velmora::PauseUI* UIManager::PauseUI() {
    return Read(&UIManager::_pauseUI);
}
velmora::SettingsUI* UIManager::SettingsUI() {
    return Read(&UIManager::_settingsUI);
}
velmora::LevelNotification* UIManager::LevelNotification() {
    return Read(&UIManager::_levelNotification);
}
PowerupUI* UIManager::Powerup() {
    return Read(&UIManager::_powerup);
}
velmora::InfinityHand* UIManager::InfinityHand() {
    return Read(&UIManager::_infinityHand);
}
TapToActionRegion* UIManager::TapToAction() {
    return Read(&UIManager::_tapToAction);
}
SharePanel* UIManager::SharePanelUI() {
    return Read(&UIManager::_sharePanel);
}
DailyReward* UIManager::DailyRewardUI() {
    return Read(&UIManager::_dailyRewardUI);
}
velmora::GamePlayUI* UIManager::GamePlayUI() {
    return Read(&UIManager::_gamePlayUI);
}
velmora::CoinAnimator* UIManager::CoinAnimator() {
    return Read(&UIManager::_coinAnimator);
}
velmora::ContinueUI* UIManager::ContinueUI() {
    return Read(&UIManager::_continueUI);
}
// Unlike the static accessors, this reads the object it is called on, so the caller needs a
// registry in hand, for example from Instance().
velmora::LifeBar* UIManager::LifeBar() const {
    return lifeBar.get();
}

// Both controllers are looked up just once. One that does not exist yet is skipped without a
// message, and its events then never reach the fight HUD through this call.
void UIManager::Init() {
    if (FightController* fights = FightController::Instance()) {
        fights->onFightStarted.AddListener(this, &UIManager::OnFightStarted);
        fights->onFightEnded.AddListener(this, &UIManager::OnFightEnded);
    }
    // Every operation start hides the fight HUD too.
    if (MissionController* run = MissionController::Instance()) {
        run->onOperationStarted.AddListener(this, &UIManager::OnFightEnded);
    }
    // A screen the scene left out is published empty and has nothing to prepare.
    if (_gameOverScreen) _gameOverScreen->Init();
    if (_pauseUI) _pauseUI->Init();
    if (_settingsUI) _settingsUI->Init();
    if (_startMenu) _startMenu->Init();
    // This also closes the panel, as its Init ends in HidePhotoFrame.
    if (_sharePanel) _sharePanel->Init();
    if (_dailyRewardUI) _dailyRewardUI->Init();
    if (_gamePlayUI) _gamePlayUI->Init();
    if (_coinAnimator) _coinAnimator->Init();
    if (_continueUI) _continueUI->Init();
}

void UIManager::OnFightStarted(Fight&) {
    // There is no null check as there is for the screens, so the scene must have set fightUI
    // before a fight or an operation starts.
    fightUI->SetActive(true);
}

void UIManager::OnFightEnded() {
    fightUI->SetActive(false);
}

// The texts are moved into the request, and the callbacks capture nothing. They can therefore run
// long after this call has returned without depending on its arguments or on a particular
// registry.
void UIManager::ShowQuitDialog(std::string title, std::string message, std::string yes, std::string no) {
    engine::Services::dialogs().Show({
        .title = std::move(title),
        .message = std::move(message),
        .positive = {std::move(yes), [] { engine::Services::application().Quit(); }},
        .negative = engine::DialogButton{std::move(no),
                                         [] {
                                             // The screens as they are when the player answers.
                                             velmora::PauseUI* pause = PauseUI();
                                             // Inside the class, ContinueUI names the accessor, so
                                             // the type of the same name has to be written with
                                             // its namespace.
                                             velmora::ContinueUI* offer = ContinueUI();
                                             // The pause screen is asked first, so if both are
                                             // active only the pause is resumed and the offer
                                             // stays. If neither is active, the answer changes
                                             // nothing here.
                                             if (pause && pause->object().activeSelf()) {
                                                 pause->OnContinue();
                                             } else if (offer && offer->object().activeSelf()) {
                                                 offer->OnClose();
                                             }
                                         }},
    });
}

void UIManager::ShowRateUsDialog(std::string title, std::string message, std::string yes, std::string no) {
    // A preference that was never written reads as 0, so the question is shown. Only the store
    // button below writes 1; after a dismissal the next call asks again.
    if (engine::Preferences::Shared().GetInt(kRatedKey, 0) == 1) return;
    // The store button carries `no` and the dismissal `yes`, the order in which callers pass them.
    engine::Services::dialogs().Show({
        .title = std::move(title),
        .message = std::move(message),
        .positive = {std::move(no),
                     [] {
                         Say("Yes");
                         engine::Services::application().OpenUrl(
                             std::string(GameSettings::kStoreLink) +
                             engine::Services::application().identifier());
                         // Recorded once the store page has been requested, whether or not the
                         // player goes on to rate.
                         engine::Preferences::Shared().SetInt(kRatedKey, 1);
                         engine::Preferences::Shared().Save();
                     }},
        .negative = engine::DialogButton{std::move(yes), [] { Say("No"); }},
    });
}

void UIManager::AskForRating() {
    // Traced through: LATER arrives as `yes` and lands on the dismissal, NOW arrives as `no` and
    // lands on the button that opens the store.
    ShowRateUsDialog("", Local::Localize(kRateUsMessage, false), Local::Localize("LATER"),
                     Local::Localize("NOW"));
}

// The last argument is accepted but ignored. Leaving out the negative button is what makes this a
// dialog with a single answer.
void UIManager::ShowInfoDialog(std::string title, std::string message, std::string /*yes*/) {
    engine::Services::dialogs().Show({
        .title = std::move(title),
        .message = std::move(message),
        .positive = {"OK", [] { Say("OK"); }},
    });
}

// Either answer just writes a log line, and the caller gets no result back.
void UIManager::ShowConfirmDialog(std::string title, std::string message, std::string yes, std::string no) {
    engine::Services::dialogs().Show({
        .title = std::move(title),
        .message = std::move(message),
        .positive = {std::move(yes), [] { Say("Yes"); }},
        .negative = engine::DialogButton{std::move(no), [] { Say("No"); }},
    });
}

// The text and duration are taken by value because the routine outlives the call: a reference
// could dangle by the time it resumes. Waiting in real time lets the message expire even while
// game time stands still.
engine::Routine UIManager::MessageRoutine(std::string msg, float duration) {
    centerMessage->text(std::move(msg));
    co_await engine::RealSeconds(duration);
    centerMessage->text("");
}

}  // namespace velmora
