// Memory as each airport and ground theme first shows, and again once all have shown. The real scene is
// drawn by the real renderer offscreen: first every screen as a new player walks through them, then every
// airport in every theme (five by four), each for a second of play, twice over. After each it prints the
// resident size (/proc/self/statm), the heap the allocator has handed out and what it holds from the system,
// how long showing the airport took (painting its ground when it was hidden) and the longest frame of that
// second (the first uploads the ground and keeps the still picture anew).
//
// Given a number of minutes, it plays that long instead, through the screens as a person does: the
// autopilot flies each run, the game-over screen's Continue turns the theme, and a stage not won is
// passed over as if it had been, so that every stage, and with them every airport, comes round. It draws
// one frame in four and prints the memory every minute of the clock. (benchmarks/monkey_memory.sh presses
// at random over the real window instead.)
//
// Given `shots` and a count, it takes that many pictures with the failed run's snapshot camera after the
// screen walk instead of the airports' rounds, half a second of frames after each, and prints the memory
// after each: the camera lets its multisampled target go after every shot, and this shows what of it the
// drawing driver still holds.
//
//     build/release/benchmarks/scenery_memory [MINUTES | shots COUNT]

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/field/camera_controller.h"
#include "core/field/environment_manager.h"
#include "core/game_manager.h"
#include "core/run/mission_controller.h"
#include "engine/base/memory.h"
#include "engine/graphics/graphics_module.h"
#include "engine/graphics/texture.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "meta/screens/screenshot_taker.h"
#include "support/play/game_fixture.h"
#include "support/play/play_through.h"
#include "support/play/screen_tour.h"

namespace {

using velmora::testing::GameFixture;

struct Reading {
    double resident = 0;  ///< MB
    double heapInUse = 0;
    double heapHeld = 0;
};

Reading Read() {
    Reading reading;
    constexpr double kMB = 1024.0 * 1024.0;
    reading.resident = static_cast<double>(engine::ResidentBytes()) / kMB;
    const struct mallinfo2 info = mallinfo2();
    reading.heapInUse = static_cast<double>(info.uordblks + info.hblkhd) / kMB;
    reading.heapHeld = static_cast<double>(info.arena + info.hblkhd) / kMB;
    return reading;
}

void Print(const std::string& what, double showMs = -1, double longestFrameMs = -1) {
    const Reading r = Read();
    std::printf("%-28s resident %7.1f MB   heap in use %7.1f MB, held %7.1f MB", what.c_str(), r.resident,
                r.heapInUse, r.heapHeld);
    if (showMs >= 0) std::printf("   shown in %5.1f ms, longest frame %5.1f ms", showMs, longestFrameMs);
    std::printf("\n");
    std::fflush(stdout);
}

/// The first stage, in the game's order, whose airport is `airport`; -1 when none has it.
int StageOf(int airport) {
    auto* mission = velmora::MissionController::Instance();
    const int before = mission->StageIndex();
    int found = -1;
    for (int stage = 0; stage < static_cast<int>(mission->stages.size()) && found < 0; ++stage) {
        mission->StageIndex(stage);
        if (mission->AirportIndex() == airport) found = stage;
    }
    mission->StageIndex(before);
    return found;
}

/// Runs a second of frames; the longest of them, in milliseconds.
double LongestFrame(GameFixture& game, int frames) {
    double longest = 0;
    for (int f = 0; f < frames; ++f) {
        const auto start = std::chrono::steady_clock::now();
        game.Step();
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        longest = std::max(longest, took.count());
    }
    return longest;
}

void EveryAirportInEveryTheme(GameFixture& game, int round) {
    auto* environment = velmora::EnvironmentManager::Instance();
    auto* mission = velmora::MissionController::Instance();
    const int themes = static_cast<int>(environment->groundMats.size());
    const int airports = static_cast<int>(environment->airports.size());
    for (int theme = 0; theme < themes; ++theme) {
        environment->groundMatIndex = theme;
        environment->ApplyTheme(environment->groundMats[theme]);
        for (int airport = 0; airport < airports; ++airport) {
            const int stage = StageOf(airport);
            if (stage < 0) continue;
            mission->StageIndex(stage);
            const auto start = std::chrono::steady_clock::now();
            environment->SetLevelEnvironment();
            const std::chrono::duration<double, std::milli> show = std::chrono::steady_clock::now() - start;
            const double longest = LongestFrame(game, 30);
            Print("round " + std::to_string(round) + " theme " + std::to_string(theme) + " airport " +
                      std::to_string(airport),
                  show.count(), longest);
        }
    }
}

/// Takes `count` pictures with the failed run's snapshot camera, each followed by half a second of frames.
void Shots(GameFixture& game, int count) {
    velmora::CameraController* cameras = velmora::GameManager::CamController();
    velmora::ScreenshotTaker* taker = cameras ? cameras->screenShotTaker.get() : nullptr;
    if (taker == nullptr) return;
    for (int shot = 1; shot <= count; ++shot) {
        taker->TakeScreen(
            taker->CreateSnapShot(), [](engine::Texture2D&) {}, [taker] { taker->object().SetActive(true); },
            [taker] { taker->object().SetActive(false); });
        game.Step(30);
        Print("shot " + std::to_string(shot));
    }
}

/// What the game shows now: stage, airport and theme.
std::string Showing() {
    auto* mission = velmora::MissionController::Instance();
    return "stage " + std::to_string(mission->StageIndex() + 1) + " airport " +
           std::to_string(mission->AirportIndex()) + " theme " +
           std::to_string(velmora::EnvironmentManager::Instance()->GroundIndex());
}

/// Draws one frame in `kEvery`, so that an hour of the clock plays more of the game: what is drawn is all
/// drawn, only less often. Prints the memory every minute of the clock.
class SomeFramesDrawn : public engine::Component {
public:
    static constexpr int kEvery = 4;
    engine::GraphicsDevice* device = nullptr;

