/*
 * Steps rigid bodies 0.02 s at a time and compares them with figures worked out by hand, or one
 * run with another. Each test's builder fills the scene and keeps Refs to the bodies, which can be
 * pushed as soon as the Harness exists. Collisions and triggers are noted by ContactLog components
 * in a list of lines that CountLines searches. The expected figures rest on the order of
 * integration: speed changes first, then position moves by the new speed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "physics_fixture.h"

using namespace engine;
using namespace velmora::testing;

namespace {

/// Moves its kinematic body by `velocity` every step.
struct Mover : Component {
    Vector3 velocity;
    void FixedUpdate() override {
        auto* body = GetComponent<Rigidbody>();
        // The target is counted from where the body is now, so the distances add up over the
        // steps.
        body->MovePosition(body->position() + velocity * Time::deltaTime());
    }
};

}  // namespace

TEST_F(PhysicsTest, ABodyFallsLandsOnceAndBothSidesHearOfIt) {
    Ref<Rigidbody> falling, landing;
    Ref<ContactLog> ballLog, groundLog;
    Ref<Collider> ground;
    Harness game(
        [&](Scene& scene) {
            // The floor reaches from x = -10 to 10, so this ball at -30 falls freely for the whole
            // test, while the one at x = 5 lands.
            falling = MakeBall(scene, "faller", {-30, 10, 0}).GetComponent<Rigidbody>();
            SceneObject& floor = MakeBox(scene, "ground", {0, -0.5f, 0}, {20, 1, 20});
            ground = floor.GetComponent<Collider>();
            groundLog = floor.Add<ContactLog>();
            SceneObject& ball = MakeBall(scene, "ball", {5, 3, 0});
            ballLog = ball.Add<ContactLog>();
            landing = ball.GetComponent<Rigidbody>();
        },
        PhysicsModules());

    // One second in the air: each step adds g dt to the speed, then moves by it.
    game.Step(50, kStep);
    EXPECT_NEAR(falling->velocity().y, -9.81f, 1e-3f);
    // The drop is g dt² (1 + 2 + ... + 50) = 9.81 x 0.0004 x 1275 = 5.003. The continuous formula
    // would give 4.905, well outside the tolerance.
    EXPECT_NEAR(falling->position().y, 10 - 9.81f * 0.02f * 0.02f * (50 * 51 / 2.0f), 1e-3f);
    EXPECT_EQ(CountLines("ball hit ground"), 1);

    game.Step(100, kStep);
    EXPECT_NEAR(landing->position().y, 0.5f, 0.02f) << "rests on the ground's top";
    EXPECT_NEAR(landing->velocity().magnitude(), 0, 0.05f);
    EXPECT_EQ(CountLines("ball hit ground"), 1) << "a collision is reported when it begins";
    EXPECT_EQ(CountLines("ground hit ball"), 1);

    // A collision is told from the listener's side: collider, object and rigidbody are the other
    // party's, and the normal points toward the listener, up for the ball and down for the ground.
    const Collision& hit = ballLog->last;
    EXPECT_EQ(hit.collider.get(), ground.get());
    EXPECT_EQ(hit.object.get(), &ground->object());
    EXPECT_FALSE(hit.rigidbody) << "the ground is static";
    ASSERT_FALSE(hit.contacts.empty());
    ExpectNear(hit.contacts.front().normal, Vector3::up(), 1e-3f);
    EXPECT_EQ(hit.contacts.front().thisCollider.get(), landing->GetComponent<Collider>());
    // The other's velocity less one's own: the ball falls 2.5 before touching and so arrives at
    // about -7, which makes this about +7.
    EXPECT_GT(hit.relativeVelocity.y, 5) << "the ground came at the ball from below";
    EXPECT_EQ(groundLog->last.rigidbody.get(), landing.get());
    ExpectNear(groundLog->last.contacts.front().normal, Vector3::down(), 1e-3f);

    // At rest it falls asleep; a push wakes it.
    game.Step(150, kStep);
    EXPECT_TRUE(landing->IsSleeping());
    landing->AddForce({0, 5, 0}, ForceMode::VelocityChange);
    EXPECT_FALSE(landing->IsSleeping());
    // A tenth of a second at a little under 5 upward lifts it about 0.44, clear of the 0.6 asked
    // for.
    game.Step(5, kStep);
    EXPECT_GT(landing->position().y, 0.6f);
}

TEST_F(PhysicsTest, AKinematicBodyPushesDynamicOnesAndCanBecomeDynamic) {
    Ref<Rigidbody> pusher, ball, hovering;
    Harness game(
        [&](Scene& scene) {
            MakeBox(scene, "ground", {0, -0.5f, 0}, {40, 1, 40});
            ball = MakeBall(scene, "ball", {0, 0.5f, 0}).GetComponent<Rigidbody>();
            SceneObject& box = MakeBox(scene, "pusher", {-3, 0.5f, 0}, {1, 1, 1});
            // The ground, without a Rigidbody, is static; adding one here is what lets the box be
            // moved.
            pusher = box.Add<Rigidbody>();
            pusher->isKinematic(true);
            box.Add<Mover>().velocity = {2, 0, 0};
            // Stands at z = 10, out of the pusher's way along x, so that gravity alone could move
            // it.
            SceneObject& lift = MakeBox(scene, "hovering", {0, 5, 10}, {1, 1, 1});
            hovering = lift.Add<Rigidbody>();
            hovering->isKinematic(true);
        },
        PhysicsModules());

    game.Step(150, kStep);
    // 150 steps are 3 s: -3 + 2 x 3 = 3.
    EXPECT_NEAR(pusher->position().x, 3, 1e-3f) << "moved exactly as told, whatever it pushed";
    EXPECT_FLOAT_EQ(pusher->position().y, 0.5f);
    // Touching, the centres are 0.5 + 0.5 = 1 apart; 0.9 leaves room for a slight overlap.
    EXPECT_GT(ball->position().x, pusher->position().x + 0.9f) << "the ball was pushed ahead of it";
    EXPECT_NEAR(hovering->position().y, 5, 1e-6f) << "gravity does not move a kinematic body";

    hovering->isKinematic(false);
    // Half a second of falling gives a speed of 4.9 and a drop of about 1.28, to y = 3.72.
    game.Step(25, kStep);
    EXPECT_LT(hovering->position().y, 4);
    EXPECT_LT(hovering->velocity().y, -4);
}

TEST_F(PhysicsTest, ForceModesChangeTheVelocityAsTheyShould) {
    struct Case {
        ForceMode mode;
        float expected;  // change of speed after one step, for 4 along z on a body of mass 2
    };
    // Force and Impulse are divided by the mass, Force and Acceleration are multiplied by the
    // step's length, and VelocityChange is taken as it is. A mass of 2 keeps the four results
    // apart: 0.04, 0.08, 2 and 4.
    const Case cases[] = {
        {ForceMode::Force, 4.0f / 2 * 0.02f},
        {ForceMode::Acceleration, 4.0f * 0.02f},
        {ForceMode::Impulse, 4.0f / 2},
        {ForceMode::VelocityChange, 4.0f},
    };
    std::vector<Ref<Rigidbody>> bodies;
    Harness game(
        [&](Scene& scene) {
            // Three units apart and without gravity, the balls do not touch, and each keeps to its
            // own mode.
            for (int i = 0; i < 4; ++i) {
                auto& body = *MakeBall(scene, "ball", {i * 3.0f, 0, 0}).GetComponent<Rigidbody>();
                body.useGravity = false;
                body.mass(2);
                bodies.emplace_back(body);
            }
        },
        PhysicsModules());
    for (int i = 0; i < 4; ++i) bodies[i]->AddForce({0, 0, 4}, cases[i].mode);
    game.Step(1, kStep);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(bodies[i]->velocity().z, cases[i].expected, 1e-5f) << "case " << i;
        EXPECT_NEAR(bodies[i]->velocity().x, 0, 1e-6f);
    }
    // No new force is added: had the first one lingered, the speed would now be 0.08.
    game.Step(1, kStep);
    EXPECT_NEAR(bodies[0]->velocity().z, cases[0].expected, 1e-5f) << "a force lasts one step";
}

TEST_F(PhysicsTest, TorqueTurnsABodyAboutTheRightAxis) {
    Ref<Rigidbody> spinner, roller;
    Harness game(
        [&](Scene& scene) {
            for (const char* name : {"spinner", "roller"}) {
                SceneObject& object = MakeBox(scene, name, {0, 0, 0}, {1, 1, 1});
                auto& body = object.Add<Rigidbody>();
                body.useGravity = false;
                body.angularDrag = 0;
                (std::string(name) == "spinner" ? spinner : roller) = body;
            }
            // Both boxes are made at the origin, so this one has to move away before the first
            // step or they would collide.
            roller->transform().position({5, 0, 0});
            roller->transform().rotation(Quaternion::Euler(0, 90, 0));
        },
        PhysicsModules());

    // A unit cube of mass 1 has an inertia of 1/6 about each axis.
    spinner->AddTorque({0, 1, 0}, ForceMode::Impulse);
    // Read without a step between: the torque acts on the velocity at once, 1 / (1/6) = 6 radians
    // a second.
    ExpectNear(spinner->angularVelocity(), {0, 6, 0}, 1e-3f);
    // Its own forward axis points along world x.
    roller->AddRelativeTorque({0, 0, 2}, ForceMode::VelocityChange);
    ExpectNear(roller->angularVelocity(), {2, 0, 0}, 1e-4f);

    // Without angular drag the spins stay constant, so the spinner turns 6 x 0.5 = 3 radians and
    // the roller 2 x 0.5 = 1.
    game.Step(25, kStep);  // half a second
    Vector3 facing = spinner->rotation() * Vector3::forward();
    ExpectNear(facing, {std::sin(3.0f), 0, std::cos(3.0f)}, 2e-3f);
    // Turning about +x carries its up axis toward +z.
    Vector3 up = roller->rotation() * Vector3::up();
    ExpectNear(up, {0, std::cos(1.0f), std::sin(1.0f)}, 2e-3f);
    ExpectNear(roller->position(), {5, 0, 0}, 1e-5f);
}

TEST_F(PhysicsTest, ConstraintsFreezeTheAxesTheyName) {
    Ref<Rigidbody> body;
    Harness game(
        [&](Scene& scene) {
            body = MakeBall(scene, "ball", {0, 0, 0}).GetComponent<Rigidbody>();
            body->useGravity = false;
            body->angularDrag = 0;
            // The flags are joined bit by bit. Each push below has one part along a frozen axis,
            // which must vanish, and one along a free axis, which must come through whole.
            body->constraints = kFreezePositionX | kFreezeRotationY;
        },
        PhysicsModules());
    body->AddForce({5, 0, 5}, ForceMode::VelocityChange);
    body->AddTorque({0, 3, 3}, ForceMode::VelocityChange);
    game.Step(10, kStep);
    ExpectNear(body->velocity(), {0, 0, 5}, 1e-5f);
    ExpectNear(body->angularVelocity(), {0, 0, 3}, 1e-5f);
    EXPECT_FLOAT_EQ(body->position().x, 0);
}

namespace {

/// Turns its body a little each step and flies it on at height 0, placing pose and height either with
/// one call or with two.
struct Steerer : Component {
    // Shared by every Steerer, so it is set before each run's scene is built.
    static inline bool together = false;
    void FixedUpdate() override {
        auto* body = GetComponent<Rigidbody>();
        Vector3 euler = body->rotation().eulerAngles();
        euler.y += 3;
        Quaternion turned = Quaternion::Euler(euler);
        Vector3 position = body->position();
        position.y = 0;
        if (together) {
            // The body has not turned yet, so the heading comes from the new rotation, normalized
            // to match what the body returns in the other branch.
            body->velocity(turned.normalized() * Vector3::forward() * 4);
            body->SetPositionAndRotation(position, turned);
        } else {
            body->rotation(turned);
            // Has to follow the rotation call, since it reads the heading back from the body.
            body->velocity(body->rotation() * Vector3::forward() * 4);
            body->position(position);
        }
    }
};

}  // namespace

TEST_F(PhysicsTest, PlacingPositionAndRotationAtOnceEndsAsPlacingThemInTurn) {
    Ref<Rigidbody> body;
    auto build = [&](Scene& scene) {
        SceneObject& craft = MakeBall(scene, "craft", {0, 0.5f, 0});
        auto& sensor = craft.Add<SphereCollider>();
        sensor.radius(1.5f);
        sensor.isTrigger(true);
        craft.Add<Steerer>();
        body = craft.GetComponent<Rigidbody>();
        body->useGravity = false;
        // At 4 a second and 3 degrees a step, a lap is 9.6 long, a circle of radius 1.53. Starting
        // toward +z and turning toward +x, the craft is farthest out near x = 3.06, right in the
        // pad.
        MakeBox(scene, "pad", {3, 0, 0}, {1, 1, 1}, true).Add<ContactLog>();
    };
    auto fly = [&](bool together) {
        Steerer::together = together;
        // The list outlives a run, so it is emptied here and each run's lines are returned as a
        // copy.
        ContactLines().clear();
        Harness game(build, PhysicsModules());
        std::vector<float> poses;
        // Frames of 60 a second against 50 steps: the drawn poses lie between steps.
        for (int frame = 0; frame < 180; ++frame) {
            game.Step();
            const Vector3 at = body->position();
            const Quaternion facing = body->rotation();
            const Vector3 shown = body->transform().position();
            // Takes in both the body's own pose and the drawn position, so a difference in either
            // would show.
            poses.insert(poses.end(),
                         {at.x, at.y, at.z, facing.x, facing.y, facing.z, facing.w, shown.x, shown.z});
        }
        return std::pair(poses, ContactLines());
    };
    const auto [inTurn, inTurnContacts] = fly(false);
    const auto [atOnce, atOnceContacts] = fly(true);
    EXPECT_EQ(atOnce, inTurn) << "every pose, bit for bit";
    EXPECT_EQ(atOnceContacts, inTurnContacts);
    // A lap takes 2.4 seconds: the sensor enters the pad in both laps, the ball itself in the first.
    EXPECT_EQ(CountLines("pad enter craft"), 3);
    // These are the second run's lines. Its 3 seconds end a quarter into the second lap with the
    // sensor still in the pad, hence one exit fewer than entries.
    EXPECT_EQ(CountLines("pad exit craft"), 2);
}
