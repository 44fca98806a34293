/*
 * Runs a camera mover inside a stepped scene and checks gliding, target following, state
 * restoring, dragging and wheel zoom. The fixture builds a tagged orthographic camera and a
 * separate target object, and keeps references through which the tests set modes and read results.
 * Settings and input go in first, a step then applies them, and the checks come last, so the order
 * of these calls matters.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "support/harness.h"
#include "utility/camera/camera_movement_2d.h"

using namespace engine;
using Gadrin::CameraMovement2D;
using velmora::testing::Harness;

namespace {

class CameraMovementTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The portrait screen has an aspect of 576 / 1024 = 0.5625. At an orthographic size of 5
        // the view is 10 units high and 5.625 wide, which the drag test relies on.
        Screen::SetResolution(576, 1024);
        game = std::make_unique<Harness>(
            [&](Scene& scene) {
                SceneObject& view = scene.CreateObject("Main Camera");
                view.tag = "MainCamera";
                view.transform().position({0, 0, -10});
                Camera& camera = view.Add<Camera>();
                camera.orthographic = true;
                mover = view.Add<CameraMovement2D>();
                target = &scene.CreateObject("target").transform();
            },
            std::vector<std::function<std::unique_ptr<Module>()>>{
                [] { return std::make_unique<InputModule>(); }});
    }
    Vector3 position() const { return mover->transform().position(); }

    std::unique_ptr<Harness> game;
    Ref<CameraMovement2D> mover;
    Ref<Transform> target;
};

}  // namespace

TEST_F(CameraMovementTest, GlidesToAFocusPointAndSizeKeepingItsDepth) {
    EXPECT_TRUE(mover->initialized);
    // The height of the bounds is twice the orthographic size: 2 × 5 = 10 here, and 2 × 3 = 6
    // after the zoom.
    EXPECT_NEAR(mover->cameraBounds().size().y, 10, 1e-4f);
    mover->FocusOnPoint({4, 2, 7}, 3);
    game->Step(1, 0.02);
    EXPECT_TRUE(mover->isMoving());
    EXPECT_TRUE(mover->isZooming());
    game->Step(200, 0.02);
    EXPECT_LT(Vector3::Distance(position(), {4, 2, -10}), 1e-3f) << "an orthographic camera keeps its z";
    EXPECT_NEAR(mover->GetComponent<Camera>()->orthographicSize, 3, 1e-3f);
    EXPECT_NEAR(mover->cameraBounds().size().y, 6, 1e-2f);
}

TEST_F(CameraMovementTest, FollowsItsTargetInThePhysicsStepAndRestoresASavedState) {
    mover->mode = CameraMovement2D::MoveMode::FollowTarget;
    // Without easing, a single step lands on the final position, so the checks can compare
    // exactly.
    mover->lerpPosition = false;
    mover->targetFollowingOffset = {1, 0, 0};
    game->Step(1, 0.02);
    EXPECT_EQ(position(), (Vector3{0, 0, -10})) << "no target, no following";
    mover->SetTarget(target.get());
    target->position({3, -1, 0});
    game->Step(1, 0.02);
    // The offset is subtracted from the target's position: x is 3 - 1 = 2. The camera's own z of
    // -10 stays, although the target is at z 0.
    EXPECT_EQ(position(), (Vector3{2, -1, -10}));

    mover->SaveState();
    mover->mode = CameraMovement2D::MoveMode::LinearMovement;
    // Size and position leave their saved values here, so the checks after loading pass only if
    // both are put back.
    mover->SetSizeImmediately(9);
    mover->transform().position({50, 50, -10});
    mover->LoadState(mover->state());
    EXPECT_EQ(position(), (Vector3{2, -1, -10}));
    EXPECT_EQ(mover->GetComponent<Camera>()->orthographicSize, 5);
}

TEST_F(CameraMovementTest, DraggingMovesTheViewAgainstThePointer) {
    mover->lerpPosition = false;
    Input::FeedMouseMove({288, 512});
    // The press gets a step of its own, so the drag is already under way when the pointer moves.
    Input::FeedMouseButton(2, true);
    game->Step(1, 0.02);
    EXPECT_TRUE(mover->isDragging());
    // 57.6 of 576 pixels is a tenth of the 5.625 units across, so 0.5625 world units.
    Input::FeedMouseMove({288 + 57.6f, 512});  // a tenth of the view's width to the right
    game->Step(1, 0.02);
    // The pointer's world move times the view's width: 0.5625 × 5.625.
    EXPECT_NEAR(position().x, -0.5625f * 5.625f, 1e-3f);
    Input::FeedMouseButton(2, false);
    game->Step(1, 0.02);
    EXPECT_FALSE(mover->isDragging());
}

TEST_F(CameraMovementTest, TheWheelZoomsWithinTheSizeLimits) {
    mover->scrollZoomIntoMouse = false;
    mover->minSize = 2;
    mover->maxSize = 8;
    Camera& camera = *mover->GetComponent<Camera>();
    auto scroll = [&](float delta) {
        for (int i = 0; i < 100; ++i) {
            // The delta is fed again before each step. A hundred steps are enough to carry the
            // size from 5 to either limit, where it has to stop.
            Input::FeedScroll({0, delta});
            game->Step(1, 0.02);
        }
    };
    scroll(1);  // towards the view: smaller
    EXPECT_NEAR(camera.orthographicSize, 2, 1e-2f);
    scroll(-1);
    EXPECT_NEAR(camera.orthographicSize, 8, 1e-2f);
}
