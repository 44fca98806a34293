// The real scene at its busiest: the last stage's boss level, its missiles flying, with the sky topped up
// to 30 aircraft. Measured in one run:
//   - a whole frame of the loop without drawing, beside a bare Bullet step of as many bodies;
//   - the heap allocations made during frames of steady flight (a replaced global operator new counts
//     them; with VELMORA_ALLOCATION_TRACE set, the first few print where they come from and each frame
//     that allocated says so; 600 frames, or as many as VELMORA_ALLOCATION_FRAMES says, of the game
//     seeded with VELMORA_SEED or 1);
//   - the draw calls of that busiest frame, drawn offscreen.
// Lives are topped up between timed frames, so that collisions do not end the run being measured.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "bare_bullet.h"
#include "core/flight/aircraft_manager.h"
#include "core/run/mission_controller.h"
#include "engine/graphics/graphics_module.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "meta/screens/life_bar.h"
#include "meta/screens/ui_manager.h"
#include "support/play/allocation_count.h"
#include "support/play/busiest_frame.h"
#include "support/play/game_fixture.h"

namespace {

using velmora::testing::GameFixture;
using velmora::testing::KeepItBusy;
using velmora::testing::StartTheBusiestBossLevel;

GameFixture* g_game = nullptr;

void WorldFrame(benchmark::State& state) {
    int frames = 0;
    for (auto _ : state) {
        if (frames++ % 30 == 0) {
            state.PauseTiming();
            KeepItBusy();
            state.ResumeTiming();
        }
        g_game->Step();
    }
    state.counters["aircraft"] = velmora::AircraftManager::Instance()->ActiveHostageCount();
    state.counters["running"] = velmora::MissionController::Instance()->enabled();
}

/// A bare Bullet world of `state.range(0)` balls, as many as the scene's bodies.
void BareBullet(benchmark::State& state) {
    bare_bullet::Run(state, static_cast<int>(state.range(0)));
}

/// Allocations in `frames` frames of steady flight, topped up before (not during) them.
void CountAllocations(GameFixture& game, int frames) {
    KeepItBusy();
    game.Step(10);
    const char* trace = std::getenv("VELMORA_ALLOCATION_TRACE");
    int traces = trace ? std::atoi(trace) : 0;
    long most = 0, framesWith = 0, total = 0;
    for (int f = 0; f < frames; ++f) {
        velmora::UIManager::Instance()->LifeBar()->lives(velmora::LifeBar::kStartLives);
        velmora::testing::StartCountingAllocations(traces);
        game.Step();
        const long made = velmora::testing::StopCountingAllocations();
        traces = std::max(0, traces - static_cast<int>(made));
        if (made > 0 && trace) std::fprintf(stderr, "frame %d of the count: %ld allocations\n", f, made);
        total += made;
        framesWith += made > 0;
        most = std::max(most, made);
    }
    std::printf("allocations in %d frames of steady flight: %ld (%ld frames with any, at most %ld in one)\n",
                frames, total, framesWith, most);
}

/// The most draw calls of a second of the busiest frames, drawn offscreen.
void CountDrawCalls() {
    engine::GraphicsDevice* device = GameFixture::OffscreenDevice();
    if (!device) return;
    GameFixture game(1, device);
    if (!StartTheBusiestBossLevel(game)) std::fprintf(stderr, "the boss level did not start\n");
    const engine::GraphicsModule::Stats most = velmora::testing::MostDrawCalls(game, 60);
    std::printf("draw calls in the busiest frame: %d (%d triangles), %d aircraft\n", most.drawCalls,
                most.triangles, velmora::AircraftManager::Instance()->ActiveHostageCount());
}

/// A whole number from the environment, or `otherwise`.
long FromEnvironment(const char* name, long otherwise) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::atol(value) : otherwise;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    int bodies = 0;
    {
        GameFixture game(static_cast<std::uint32_t>(FromEnvironment("VELMORA_SEED", 1)));
        if (!StartTheBusiestBossLevel(game)) std::fprintf(stderr, "the boss level did not start\n");
        KeepItBusy();
        game.Step();
        bodies = static_cast<int>(engine::FindObjectsOfType<engine::Rigidbody>().size());
        std::printf("boss level of stage 20: %d aircraft, %d bodies in the physics world\n",
                    velmora::AircraftManager::Instance()->ActiveHostageCount(), bodies);
        g_game = &game;
        benchmark::RegisterBenchmark("WorldFrame/BossLevel30Aircraft", WorldFrame)
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(3000);
        benchmark::RegisterBenchmark("BareBullet", BareBullet)->Arg(bodies)->Unit(benchmark::kMicrosecond);
        benchmark::RunSpecifiedBenchmarks();
        CountAllocations(game, static_cast<int>(FromEnvironment("VELMORA_ALLOCATION_FRAMES", 600)));
        g_game = nullptr;
    }
    CountDrawCalls();
    benchmark::Shutdown();
    return 0;
}
