#pragma once
// What the engine's physics is measured against: a bare Bullet world of balls falling onto a floor, dropped
// again every two seconds (outside the timing), stepped 0.02 s at a time.

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/base/vector3.h"

namespace bare_bullet {

constexpr float kStep = 0.02f;
/// Two seconds: the balls fall, land, roll and settle, then they are dropped again.
constexpr int kStepsPerDrop = 100;
constexpr float kAngularDrag = 0.05f;  // a body's default

/// Where ball `i` is dropped from: rows of six, a little apart in depth.
inline engine::Vector3 StartOf(int i) {
    return {static_cast<float>(i % 6) * 1.5f - 3.75f, 2.0f + static_cast<float>(i / 6) * 1.5f,
            static_cast<float>(i % 2) * 0.3f};
}

/// Calls `step` once an iteration, and `drop` outside the timing before the first and every kStepsPerDrop
/// steps after it.
template <typename Drop, typename Step>
void StepDropping(benchmark::State& state, Drop&& drop, Step&& step) {
    int steps = 0;
    for (auto _ : state) {
        if (steps++ % kStepsPerDrop == 0) {
            state.PauseTiming();
            drop();
            state.ResumeTiming();
        }
        step();
    }
}

/// Steps a world of `count` balls once an iteration.
inline void Run(benchmark::State& state, int count) {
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
    const float angularDamping = 1 - std::pow(1 / (1 + kAngularDrag * kStep), 1 / kStep);
    for (int i = 0; i < count; ++i) {
        balls.push_back(std::make_unique<btRigidBody>(1, nullptr, &ballShape, inertia));
        balls.back()->setDamping(0, angularDamping);
        balls.back()->setSleepingThresholds(0.1f, 0.1f);
        world.addRigidBody(balls.back().get());
    }
    auto drop = [&] {
        for (int i = 0; i < count; ++i) {
            const engine::Vector3 at = StartOf(i);
            balls[i]->setCenterOfMassTransform(
                btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)));
            balls[i]->setLinearVelocity(btVector3(0, 0, 0));
            balls[i]->setAngularVelocity(btVector3(0, 0, 0));
            balls[i]->activate(true);
        }
    };

    StepDropping(state, drop, [&] { world.stepSimulation(kStep, 0); });
    for (auto& ball : balls) world.removeRigidBody(ball.get());
    world.removeRigidBody(&floor);
}

}  // namespace bare_bullet
