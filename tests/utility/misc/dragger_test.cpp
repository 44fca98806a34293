/*
 * Feeds mouse input to a dragger and checks when it grabs a crate, how the crate follows and what
 * a release restores. Boot builds the scene and lets each test set the dragger's fields while that
 * happens. Point converts a world position to a screen position for the mouse, and Press adds the
 * button and one step in which the dragger can react. A grab is then carried by the spring on the
 * hand or, with _makeStatic set, by moving the crate directly. The fixture's references are usable
 * only after Boot.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d_module.h"
#include "engine/scene/scene.h"
#include "support/harness.h"
#include "utility/misc/dragger_2d.h"

using namespace engine;
using Gadrin::Dragger2D;
using velmora::testing::Harness;

namespace {

constexpr double kStep = 0.02;

/// A camera looking along +z at the plane z = 0, a hand with its body and spring, and a crate at the
/// origin.
class DraggerTest : public ::testing::Test {
protected:
    void Boot(const std::function<void(Dragger2D&)>& configure) {
        Screen::SetResolution(576, 1024);
        game = std::make_unique<Harness>(
            [&](Scene& scene) {
                SceneObject& view = scene.CreateObject("Main Camera");
                // Point goes through Camera::main(), which finds the camera by this tag.
                view.tag = "MainCamera";
                view.transform().position({0, 0, -10});
                Camera& camera = view.Add<Camera>();
                camera.orthographic = true;
                SceneObject& hand = scene.CreateObject("hand");
                // Neither the hand nor the crate has gravity, so any movement comes from the drag.
                hand.Add<Rigidbody2D>().gravityScale(0);
                auto& spring = hand.Add<SpringJoint2D>();
                // Critical damping lets the crate settle without swinging, and a length of zero
                // pulls the grab point right up to the pointer.
                spring.dampingRatio(1);
                spring.distance(0);
                dragger = hand.Add<Dragger2D>();
                SceneObject& box = scene.CreateObject("crate");
                box.Add<BoxCollider2D>().size({1, 1});
                crate = box.Add<Rigidbody2D>();
                crate->gravityScale(0);
                configure(*dragger);
            },
            std::vector<std::function<std::unique_ptr<Module>()>>{
                [] { return std::make_unique<InputModule>(); },
                [] { return std::make_unique<Physics2DModule>(); }});
    }

    void Point(Vector3 world) {
        Vector3 screen = Camera::main()->WorldToScreenPoint(world);
        Input::FeedMouseMove({screen.x, screen.y});
    }
    void Press(Vector3 world) {
        Point(world);
        Input::FeedMouseButton(0, true);
        // Feeding input only records it; the dragger acts on it in the step.
        game->Step(1, kStep);
    }

    std::unique_ptr<Harness> game;
    Ref<Dragger2D> dragger;
    Ref<Rigidbody2D> crate;
};

}  // namespace

TEST_F(DraggerTest, TheSpringPullsTheGrabbedBodyAfterThePointerAndLetsGoOnRelease) {
    // With rotation frozen the grab point stays straight above the crate's centre, which the
    // expected height of 1.6 - 0.1 depends on.
    Boot([](Dragger2D& d) { d._freezeRotation = true; });
    EXPECT_TRUE(Dragger2D::canSlice);
    EXPECT_TRUE(dragger->GetComponent<Rigidbody2D>()->isKinematic()) << "the hand rests until a grab";

    Press({0, 0.1f, 0});
    ASSERT_TRUE(dragger->dragging());
    Point({2, 1.6f, 0});
    // Read after 0.2 seconds, while the crate is still under way; the position is checked only
    // after six seconds in all.
    game->Step(10, kStep);
    EXPECT_GT(crate->velocity().magnitude(), 0.5f) << "the spring pulls it on its way";
    game->Step(290, kStep);
    // The spring (damped in this scene) holds the grab point, 0.1 above the crate's centre, at the pointer.
    EXPECT_NEAR(crate->position().x, 2, 0.05f);
    EXPECT_NEAR(crate->position().y, 1.5f, 0.05f);

    Input::FeedMouseButton(0, false);
    game->Step(1, kStep);
    EXPECT_FALSE(dragger->dragging());
    EXPECT_TRUE(dragger->GetComponent<Rigidbody2D>()->isKinematic());
    Vector2 where = crate->position();
    // Any speed left over is removed, so that coasting is not mistaken for following the pointer.
    crate->velocity(Vector2::zero());
    Point({-2, -2, 0});
    game->Step(20, kStep);
    EXPECT_NEAR(crate->position().x, where.x, 0.01f) << "released, it no longer follows";
}

TEST_F(DraggerTest, TheSpringsFrequencyFollowsItsDistanceAndTheHandsMass) {
    struct Case {
        float springDistance, dragForce;
        bool multiplyByMass;
        float frequency, mass;
    };
    // The hand's mass is the drag force times 50, so 0.5 gives 25. A spring of 0.09 gives 1.1 -
    // (0.09 + 0.01) = 1.0.
    const Case cases[] = {
        {0.5f, 0.5f, false, 0.59f, 25},      // 1.1 - (0.5 + 0.01)
        {0.09f, 0.5f, false, 1.0f, 25},      // the shorter the spring, the stiffer
        {0.5f, 0.2f, true, 0.59f * 10, 10},  // times the hand's mass of 0.2 × 50
    };
    for (const Case& c : cases) {
        Boot([&](Dragger2D& d) {
            d._springDistance = c.springDistance;
            d._dragForce = c.dragForce;
            d._multiplyByMass = c.multiplyByMass;
        });
        Press({0, 0, 0});
        ASSERT_TRUE(dragger->dragging());
        game->Step(1, kStep);
        EXPECT_NEAR(dragger->GetComponent<SpringJoint2D>()->frequency(), c.frequency, 1e-4f)
            << c.springDistance;
        EXPECT_NEAR(dragger->GetComponent<Rigidbody2D>()->mass(), c.mass, 1e-4f);
        Input::FeedMouseButton(0, false);
        game->Step(1, kStep);
        // Boot builds the new harness before the assignment drops the old one; resetting first
        // keeps two games from existing at once.
        game.reset();
    }
}

TEST_F(DraggerTest, DirectMovesEaseTowardsThePointerAndFreezeRotation) {
    Boot([](Dragger2D& d) {
        d._makeStatic = true;
        d._smoothDamp = 1;
    });
    Press({0.3f, 0, 0});
    // The pointer moves by (1, -1) from where it grabbed. The grab offset of 0.3 is kept, so the
    // crate's centre ends at (1, -1) and not under the pointer.
    Point({1.3f, -1, 0});
    game->Step(5, kStep);
    EXPECT_NEAR(crate->position().x, 1, 0.01f);
    EXPECT_NEAR(crate->position().y, -1, 0.01f);
    // The constraints are bit flags, so only the rotation bit is tested.
    EXPECT_TRUE((crate->constraints() & kFreeze2DRotation) != 0);
    Input::FeedMouseButton(0, false);
    game->Step(1, kStep);
    EXPECT_EQ(crate->constraints(), kFreeze2DNone) << "the constraints from before the grab";
}

TEST_F(DraggerTest, APressGrabsNothingOffTargetOrWithoutOne) {
    Boot([](Dragger2D& d) { d._hookType = Dragger2D::HookType::ByDistance; });
    // The press lands right on the crate, so the missing target is what prevents the grab.
    Press({0, 0, 0});
    EXPECT_FALSE(dragger->dragging()) << "grabbing by distance needs a target";
    // The button has to go up and be stepped once, or the next Press would be a button still held
    // and not a new press.
    Input::FeedMouseButton(0, false);
    game->Step(1, kStep);

    dragger->_hookType = Dragger2D::HookType::ByCollider;
    // The crate reaches only 0.5 from the origin, so (3, 3) is well clear of it.
    Press({3, 3, 0});
    EXPECT_FALSE(dragger->dragging()) << "no collider under the pointer";
}
