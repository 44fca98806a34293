#pragma once
// Helpers of the 2D physics tests: a boot with the 2D physics module, the shapes the scenes are made of, and
// a component that writes every contact it hears of into one log.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics2d/hinge_joint2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/physics2d_module.h"
#include "engine/physics2d/spring_joint2d.h"
#include "engine/scene/scene.h"
#include "support/harness.h"

namespace velmora::testing {

/// One frame of this length is exactly one physics step.
inline constexpr double kStep = 0.02;

inline std::vector<std::function<std::unique_ptr<engine::Module>()>> Physics2DModules() {
    return {[] { return std::make_unique<engine::Physics2DModule>(); }};
}

/// A dynamic body with a box collider.
inline engine::SceneObject& MakeCrate(engine::Scene& scene, std::string name, engine::Vector2 at,
                                      engine::Vector2 size = {1, 1}) {
    engine::SceneObject& crate = scene.CreateObject(std::move(name));
    crate.transform().position(at);
    crate.Add<engine::BoxCollider2D>().size(size);
    crate.Add<engine::Rigidbody2D>();
    return crate;
}

/// A static box without a body.
inline engine::SceneObject& MakeWall(engine::Scene& scene, std::string name, engine::Vector2 at,
                                     engine::Vector2 size, bool trigger = false) {
    engine::SceneObject& wall = scene.CreateObject(std::move(name));
    wall.transform().position(at);
    auto& box = wall.Add<engine::BoxCollider2D>();
    box.size(size);
    box.isTrigger(trigger);
    return wall;
}

/// Lines of "<own object> <moment> <other object>".
inline std::vector<std::string>& ContactLines() {
    static std::vector<std::string> lines;
    return lines;
}

struct ContactLog : engine::Component {
    void OnTriggerEnter2D(engine::Collider2D& other) override { Write("enter", other); }
    void OnCollisionEnter2D(engine::Collision2D& collision) override {
        last = collision;
        Write("hit", *collision.collider);
    }
    void Write(const char* moment, engine::Collider2D& other) {
        ContactLines().push_back(object().name + " " + moment + " " + other.object().name);
    }
    engine::Collision2D last;
};

inline void ExpectNear(engine::Vector2 actual, engine::Vector2 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

class Physics2DTest : public ::testing::Test {
protected:
    void SetUp() override { ContactLines().clear(); }
};

}  // namespace velmora::testing
