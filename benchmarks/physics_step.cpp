// One 0.02 s step of 30 balls falling onto a floor: in a bare Bullet world, through the physics module, and
// through a whole frame of the loop. The ratios between them, from one run, are the cost of the layers above
// Bullet (taking in placements, writing poses back, contacts, the drawn poses).

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/physics/physics_module.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"

namespace {

constexpr int kBalls = 30;
constexpr float kStep = 0.02f;
/// Two seconds: the balls fall, land, roll and settle, then they are dropped again (outside the timing).
constexpr int kStepsPerDrop = 100;
constexpr float kAngularDrag = 0.05f;  // a body's default

engine::Vector3 StartOf(int i) {
    return {static_cast<float>(i % 6) * 1.5f - 3.75f, 2.0f + static_cast<float>(i / 6) * 1.5f,
            static_cast<float>(i % 2) * 0.3f};
}

void BareBullet(benchmark::State& state) {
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
    float angularDamping = 1 - std::pow(1 / (1 + kAngularDrag * kStep), 1 / kStep);
    for (int i = 0; i < kBalls; ++i) {
        balls.push_back(std::make_unique<btRigidBody>(1, nullptr, &ballShape, inertia));
        balls.back()->setDamping(0, angularDamping);
        balls.back()->setSleepingThresholds(0.1f, 0.1f);
        world.addRigidBody(balls.back().get());
    }
    auto drop = [&] {
        for (int i = 0; i < kBalls; ++i) {
            engine::Vector3 at = StartOf(i);
            balls[i]->setCenterOfMassTransform(
                btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)));
            balls[i]->setLinearVelocity(btVector3(0, 0, 0));
            balls[i]->setAngularVelocity(btVector3(0, 0, 0));
            balls[i]->activate(true);
        }
    };

    int steps = 0;
    for (auto _ : state) {
        if (steps++ % kStepsPerDrop == 0) {
            state.PauseTiming();
            drop();
            state.ResumeTiming();
        }
        world.stepSimulation(kStep, 0);
    }
    for (auto& ball : balls) world.removeRigidBody(ball.get());
    world.removeRigidBody(&floor);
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
    int steps = 0;
    for (auto _ : state) {
        if (steps++ % kStepsPerDrop == 0) {
            state.PauseTiming();
            DropScene();
            state.ResumeTiming();
        }
        stepOnce();
    }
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
