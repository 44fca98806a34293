#pragma once
// Helpers of the physics tests: a boot with the physics module, the shapes the scenes are made of, and a
// component that writes every contact it hears of into one log.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/physics/physics_module.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "support/harness.h"

namespace velmora::testing {

/// One frame of this length is exactly one physics step.
inline constexpr double kStep = 0.02;

inline std::vector<std::function<std::unique_ptr<engine::Module>()>> PhysicsModules() {
    return {[] { return std::make_unique<engine::PhysicsModule>(); }};
}

/// A dynamic ball.
inline engine::SceneObject& MakeBall(engine::Scene& scene, std::string name, engine::Vector3 at,
                                     float radius = 0.5f) {
    engine::SceneObject& ball = scene.CreateObject(std::move(name));
    ball.transform().position(at);
    ball.Add<engine::SphereCollider>().radius(radius);
    ball.Add<engine::Rigidbody>();
    return ball;
}

/// A static box.
inline engine::SceneObject& MakeBox(engine::Scene& scene, std::string name, engine::Vector3 at,
                                    engine::Vector3 size, bool trigger = false) {
    engine::SceneObject& box = scene.CreateObject(std::move(name));
    box.transform().position(at);
    auto& collider = box.Add<engine::BoxCollider>();
    collider.size(size);
    collider.isTrigger(trigger);
    return box;
}

/// Lines of "<own object> <moment> <other object>".
inline std::vector<std::string>& ContactLines() {
    static std::vector<std::string> lines;
    return lines;
}

struct ContactLog : engine::Component {
    void OnTriggerEnter(engine::Collider& other) override { Write("enter", other); }
    void OnTriggerStay(engine::Collider& other) override { Write("stay", other); }
    void OnTriggerExit(engine::Collider& other) override { Write("exit", other); }
    void OnCollisionEnter(engine::Collision& collision) override {
        last = collision;
        Write("hit", *collision.collider);
    }
    void Write(const char* moment, engine::Collider& other) {
        ContactLines().push_back(object().name + " " + moment + " " + other.object().name);
    }
    engine::Collision last;
};

inline int CountLines(const std::string& line) {
    int count = 0;
    for (const std::string& l : ContactLines()) count += l == line ? 1 : 0;
    return count;
}

inline void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override { ContactLines().clear(); }
};

}  // namespace velmora::testing
