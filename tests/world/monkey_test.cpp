// A seeded monkey at the real scene: it taps, drags, presses the back key, sends the game to the background
// and back, and watches or closes the videos offered, at random. Nothing may crash, log an error or make the
// coins negative, and afterwards a person can always reach the start menu and start a run.
//
// CI runs a short one. VELMORA_MONKEY_SECONDS sets the game time for a long run by hand, and
// VELMORA_MONKEY_SEED the seed; a long run prints the memory and the scene's objects every game hour.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>

#include "core/run/mission_controller.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "meta/coins/coin_manager.h"
#include "meta/screens/continue_ui.h"
#include "meta/screens/daily_reward.h"
#include "meta/screens/game_over_screen.h"
#include "meta/screens/pause_ui.h"
#include "meta/screens/start_menu.h"
#include "meta/screens/ui_manager.h"
#include "support/play/game_fixture.h"
#include "support/play/play_through.h"

using ::testing::IsEmpty;

namespace velmora::testing {
namespace {

double Setting(const char* variable, double brief) {
    const char* text = std::getenv(variable);
    return text && std::atof(text) > 0 ? std::atof(text) : brief;
}

/// Resident memory of the process in MB.
double ResidentMB() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

bool Active(const engine::Component* screen) {
    return screen != nullptr && screen->object().activeInHierarchy();
}

bool MenuShown() {
    return UIManager::StartMenu()->IsVisible() && !Active(UIManager::DailyRewardUI());
}

class Monkey {
public:
    Monkey(GameFixture& game, std::uint32_t seed) : _game(game), _random(seed) {}

    /// One random act, then a random wait of up to a few seconds, all in game time.
    void Act() {
        const int act = Pick(100);
        if (act < 35) {
            _game.Click(Anywhere());
        } else if (act < 55) {
            _game.Drag(Anywhere(), Anywhere(), 0.1 + Pick(20) * 0.1);
        } else if (act < 62) {
            _game.Back();
        } else if (act < 68) {
            engine::Loop::ApplicationPause(true);
            _game.Step(1 + Pick(30));
            engine::Loop::ApplicationPause(false);
        } else if (act < 80) {
            FakeRewardedVideo& video = *_game.services.rewardedVideo;
            if (video.shown.size() > _videosSeen) {
                _videosSeen = video.shown.size();
                video.Watch(Pick(3) != 0);
            }
        } else {
            _game.Step(1 + Pick(240));
        }
        _game.Step(1 + Pick(20));
    }

private:
    int Pick(int below) { return static_cast<int>(_random() % static_cast<std::uint32_t>(below)); }
    engine::Vector2 Anywhere() {
        return {static_cast<float>(Pick(static_cast<int>(GameFixture::kScreen.x))),
                static_cast<float>(Pick(static_cast<int>(GameFixture::kScreen.y)))};
    }

    GameFixture& _game;
    std::mt19937 _random;
    std::size_t _videosSeen = 0;
};

/// What a person presses to get back to the start menu from wherever the monkey left the game; true when
/// the menu shows its Play button.
bool BackToTheMenu(GameFixture& game) {
    const auto ready = [&] { return MenuShown() && game.Find("PlayButton") != nullptr; };
    for (int tries = 0; tries < 60 && !ready(); ++tries) {
        FakeRewardedVideo& video = *game.services.rewardedVideo;
        if (!video.shown.empty()) video.Watch(false);
        if (Active(UIManager::PauseUI())) {
            game.Click("Pause/Restart");  // abandons the run for the start menu
        } else if (UIManager::GameOverScreen()->IsVisible()) {
            game.Click("Continue");
        } else if (Active(UIManager::ContinueUI())) {
            game.Click("NoThanks");
        } else if (MenuShown()) {
            game.Click("CharacterMenu/Previous");  // a locked character shows Buy and Watch in place of Play
        } else if (Active(UIManager::DailyRewardUI())) {
            game.Click("Claim") || game.Click("Close");
        } else {
            game.Back();
        }
        game.Run(1);
    }
    return ready();
}

TEST(Monkey, PlaysAtRandomAndTheGameAlwaysComesBack) {
    const double seconds = Setting("VELMORA_MONKEY_SECONDS", 40);
    GameFixture game(static_cast<std::uint32_t>(Setting("VELMORA_MONKEY_SEED", 3)));
    PlayThrough person(game);
    person.PastTheTutorial();
    Monkey monkey(game, static_cast<std::uint32_t>(Setting("VELMORA_MONKEY_SEED", 3)));

    const auto wallStart = std::chrono::steady_clock::now();
    const double start = engine::Time::unscaledTime();
    double nextReport = start;
    int lowestCoins = CoinManager::Amount();
    while (engine::Time::unscaledTime() - start < seconds) {
        monkey.Act();
        lowestCoins = std::min(lowestCoins, CoinManager::Amount());
        if (seconds >= 3600 && engine::Time::unscaledTime() >= nextReport) {
            std::printf("game %5.2f h  wall %6.0f s  resident %7.1f MB  objects %zu\n",
                        (engine::Time::unscaledTime() - start) / 3600,
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count(),
                        ResidentMB(), engine::Scene::current().objectCount());
            std::fflush(stdout);
            nextReport += 3600;
        }
        ASSERT_THAT(game.Errors(), IsEmpty()) << "at " << engine::Time::unscaledTime() - start << " s";
    }
    EXPECT_GE(lowestCoins, 0);

    ASSERT_TRUE(BackToTheMenu(game)) << "the start menu cannot be reached";
    ASSERT_TRUE(game.Click("PlayButton"));
    MissionController& mission = *MissionController::Instance();
    for (int tap = 0; tap < 20 && !mission.enabled(); ++tap) {
        game.Run(0.5);
        game.Click(kCentre);
    }
    EXPECT_TRUE(mission.enabled()) << "no run starts";
    EXPECT_THAT(game.Errors(), IsEmpty());
}

}  // namespace
}  // namespace velmora::testing
