#include <gtest/gtest.h>

#include <memory>

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "support/harness.h"

using namespace engine;
using velmora::testing::Harness;

namespace {

/// Counts the presses and releases that frames and steps see.
struct PressCounter : Component {
    int frameDowns = 0, frameUps = 0, stepDowns = 0, stepUps = 0, steps = 0;
    void Update() override {
        frameDowns += Input::GetMouseButtonDown(0);
        frameUps += Input::GetMouseButtonUp(0);
    }
    void FixedUpdate() override {
        ++steps;
        stepDowns += Input::GetMouseButtonDown(0);
        stepUps += Input::GetMouseButtonUp(0);
    }
};

}  // namespace

TEST(Input, APressAndReleaseInAFrameWithoutAStepIsSeenOnceByAFrameAndOnceByAStep) {
    Ref<PressCounter> counter;
    Harness game([&](Scene& scene) { counter = scene.CreateObject("counter").Add<PressCounter>(); },
                 {[] { return std::make_unique<InputModule>(); }});
    // 60 frames and 50 steps a second: find a frame that will have no step, and press within it.
    game.Step(2, 1.0 / 60.0);
    int stepsBefore = counter->steps;
    Input::FeedMouseButton(0, true);
    Input::FeedMouseButton(0, false);
    game.Step(1, 0.001);  // too short for a step
    EXPECT_EQ(counter->steps, stepsBefore);
    EXPECT_EQ(counter->frameDowns, 1);
    EXPECT_EQ(counter->frameUps, 1);
    game.Step(30, 1.0 / 60.0);
    EXPECT_EQ(counter->frameDowns, 1);
    EXPECT_EQ(counter->stepDowns, 1);
    EXPECT_EQ(counter->stepUps, 1);
}

TEST(Input, OverManyFramesEveryPressIsSeenExactlyOnceEach) {
    Ref<PressCounter> counter;
    Harness game([&](Scene& scene) { counter = scene.CreateObject("counter").Add<PressCounter>(); },
                 {[] { return std::make_unique<InputModule>(); }});
    for (int frame = 0; frame < 120; ++frame) {
        Input::FeedMouseButton(0, frame % 2 == 0);
        game.Step();
    }
    EXPECT_EQ(counter->frameDowns, 60);
    EXPECT_EQ(counter->frameUps, 60);
    EXPECT_EQ(counter->stepDowns, 60) << "a press in a frame with no step waits for the next step";
    EXPECT_EQ(counter->stepUps, 60);
}

TEST(Input, KeysAxesAndTouches) {
    Harness game({}, {[] { return std::make_unique<InputModule>(); }});
    Input::FeedKey(KeyCode::Escape, true);
    Input::FeedKey(KeyCode::D, true);
    Input::FeedMouseMove({100, 100});
    game.Step();
    Input::FeedMouseMove({130, 90});
    game.Step();
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape)) << "down only in the frame of the press";
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Horizontal"), 1);
    EXPECT_GT(Input::GetAxis("Horizontal"), 0);
    EXPECT_LT(Input::GetAxis("Horizontal"), 1) << "the smoothed axis takes a moment to follow";
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -1);

    Input::FeedTouch(4, {10, 20}, TouchPhase::Began);
    Input::FeedTouch(4, {15, 20}, TouchPhase::Ended);
    game.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    game.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(15, 20));
    game.Step();
    EXPECT_EQ(Input::touchCount(), 0);
}
