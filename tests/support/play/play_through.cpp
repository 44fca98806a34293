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

constexpr engine::Vector2 kCentre{288, 512};
/// How long a person waits for a screen before giving up on it.
constexpr double kPatience = 20;

bool Active(const engine::Component* screen) {
    return screen != nullptr && screen->object().activeInHierarchy();
}

bool MenuShown() {
    return UIManager::StartMenu()->IsVisible() && !Active(UIManager::DailyRewardUI());
}

}  // namespace

bool PlayThrough::PlayTheTutorial(double seconds) {
    _game.Run(1);
    _game.Click(kCentre);
    for (int frame = 0; frame < kPatience / Harness::kFrame && !TutorialManager::InProgress(); ++frame)
        _game.Step();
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
    Run run;
    for (double waited = 0; !MenuShown() && waited < kPatience; waited += 0.5) {
        if (!ClearTheMenu()) _game.Run(0.5);
    }
    MissionController& mission = *MissionController::Instance();
    run.stage = mission.StageIndex();
    if (!_game.Click("StartMenu/PlayButton")) return run;
    // The tap that starts the run, again while nothing happens, as a person taps.
    for (double waited = 0; !mission.enabled() && waited < kPatience; waited += 0.5) {
        _game.Run(0.5);
        _game.Click(kCentre);
    }
    const double start = engine::Time::time();
    const int freezesBefore = pilot.freezesUsed();
    while (engine::Time::time() - start < seconds && mission.enabled()) {
        ContinueUI* offer = UIManager::ContinueUI();
        if (Active(offer)) {
            // Turned down: every try is flown on its own three lives.
            pilot.Lift();
            _game.Run(0.3);
            if (offer->closeBtn) _game.Click(offer->closeBtn->object());
            continue;
        }
        run.level = mission.LevelIndex();
        pilot.Fly();
        _game.Step();
    }
    pilot.Lift();
    run.seconds = engine::Time::time() - start;
    run.ended = !mission.enabled();
    run.won = run.ended && mission.StageIndex() != run.stage;
    run.freezes = pilot.freezesUsed() - freezesBefore;
    if (run.ended) BackToTheMenu();
    return run;
}

bool PlayThrough::ClearTheMenu() {
    if (!Active(UIManager::DailyRewardUI())) return false;
    // The reward first, then the button that takes its place closes the panel.
    const bool claimed = _game.Click("DailyReward/Claim");
    _game.Run(1);
    return _game.Click("DailyReward/Close") || claimed;
}

void PlayThrough::BackToTheMenu() {
    for (double waited = 0; waited < kPatience; waited += 0.5) {
        _game.Run(0.5);
        if (MenuShown()) return;
        if (UIManager::GameOverScreen()->IsVisible()) {
            _game.Click("GameOver/Continue");
        } else {
            ClearTheMenu();
        }
    }
}

}  // namespace velmora::testing
