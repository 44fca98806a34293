// The real scene at its busiest: the last stage's boss level, its missiles flying, with the sky topped up
// to 30 aircraft. Measured in one run:
//   - a whole frame of the loop without drawing, beside a bare Bullet step of as many bodies;
//   - the heap allocations made during frames of steady flight (a replaced global operator new counts
//     them; with VELMORA_ALLOCATION_TRACE set, the first few print where they come from);
//   - the draw calls of that busiest frame, drawn offscreen.
// Lives are topped up between timed frames, so that collisions do not end the run being measured.

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <execinfo.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "core/flight/aircraft_manager.h"
#include "core/run/mission_controller.h"
#include "engine/graphics/graphics_module.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "support/play/busiest_frame.h"
#include "support/play/game_fixture.h"

namespace {

std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};
int g_traces = 0;

void* Allocate(std::size_t size) {
    if (g_counting.load(std::memory_order_relaxed)) {
        g_allocations.fetch_add(1, std::memory_order_relaxed);
        if (g_traces > 0) {
            --g_traces;
            void* frames[24];
            const int depth = ::backtrace(frames, 24);
            ::backtrace_symbols_fd(frames, depth, STDERR_FILENO);
            ::write(STDERR_FILENO, "----\n", 5);
        }
    }
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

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

/// A bare Bullet world of `state.range(0)` balls falling onto a floor, dropped again every two seconds.
void BareBullet(benchmark::State& state) {
    constexpr float kStep = 0.02f;
    const int count = static_cast<int>(state.range(0));
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
    world.setGravity(btVector3(0, -9.81f, 0));
    btBoxShape floorShape(btVector3(10, 0.5f, 10));
    btRigidBody floor(0, nullptr, &floorShape);
    floor.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
    world.addRigidBody(&floor);
    btSphereShape ballShape(0.5f);
    btVector3 inertia;
    ballShape.calculateLocalInertia(1, inertia);
    std::vector<std::unique_ptr<btRigidBody>> balls;
    for (int i = 0; i < count; ++i) {
        balls.push_back(std::make_unique<btRigidBody>(1, nullptr, &ballShape, inertia));
        balls.back()->setSleepingThresholds(0.1f, 0.1f);
        world.addRigidBody(balls.back().get());
    }
    int steps = 0;
    for (auto _ : state) {
        if (steps++ % 100 == 0) {
            state.PauseTiming();
            for (int i = 0; i < count; ++i) {
                balls[i]->setCenterOfMassTransform(btTransform(
                    btQuaternion::getIdentity(), btVector3(static_cast<float>(i % 6) * 1.5f - 3.75f,
                                                           2.0f + static_cast<float>(i / 6) * 1.5f, 0)));
                balls[i]->setLinearVelocity(btVector3(0, 0, 0));
                balls[i]->activate(true);
            }
            state.ResumeTiming();
        }
        world.stepSimulation(kStep, 0);
    }
    for (auto& ball : balls) world.removeRigidBody(ball.get());
    world.removeRigidBody(&floor);
}

/// Allocations in `frames` frames of steady flight, topped up before (not during) them.
void CountAllocations(GameFixture& game, int frames) {
    KeepItBusy();
    game.Step(10);
    const char* trace = std::getenv("VELMORA_ALLOCATION_TRACE");
    g_traces = trace ? std::atoi(trace) : 0;
    long most = 0, framesWith = 0, total = 0;
    for (int f = 0; f < frames; ++f) {
        g_allocations = 0;
        g_counting = true;
        game.Step();
        g_counting = false;
        const long made = g_allocations;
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

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    int bodies = 0;
    {
        GameFixture game;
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
        CountAllocations(game, 600);
        g_game = nullptr;
    }
    CountDrawCalls();
    benchmark::Shutdown();
    return 0;
}
