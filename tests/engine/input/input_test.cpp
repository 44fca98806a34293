/*
 * Feeds pointer, button, key and touch events to the static Input and checks what frames and
 * physics steps make of them. Events are fed first; game.Step then runs frames of the given
 * length, each with as many 0.02 s steps as fall due. As the two rates differ, a frame may hold no
 * step or several, so small components record what Update and FixedUpdate see and the tests
 * compare those records afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "support/harness.h"

using namespace engine;
using velmora::testing::Harness;

namespace {

/// Counts the presses and releases that frames and steps see.
struct PressCounter : Component {
    // These are running totals, not flags, so an event shown to two frames or two steps in a row
    // would be counted twice.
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

/// Where the physics steps find the pointer.
struct StepPointer : Component {
    std::vector<Vector3> seen;
    void FixedUpdate() override { seen.push_back(Input::mousePosition()); }
};

}  // namespace

TEST(Input, APressAndReleaseInAFrameWithoutAStepIsSeenOnceByAFrameAndOnceByAStep) {
    Ref<PressCounter> counter;
    Harness game([&](Scene& scene) { counter = scene.CreateObject("counter").Add<PressCounter>(); },
                 {[] { return std::make_unique<InputModule>(); }});
    // 60 frames and 50 steps a second: find a frame that will have no step, and press within it.
    game.Step(2, 1.0 / 60.0);
    int stepsBefore = counter->steps;
    // By the time the frame runs the button is up again, so its state alone would show nothing:
    // the press and the release must each be remembered.
    Input::FeedMouseButton(0, true);
    Input::FeedMouseButton(0, false);
    game.Step(1, 0.001);  // too short for a step
    EXPECT_EQ(counter->steps, stepsBefore);
    EXPECT_EQ(counter->frameDowns, 1);
    EXPECT_EQ(counter->frameUps, 1);
    // Half a second holds many steps. The first of them must pick up the waiting click, and the
    // later ones must not see it again.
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
        // Even frames press and odd ones release, 60 of each. The two seconds hold about 100 steps
        // for 120 events, so some steps have to report a release and a press together.
        Input::FeedMouseButton(0, frame % 2 == 0);
        game.Step();
    }
    EXPECT_EQ(counter->frameDowns, 60);
    EXPECT_EQ(counter->frameUps, 60);
    EXPECT_EQ(counter->stepDowns, 60) << "a press in a frame with no step waits for the next step";
    EXPECT_EQ(counter->stepUps, 60);
}

TEST(Input, StepsFindThePointerWhereItWasAtTheirTimeSoTheyShareEachFramesMovement) {
    // At 25, 30 and 144 frames a second a frame holds two steps, one or none: a pointer sliding at 600
    // pixels a second still moves 12 pixels from each step to the next.
    for (const double fps : {25.0, 30.0, 60.0, 144.0}) {
        Ref<StepPointer> pointer;
        Harness game([&](Scene& scene) { pointer = scene.CreateObject("pointer").Add<StepPointer>(); },
                     {[] { return std::make_unique<InputModule>(); }});
        const double frame = 1.0 / fps;
        for (int i = 1; i * frame <= 1; ++i) {
            // The pointer is fed where it stands at the end of the frame. At 25 frames a second it
            // goes from 24 to 48 in the second frame, whose two steps should find it at 36 and 48.
            Input::FeedMouseMove({static_cast<float>(600 * i * frame), 50});
            game.Step(1, frame);
            EXPECT_EQ(Vector2(Input::mousePosition()), Vector2(static_cast<float>(600 * i * frame), 50))
                << "a frame finds the pointer where it was fed";
        }
        // Guards the loop below, which would pass without checking anything if no steps had been
        // recorded.
        ASSERT_GT(pointer->seen.size(), 40u);
        for (std::size_t i = 1; i < pointer->seen.size(); ++i)
            EXPECT_NEAR(pointer->seen[i].x - pointer->seen[i - 1].x, 12, 1e-2f) << fps << " frames a second";

        // A frame too long for the steps it may run: the last of them still reaches the frame's pointer.
        Input::FeedMouseMove({900, 50});
        pointer->seen.clear();
        // 0.3 s would be 15 steps, of which 8 are run.
        game.Step(1, 0.3);
        ASSERT_EQ(pointer->seen.size(), 8u);
        EXPECT_EQ(Vector2(pointer->seen.back()), Vector2(900, 50));
    }
}

TEST(Input, APressAndReleaseBetweenTwoFramesKeepBothPlacesAndADragSetsOutFromThePress) {
    Ref<StepPointer> pointer;
    Harness game([&](Scene& scene) { pointer = scene.CreateObject("pointer").Add<StepPointer>(); },
                 {[] { return std::make_unique<InputModule>(); }});
    // Leaves an earlier position behind, from which a careless interpolation would set out.
    Input::FeedMouseMove({500, 500});  // hovering far away
    game.Step(1, 0.04);
    Input::FeedMouseMove({100, 700});
    // The order of these calls matters: each button event takes the place the pointer was last
    // fed.
    Input::FeedMouseButton(0, true);
    Input::FeedMouseMove({100, 300});
    Input::FeedMouseButton(0, false);
    pointer->seen.clear();
    // The first step falls in the middle of the frame: between y = 700 and 300 that is 500.
    // Measured from the hover at (500, 500) it would have been (300, 400).
    game.Step(1, 0.04);  // two steps
    EXPECT_EQ(Vector2(Input::mousePressPosition(0)), Vector2(100, 700));
    EXPECT_EQ(Vector2(Input::mouseReleasePosition(0)), Vector2(100, 300));
    ASSERT_EQ(pointer->seen.size(), 2u);
    EXPECT_EQ(Vector2(pointer->seen[0]), Vector2(100, 500)) << "half way from the press, not from the hover";
    EXPECT_EQ(Vector2(pointer->seen[1]), Vector2(100, 300));
}

TEST(Input, KeysAxesAndTouches) {
    Harness game({}, {[] { return std::make_unique<InputModule>(); }});
    Input::FeedKey(KeyCode::Escape, true);
    Input::FeedKey(KeyCode::D, true);
    // Gives the next frame a known start: its movement is then (30, -10), which the mouse axes
    // report at a tenth, as 3 and -1.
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

    // Both phases arrive before one frame. They are spread over two, so that a quick tap still
    // shows its beginning, and the touch is gone in the third.
    Input::FeedTouch(4, {10, 20}, TouchPhase::Began);
    Input::FeedTouch(4, {15, 20}, TouchPhase::Ended);
    game.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(10, 20)) << "where it began, though it ended elsewhere";
    game.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(15, 20));
    game.Step();
    EXPECT_EQ(Input::touchCount(), 0);
}
