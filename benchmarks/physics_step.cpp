// One 0.02 s step of 30 balls falling onto a floor: in a bare Bullet world, through the physics module, and
// through a whole frame of the loop. The ratios between them, from one run, are the cost of the layers above
// Bullet (taking in placements, writing poses back, contacts, the drawn poses).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bare_bullet.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_module.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"

namespace {

constexpr int kBalls = 30;
using bare_bullet::kStep;
using bare_bullet::StartOf;

void BareBullet(benchmark::State& state) {
    bare_bullet::Run(state, kBalls);
}

std::vector<engine::Ref<engine::Rigidbody>> g_balls;

void BootScene() {
    engine::BootOptions options;
    options.modules.push_back([] { return std::make_unique<engine::PhysicsModule>(); });
    options.build = [](engine::Scene& scene) {
        engine::SceneObject& floor = scene.CreateObject("floor");
        floor.transform().position({0, -0.5f, 0});
        floor.Add<engine::BoxCollider>().size({20, 1, 20});
        for (int i = 0; i < kBalls; ++i) {
            engine::SceneObject& ball = scene.CreateObject("ball");
            ball.transform().position(StartOf(i));
            ball.Add<engine::SphereCollider>();
            g_balls.emplace_back(ball.Add<engine::Rigidbody>());
        }
    };
    engine::Loop::Boot(std::move(options));
}

void DropScene() {
    for (int i = 0; i < kBalls; ++i) {
        g_balls[i]->position(StartOf(i));
        g_balls[i]->rotation(engine::Quaternion::identity());
        g_balls[i]->velocity(engine::Vector3::zero());
        g_balls[i]->angularVelocity(engine::Vector3::zero());
    }
}

template <typename StepOnce>
void ThroughTheEngine(benchmark::State& state, StepOnce stepOnce) {
    BootScene();
    bare_bullet::StepDropping(state, DropScene, stepOnce);
    g_balls.clear();
    engine::Loop::Shutdown();
}

void PhysicsModuleStep(benchmark::State& state) {
    ThroughTheEngine(state, [] { engine::Loop::Find<engine::PhysicsModule>()->PhysicsStep(kStep); });
}

/// A frame as long as a step: the module's frame phases and the scene's, around the step itself.
void LoopFrame(benchmark::State& state) {
    ThroughTheEngine(state, [] { engine::Loop::Frame(kStep); });
}

}  // namespace

BENCHMARK(BareBullet);
BENCHMARK(PhysicsModuleStep);
BENCHMARK(LoopFrame);
BENCHMARK_MAIN();
