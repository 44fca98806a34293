#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "physics_fixture.h"

using namespace engine;
using namespace velmora::testing;

namespace {

/// Checks in every step that the transform shows the physics pose; can move its body once inside a step.
struct StepProbe : Component {
    int steps = 0;
    int mismatches = 0;
    int jumpAtStep = -1;
    void FixedUpdate() override {
        auto* body = GetComponent<Rigidbody>();
        if (!(transform().position() == body->position())) ++mismatches;
        if (++steps == jumpAtStep) body->position(body->position() + Vector3(1, 0, 0));
    }
};

}  // namespace

TEST_F(PhysicsTest, BodiesAreDrawnBetweenStepsAndSnapWhenPlacedFromOutside) {
    Ref<Rigidbody> body;
    Ref<StepProbe> probe;
    Harness game(
        [&](Scene& scene) {
            body = MakeBall(scene, "ball", {0, 0, 0}).GetComponent<Rigidbody>();
            body->useGravity = false;
            body->drag = 0;
            body->velocity({1, 0, 0});
            probe = body->object().Add<StepProbe>();
        },
        PhysicsModules());

    // At 60 frames a second against 50 steps, the drawn pose runs exactly one step behind real time, and so
    // moves on by the same amount every frame, also in the frames without a step.
    double time = 0;
    for (int frame = 1; frame <= 12; ++frame) {
        game.Step();
        time += Harness::kFrame;
        int steps = static_cast<int>(time / kStep + 1e-6);
        EXPECT_NEAR(body->position().x, steps * kStep, 1e-5) << "frame " << frame;
        if (steps > 0) {
            EXPECT_NEAR(body->transform().position().x, time - kStep, 1e-4) << "frame " << frame;
        }
    }
    EXPECT_EQ(probe->mismatches, 0);

    // Placed from outside a step: the body is there at once, and it is drawn there, not on its way.
    body->transform().position({10, 0, 0});
    EXPECT_FLOAT_EQ(body->position().x, 10);
    game.Step();
    EXPECT_GE(body->transform().position().x, 10 - 1e-5f);
    EXPECT_LE(body->transform().position().x, 10.04f);
    ExpectNear(body->velocity(), {1, 0, 0}, 1e-5f);

    // Moved inside a step: drawn on its way there.
    probe->jumpAtStep = probe->steps + 1;
    float before = body->transform().position().x;
    while (probe->steps < probe->jumpAtStep) game.Step();
    float drawn = body->transform().position().x;
    EXPECT_GT(drawn, before);
    EXPECT_LT(drawn, body->position().x - 0.01f);
    EXPECT_EQ(probe->mismatches, 0);
}

namespace {

/// A pile of balls dropped onto a floor, its contacts logged with their step.
void BuildPile(Scene& scene) {
    MakeBox(scene, "floor", {0, -0.5f, 0}, {20, 1, 20}).Add<ContactLog>();
    for (int i = 0; i < 8; ++i) {
        SceneObject& ball = MakeBall(scene, "ball" + std::to_string(i),
                                     {0.3f * static_cast<float>(i % 3), 1.0f + 1.1f * i, 0.2f * i});
        ball.Add<ContactLog>();
    }
}

std::vector<Vector3> Positions() {
    std::vector<Vector3> positions;
    for (Rigidbody* body : FindObjectsOfType<Rigidbody>()) positions.push_back(body->position());
    return positions;
}

}  // namespace

TEST_F(PhysicsTest, TheSameInputGivesTheSameWorldInEveryBoot) {
    Harness game(BuildPile, PhysicsModules());
    game.Step(150, kStep);
    std::vector<Vector3> first = Positions();
    std::vector<std::string> firstContacts = ContactLines();
    ASSERT_EQ(first.size(), 8u);
    EXPECT_GT(firstContacts.size(), 8u);

    // Settings of one boot do not reach the next.
    Physics::IgnoreLayerCollision(3, 4);
    Physics::gravity({0, -1, 0});
    ContactLines().clear();
    game.Reboot();
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 4));
    ExpectNear(Physics::gravity(), {0, -9.81f, 0}, 0);

    game.Step(150, kStep);
    std::vector<Vector3> second = Positions();
    ASSERT_EQ(second.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].x, second[i].x);
        EXPECT_EQ(first[i].y, second[i].y);
        EXPECT_EQ(first[i].z, second[i].z);
    }
    EXPECT_EQ(ContactLines(), firstContacts);
}