    void LateUpdate() override {
        if (auto* graphics = engine::Loop::Find<engine::GraphicsModule>())
            graphics->device(++_frame % kEvery == 0 ? device : nullptr);
        const auto minute = std::chrono::duration_cast<std::chrono::minutes>(Clock::now() - _start).count();
        if (minute <= _printed) return;
        _printed = minute;
        Print("minute " + std::to_string(minute) + " " + Showing());
    }

private:
    using Clock = std::chrono::steady_clock;
    int _frame = 0;
    long _printed = -1;
    Clock::time_point _start = Clock::now();
};

/// Plays for `minutes` of the clock.
void PlayFor(double minutes) {
    engine::GraphicsDevice* device = GameFixture::OffscreenDevice();
    GameFixture game(1, device);
    engine::Scene::current().CreateObject("Some Frames Drawn").Add<SomeFramesDrawn>().device = device;
    velmora::testing::PlayThrough person(game);
    person.PlayTheTutorial();
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(minutes * 60);
    auto* mission = velmora::MissionController::Instance();
    while (std::chrono::steady_clock::now() < end) {
        const int stage = mission->StageIndex();
        const velmora::testing::PlayThrough::Run run = person.PlayARun(600);
        if (run.ended && !run.won && mission->StageIndex() == stage)
            mission->StageIndex((stage + 1) % static_cast<int>(mission->stages.size()));
        std::printf("a run of %.0f s on stage %d %s; now %s\n", run.seconds, stage + 1,
                    run.won ? "won" : "lost", Showing().c_str());
        std::fflush(stdout);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const bool shots = argc > 2 && std::string(argv[1]) == "shots";
    if (argc > 1 && !shots) {
        PlayFor(std::atof(argv[1]));
        return 0;
    }
    engine::GraphicsDevice* device = GameFixture::OffscreenDevice();
    if (!device) return 1;
    Print("drawing device open");
    velmora::testing::ScreenTour tour({.device = device});
    const auto misses = tour.Walk([](const std::string& screen) { Print(screen); });
    for (const std::string& miss : misses) std::fprintf(stderr, "screen tour: %s\n", miss.c_str());
    GameFixture& game = tour.game();
    // The walk draws only the frames it pictures; from here on every frame is drawn.
    engine::Loop::Find<engine::GraphicsModule>()->device(device);
    game.Step(30);
    Print("after the screens");
    if (shots) {
        Shots(game, std::atoi(argv[2]));
        return 0;
    }
    for (int round = 1; round <= 2; ++round) EveryAirportInEveryTheme(game, round);
    return 0;
}
