/*
 * Plays the game from the menu and back by clicking its screens and letting the pilot hold the
 * pointer during a run. PlayARun chains the steps: StartARun clears the menu and taps until the
 * mission is enabled, FlyTheRun steps frames and answers continue offers, and BackToTheMenu clicks
 * through what follows. The waits for screens are bounded by kPatience, so a screen that does not
 * come ends in a false result or a partly filled Run.
 */
#include "support/play/play_through.h"

#include "core/run/mission_controller.h"
#include "core/save/save_manager.h"
#include "core/tutorial/tutorial_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "meta/screens/continue_ui.h"
#include "meta/screens/daily_reward.h"
#include "meta/screens/game_over_screen.h"
#include "meta/screens/rhomb_button.h"
#include "meta/screens/start_menu.h"
#include "meta/screens/tutorial_ui.h"
#include "meta/screens/ui_manager.h"

namespace velmora::testing {

namespace {

/// How long a person waits for a screen before giving up on it.
constexpr double kPatience = 20;

bool Active(const engine::Component* screen) {
    return screen != nullptr && screen->object().activeInHierarchy();
}

// The daily reward can be open while the menu is visible, so the menu counts as shown once that
// panel is gone.
bool MenuShown() {
    return UIManager::StartMenu()->IsVisible() && !Active(UIManager::DailyRewardUI());
}

}  // namespace

bool PlayThrough::PlayTheTutorial(double seconds) {
    _game.Run(1);
    _game.Click(kCentre);
    for (int frame = 0; frame < kPatience / Harness::kFrame && !TutorialManager::InProgress(); ++frame)
        _game.Step();
    // Skipped at once if the tutorial did not begin within the wait above; the result then depends
    // on the menu alone.
    for (int frame = 0; frame < seconds / Harness::kFrame && TutorialManager::InProgress(); ++frame) {
        pilot.Fly();
        _game.Step();
    }
    pilot.Lift();
    _game.Run(3);
    if (UIManager::TutorialUI()->IsEndGroupVisible()) _game.Click(kCentre);
    _game.Run(1.5);
    return MenuShown();
}

void PlayThrough::PastTheTutorial(int stageIndex) {
    GameSave& save = SaveManager::LoadedSave();
    save.initialTutorialSeen = true;
    save.stageIndex = stageIndex;
    save.levelIndex = 0;
    SaveManager::SaveCurrentLoadedSave();
    _game.Reboot();
    _game.Run(1.5);
}

PlayThrough::Run PlayThrough::PlayARun(double seconds) {
    // A run that did not start carries its stage and otherwise the defaults.
    if (!StartARun()) return Run{.stage = MissionController::Instance()->StageIndex()};
    Run run = FlyTheRun(seconds);
    // A run cut off by `seconds` is still going, so it is left where it is.
    if (run.ended) BackToTheMenu();
    return run;
}

bool PlayThrough::StartARun() {
    for (double waited = 0; !MenuShown() && waited < kPatience; waited += 0.5) {
        // ClearTheMenu runs frames itself when it finds the panel, so time passes in either case.
        if (!ClearTheMenu()) _game.Run(0.5);
    }
    MissionController& mission = *MissionController::Instance();
    if (!_game.Click("StartMenu/PlayButton")) return false;
    // The tap that starts the run, again while nothing happens, as a person taps.
    for (double waited = 0; !mission.enabled() && waited < kPatience; waited += 0.5) {
        _game.Run(0.5);
        _game.Click(kCentre);
    }
    return mission.enabled();
}

PlayThrough::Run PlayThrough::FlyTheRun(double seconds, Offer offer) {
    MissionController& mission = *MissionController::Instance();
    Run run;
    run.stage = mission.StageIndex();
    const double start = engine::Time::time();
    const int freezesBefore = pilot.freezesUsed();
    while (engine::Time::time() - start < seconds && mission.enabled()) {
        if (Active(UIManager::ContinueUI())) {
            // The finger is lifted first because the clicks that answer the offer use the same
            // pointer.
            pilot.Lift();
            ++run.offers;
            Answer(offer);
            continue;
        }
        // Read before the step, so it keeps the level last flown even if the step ends the run.
        run.level = mission.LevelIndex();
        if (!careless) pilot.Fly();
        _game.Step();
    }
    pilot.Lift();
    run.seconds = engine::Time::time() - start;
    run.ended = !mission.enabled();
    // A win is seen by the stage moving on: from 3 to 4 is won, still 3 is lost, and a run out of
    // time is not won.
    run.won = run.ended && mission.StageIndex() != run.stage;
    // The pilot counts over all its runs, so 2 before and 5 after make 3 for this one.
    run.freezes = pilot.freezesUsed() - freezesBefore;
    return run;
}

void PlayThrough::Answer(Offer offer) {
    ContinueUI& ui = *UIManager::ContinueUI();
    _game.Run(0.3);  // a person reads the offer first
    // Without a watch button that can be clicked, the offer is closed instead.
    if (offer == Offer::Watch && ui.continueBtn && _game.Click(ui.continueBtn->object())) {
        _game.services.rewardedVideo->Watch(true);
        // The video, then the countdown that brings the craft and the aircraft back.
        for (double waited = 0; Active(&ui) && waited < kPatience; waited += 0.5) _game.Run(0.5);
    } else if (ui.closeBtn) {
        _game.Click(ui.closeBtn->object());
    }
}

bool PlayThrough::ClearTheMenu() {
    if (!Active(UIManager::DailyRewardUI())) return false;
    // The reward first, then the button that takes its place closes the panel.
    const bool claimed = _game.Click("DailyReward/Claim");
    _game.Run(1);
    // Close is tried first, whatever `claimed` is; the other way round, a successful claim would
    // skip it and leave the panel open.
    return _game.Click("DailyReward/Close") || claimed;
}

bool PlayThrough::BackToTheMenu() {
    for (double waited = 0; waited < kPatience; waited += 0.5) {
        _game.Run(0.5);
        if (MenuShown()) return true;
        if (UIManager::GameOverScreen()->IsVisible()) {
            _game.Click("GameOver/Continue");
        } else {
            // Does nothing unless the daily reward is what keeps MenuShown false.
            ClearTheMenu();
        }
    }
    // Checked once more, as the last round's click may have brought the menu.
    return MenuShown();
}

}  // namespace velmora::testing
