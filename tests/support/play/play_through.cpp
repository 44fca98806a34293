#include "support/play/play_through.h"

#include <cstdio>
#include <cstdlib>
#include "core/game_manager.h"
#include "core/flight/player.h"
#include "core/run/mission_controller.h"
#include "core/save/save_manager.h"
#include "core/tutorial/tutorial_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "meta/screens/continue_ui.h"
#include "meta/screens/daily_reward.h"
#include "meta/screens/game_over_screen.h"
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
    for (int frame = 0; frame < kPatience / Harness::kFrame && !TutorialManager::InProgress(); ++frame) _game.Step();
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
    if (std::getenv("AP_TRACE"))
        std::fprintf(stderr, "menu=%d daily=%d\n", UIManager::StartMenu()->IsVisible(), Active(UIManager::DailyRewardUI()));
    if (!_game.Click("Play")) return run;
    // The tap that starts the run, again while nothing happens, as a person taps.
    for (double waited = 0; !mission.enabled() && waited < kPatience; waited += 0.5) {
        _game.Run(0.5);
        _game.Click(kCentre);
    }
    const double start = engine::Time::time();
    const int freezesBefore = pilot.freezesUsed();
    for (int frame = 0; frame < seconds / Harness::kFrame && mission.enabled(); ++frame) {
        if (Active(UIManager::ContinueUI()) && UIManager::ContinueUI()->object().activeSelf()) {
            // Turned down: every try is flown on its own three lives.
            pilot.Lift();
            _game.Run(0.3);
            _game.Click("NoThanks");
            continue;
        }
        pilot.Fly();
        _game.Step();
        if (std::getenv("AP_TRACE") && frame % 60 == 0)
            std::fprintf(stderr, "run f=%d op=%d move=%d menu=%d\n", frame, mission.IsOperationActive() != nullptr,
                         GameManager::Player()->canMove, UIManager::StartMenu()->IsVisible());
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
    if (Active(UIManager::DailyRewardUI())) return _game.Click("Claim") || _game.Click("Close");
    return false;
}

void PlayThrough::BackToTheMenu() {
    for (double waited = 0; waited < kPatience; waited += 0.5) {
        _game.Run(0.5);
        if (MenuShown()) return;
        if (UIManager::GameOverScreen()->IsVisible()) {
            _game.Click("Continue");
        } else {
            ClearTheMenu();
        }
    }
}

}  // namespace velmora::testing
