/*
 * Checks how 2D bodies move under gravity, forces, kinematic moves, frozen axes, sleep and direct
 * placement. Each test builds its scene in a Harness callback, keeps Ref handles to the bodies and
 * then advances the game by whole or half steps of 0.02 seconds, so the expected values can be
 * worked out by hand. Global settings such as gravity are changed only once the Harness is up, and
 * values read before the first step show what a setter does at once.
 */
#include "engine/physics2d/rigidbody2d.h"

#include "physics2d_fixture.h"
#include "support/log_capture.h"

using namespace engine;
using namespace velmora::testing;

namespace {

/// Sends its kinematic body along x by `speed` a second, a step at a time.
struct Pusher : Component {
    float speed = 2.5f;
    void FixedUpdate() override {
        auto* body = GetComponent<Rigidbody2D>();
        // The target starts from the current position, so the moves add up: 40 steps of 2.5 * 0.02
        // = 0.05 end at x 2. The 0.02 is the step length written out and has to agree with kStep.
        body->MovePosition(body->position() + Vector2(speed * 0.02f, 0));
    }
};

TEST_F(Physics2DTest, ABodyFallsUnderGravityAndAScaledOneFallsSlower) {
    Ref<Rigidbody2D> full, half;
    Harness game(
        [&](Scene& scene) {
            full = MakeCrate(scene, "full", {0, 0}).GetComponent<Rigidbody2D>();
            half = MakeCrate(scene, "half", {5, 0}).GetComponent<Rigidbody2D>();
            half->gravityScale(0.5f);
        },
        Physics2DModules());
    game.Step(50, kStep);
    // One second of steps: v = g t, and the distance of the steps' sums.
    EXPECT_NEAR(full->velocity().y, -9.81f, 1e-3f);
    // Velocity is updated before position, so step n moves the body by 9.81 * 0.02 * n * 0.02. The
    // sum over 1 to 50 is about 5.003, not the 4.905 of g t² / 2.
    EXPECT_NEAR(full->position().y, -9.81f * 0.02f * 0.02f * 50 * 51 / 2, 1e-3f);
    EXPECT_NEAR(half->velocity().y, -9.81f * 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(half->position().x, 5);
}

TEST_F(Physics2DTest, AKinematicMovePushesADynamicBodyAndLandsOnItsTarget) {
    Ref<Rigidbody2D> pusher, crate;
    Harness game(
        [&](Scene& scene) {
            SceneObject& wall = MakeCrate(scene, "pusher", {0, 0});
            pusher = wall.GetComponent<Rigidbody2D>();
            pusher->bodyType(RigidbodyType2D::Kinematic);
            wall.Add<Pusher>();
            // Unit boxes at 0 and 1.5 leave a gap of 0.5, so the pusher travels about ten steps
            // before it touches the crate.
            crate = MakeCrate(scene, "crate", {1.5f, 0}).GetComponent<Rigidbody2D>();
            // Without gravity the crate stays level with the pusher and is met face to face.
            crate->gravityScale(0);
        },
        Physics2DModules());
    game.Step(40, kStep);
    EXPECT_NEAR(pusher->position().x, 2, 1e-4f);
    EXPECT_EQ(pusher->velocity(), Vector2::zero());  // moved, not sent flying
    // Pushed ahead of the pusher's face, never through it.
    EXPECT_GT(crate->position().x, 2.9f);
    EXPECT_GT(crate->velocity().x, 0);
}

TEST_F(Physics2DTest, ConstraintsHoldFrozenAxesAgainstVelocityGravityAndTorque) {
    struct Case {
        std::uint32_t constraints;
        bool xStays, yStays, turns;
    };
    // Freezing one axis leaves the other axis and the turning free; freezing both still lets the
    // crate spin.
    const Case cases[] = {
        {kFreeze2DNone, false, false, true},      {kFreeze2DPositionX, true, false, true},
        {kFreeze2DPositionY, false, true, true},  {kFreeze2DPosition, true, true, true},
        {kFreeze2DRotation, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.constraints);
        Ref<Rigidbody2D> body;
        // A new scene for each case, so no motion carries over from the case before.
        Harness game(
            [&](Scene& scene) {
                body = MakeCrate(scene, "crate", {1, 2}).GetComponent<Rigidbody2D>();
            },
            Physics2DModules());
        body->constraints(c.constraints);
        body->velocity({3, 0});
        body->AddTorque(5, ForceMode2D::Impulse);
        game.Step(25, kStep);
        // In 25 steps a free crate goes 1.5 along x and gravity takes it about 1.28 down, so a
        // margin of 0.01 clearly parts a held axis from a free one.
        EXPECT_EQ(std::abs(body->position().x - 1) < 0.01f, c.xStays);
        EXPECT_EQ(std::abs(body->position().y - 2) < 0.01f, c.yStays);
        EXPECT_EQ(std::abs(body->rotation()) > 1, c.turns);
    }
}

TEST_F(Physics2DTest, RotationIsDegreesCounterClockwiseAndNotWrapped) {
    Ref<Rigidbody2D> body;
    Harness game(
        [&](Scene& scene) {
            body = MakeCrate(scene, "wheel", {0, 0}).GetComponent<Rigidbody2D>();
            body->gravityScale(0);
            // With no drag the spin keeps its rate, which the last check of the test relies on.
            body->angularDrag(0);
        },
        Physics2DModules());
    body->rotation(90);
    ExpectNear(body->transform().right(), {0, 1}, 1e-5f);  // shown at once, outside a step
    body->angularVelocity(360);
    game.Step(100, kStep);
    // 100 steps are two seconds, or two full turns at 360 degrees a second. They add to the
    // starting 90, giving 810 where a wrapped angle would read 90 again.
    EXPECT_NEAR(body->rotation(), 90 + 720, 0.1f);
    EXPECT_NEAR(body->angularVelocity(), 360, 1e-3f);
}

TEST_F(Physics2DTest, TheTransformIsInterpolatedBetweenStepsAndAPlacementFromOutsideSnaps) {
    Ref<Rigidbody2D> body;
    Harness game(
        [&](Scene& scene) {
            body = MakeCrate(scene, "mover", {0, 0}).GetComponent<Rigidbody2D>();
            body->gravityScale(0);
            body->velocity({1, 0});
        },
        Physics2DModules());
    game.Step(4, kStep);
    game.Step(1, kStep / 2);  // no step: halfway into the next one
    // Four steps of 0.02 bring the body to 0.08. The transform blends the last two step positions
    // by the half step left over, 0.06 + 0.5 * 0.02 = 0.07, so it trails the body.
    EXPECT_NEAR(body->position().x, 0.08f, 1e-5f);
    EXPECT_NEAR(body->transform().position().x, 0.07f, 1e-5f);  // between 0.06 and 0.08

    body->transform().position({10, 5, 3});  // between steps: a teleport
    EXPECT_EQ(body->position(), Vector2(10, 5));
    // This half joins the one left over and makes a whole step. Nothing remains to blend with, so
    // the transform shows the step's start, 10, while the body is already at 10.02.
    game.Step(1, kStep / 2);  // one step, and no sliding from the old place
    EXPECT_NEAR(body->transform().position().x, 10, 1e-5f);
    EXPECT_NEAR(body->position().x, 10.02f, 1e-5f);
    EXPECT_FLOAT_EQ(body->transform().position().z, 3);  // the plane keeps the object's depth
    EXPECT_EQ(body->velocity(), Vector2(1, 0));
}

TEST_F(Physics2DTest, MassSharesForcesAndImpulses) {
    Ref<Rigidbody2D> light, heavy;
    Harness game(
        [&](Scene& scene) {
            light = MakeCrate(scene, "light", {0, 0}).GetComponent<Rigidbody2D>();
            heavy = MakeCrate(scene, "heavy", {5, 0}).GetComponent<Rigidbody2D>();
            heavy->mass(4);
        },
        Physics2DModules());
    // With no gravity, the velocities below come from the added forces alone.
    Physics2D::gravity({0, 0});
    light->AddForce({2, 0}, ForceMode2D::Impulse);
    heavy->AddForce({2, 0}, ForceMode2D::Impulse);
    // An impulse changes the velocity before any step runs, by impulse over mass: 2 / 1 and 2 / 4.
    EXPECT_NEAR(light->velocity().x, 2, 1e-5f);
    EXPECT_NEAR(heavy->velocity().x, 0.5f, 1e-5f);
    heavy->AddForce({0, 200});  // for one step only
    game.Step(3, kStep);
    // The force gives 200 / 4 = 50 a second squared for 0.02 seconds, which is 1. Had it lasted
    // all three steps, the result would be 3.
    EXPECT_NEAR(heavy->velocity().y, 200 / 4.0f * 0.02f, 1e-4f);
    // A unit box of mass 4 about its middle: m (w² + h²) / 12.
    EXPECT_NEAR(heavy->inertia(), 4 * 2 / 12.0f, 1e-4f);
}

TEST_F(Physics2DTest, ASleepingBodyStaysUntilWokenAndAStaticOneNeverFalls) {
    Ref<Rigidbody2D> sleeper, statue;
    Harness game(
        [&](Scene& scene) {
            sleeper = MakeCrate(scene, "sleeper", {0, 0}).GetComponent<Rigidbody2D>();
            statue = MakeCrate(scene, "statue", {5, 0}).GetComponent<Rigidbody2D>();
            statue->bodyType(RigidbodyType2D::Static);
        },
        Physics2DModules());
    sleeper->Sleep();
    game.Step(10, kStep);
    EXPECT_TRUE(sleeper->IsSleeping());
    EXPECT_EQ(sleeper->position(), Vector2(0, 0));
    sleeper->WakeUp();
    statue->velocity({0, 5});  // a static body does not move
    game.Step(10, kStep);
    EXPECT_LT(sleeper->position().y, -0.1f);
    EXPECT_EQ(statue->position(), Vector2(5, 0));
    // This turns the static body into a dynamic one. The velocity set above was not kept: at 5 a
    // second it would rise in these ten steps instead of falling about 0.2.
    statue->isKinematic(false);
    game.Step(10, kStep);
    EXPECT_LT(statue->position().y, -0.1f);
}

TEST_F(Physics2DTest, ABodyAsleepOnAShapeThatGoesAwayFalls) {
    for (bool disable : {true, false}) {
        SCOPED_TRACE(disable ? "disabled" : "moved");
        Ref<Rigidbody2D> crate;
        Ref<Collider2D> floor;
        Harness game(
            [&](Scene& scene) {
                // The floor's top is at -2 + 0.5 = -1.5, so the crate at y -1 starts out just
                // resting on it.
                floor = MakeWall(scene, "floor", {0, -2}, {10, 1}).GetComponent<Collider2D>();
                crate = MakeCrate(scene, "crate", {0, -1}).GetComponent<Rigidbody2D>();
            },
            Physics2DModules());
        game.Step(100, kStep);
        // The crate must be asleep here, or its fall would say nothing about being woken by the
        // loss of its support.
        ASSERT_TRUE(crate->IsSleeping());
        if (disable)
            floor->enabled(false);
        else
            floor->transform().position({0, -20, 0});
        game.Step(20, kStep);
        // Twenty steps of free fall take the crate about 0.82 down from -1, to roughly -1.82.
        EXPECT_LT(crate->position().y, -1.5f);
    }
}

TEST_F(Physics2DTest, ACopyTakesTheSettingsAndATemplateNeverJoins) {
    Ref<SceneObject> model;
    Harness game(
        [&](Scene& scene) {
            SceneObject& crate = scene.CreateTemplate("crate");
            crate.transform().position({3, 0, 0});
            crate.Add<BoxCollider2D>().size({2, 2});
            auto& body = crate.Add<Rigidbody2D>();
            body.mass(3);
            body.gravityScale(0);
            body.velocity({1, 0});
            model = crate;
        },
        Physics2DModules());
    // The template has a collider over this point, yet the query finds none, since a template
    // takes no part in the simulation.
    EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), nullptr);
    SceneObject& copy = Instantiate(*model);
    auto* body = copy.GetComponent<Rigidbody2D>();
    EXPECT_FLOAT_EQ(body->mass(), 3);
    EXPECT_EQ(body->velocity(), Vector2(1, 0));
    // The copied box is 2 wide and spans x 2 to 4. A unit box would end at 3.5 and miss this
    // point.
    EXPECT_EQ(Physics2D::OverlapPoint({3.9f, 0}), copy.GetComponent<Collider2D>());
    game.Step(50, kStep);
    EXPECT_NEAR(body->position().x, 4, 1e-4f);
    EXPECT_EQ(model->transform().position(), Vector3(3, 0, 0));
}

TEST_F(Physics2DTest, ValuesThatAreNotNumbersAreRefused) {
    Ref<Rigidbody2D> body;
    Harness game(
        [&](Scene& scene) {
            body = MakeCrate(scene, "crate", {1, 1}).GetComponent<Rigidbody2D>();
        },
        Physics2DModules());
    LogCapture log;
    body->position({Mathf::Infinity, 0});
    body->velocity({std::nanf(""), 0});
    body->transform().position({std::nanf(""), 0, 0});
    Physics2D::gravity({0, Mathf::Infinity});
    auto& hinge = body->object().Add<HingeJoint2D>();
    hinge.useLimits(true);
    hinge.limits({std::nanf(""), 10});
    game.Step(2, kStep);
    // Position, velocity, transform, gravity and hinge limits each bring one error. The count is
    // read after the steps, so a value reported anew in each step would push it past 5.
    EXPECT_EQ(log.Count(LogLevel::Error), 5);
    // The refused values never reached the simulation, so two steps on, the body and its transform
    // still hold finite numbers.
    EXPECT_TRUE(std::isfinite(body->position().x));
    EXPECT_TRUE(std::isfinite(body->transform().position().x));
}

}  // namespace
