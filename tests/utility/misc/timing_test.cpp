/*
 * Tests the helpers that depend on time or screen size. The curve is advanced by hand with
 * explicit time steps, while the timer, the frame rate meter and the background mesh rely on a
 * Harness to move engine time or run frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "support/harness.h"
#include "utility/misc/camera_background_mesh.h"
#include "utility/misc/curved_animation.h"
#include "utility/misc/fps_meter.h"
#include "utility/misc/timer.h"

using namespace engine;
using namespace Gadrin;
using velmora::testing::Harness;

TEST(CurvedAnimation, StepsThroughTheCurveAndStopsOrStartsAgainPastTheEnd) {
    CurvedAnimation once;
    once.Start();
    std::vector<float> values;
    // Each call moves the time by 0.5, and the value is taken before the move, so the four calls
    // read the curve at 0, 0.5, 1 and 1.5.
    for (int i = 0; i < 4; ++i) values.push_back(once.Evaluate(0.05f));
    EXPECT_EQ(values[0], 0);
    EXPECT_NEAR(values[1], 0.5f, 1e-5f);
    EXPECT_EQ(values[2], 1);
    EXPECT_EQ(values[3], 1) << "time 1.5 is past the end: the last value";
    EXPECT_FALSE(once.isAnimating());
    EXPECT_NEAR(once.timeNormalized(), 1.5f, 1e-5f);

    CurvedAnimation looping(AnimationCurve::Linear(0, 2, 1, 4), 10, true);
    looping.Start();
    // Uses up times 0, 0.5 and 1, which leaves the next call at 1.5, past the end.
    for (int i = 0; i < 3; ++i) looping.Evaluate(0.05f);
    EXPECT_EQ(looping.Evaluate(0.05f), 4) << "the call past the end gives the last value";
    EXPECT_TRUE(looping.isAnimating());
    EXPECT_EQ(looping.Evaluate(0.05f), 2) << "and the next starts from the first key";

    CurvedAnimation empty(AnimationCurve::Linear(0, 0, 1, 1), 1, false);
    // Empties the curve after construction, when its keys have already been copied.
    empty.m_curve.keys.clear();
    EXPECT_EQ(empty.Evaluate(0.1f), 0) << "cached keys stay usable";
    EXPECT_DEATH(CurvedAnimation(AnimationCurve{}, 1, false), "at least one key");
}

TEST(LibraryTimer, SetReadyShowsFinishedAndTheNextWaitRunsOut) {
    Timer timer(1);
    timer.SetReady();
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_EQ(timer.currentTimeLeft(), 0);
    Harness game;
    EXPECT_TRUE(timer.Wait());
    // A repeating timer starts over as soon as Wait() has reported the end.
    EXPECT_EQ(timer.currentTime(), 0);

    Timer once(0.1f, false);
    // One frame of 0.2 seconds outlasts the 0.1 second timer.
    game.Step(1, 0.2);
    EXPECT_TRUE(once.Wait());
    once.SetReady();
    EXPECT_FALSE(once.Wait()) << "an expired one-shot stays expired";
}

TEST(FPSMeter, ShowsTheTruncatedMeanOncePerIntervalAndOnlyOnChange) {
    Ref<FPSMeter> meter;
    Ref<Text> label;
    Harness game([&](Scene& scene) {
        SceneObject& object = scene.CreateObject("fps");
        label = object.Add<Text>();
        meter = object.Add<FPSMeter>(0.5f);
    });
    // 50.6 frames a second must show as 50; rounding would give 51.
    game.Step(1, 1 / 50.6);
    EXPECT_EQ(meter->FPS(), 50) << "the first value after the first frame";
    EXPECT_EQ(label->text(), "50");
    // A marker text: it survives only if the meter leaves the label alone.
    label->text("x");
    // 30 frames last about 0.59 seconds, so the interval of 0.5 runs out and the rate really is
    // worked out again.
    game.Step(30, 1 / 50.6);
    EXPECT_EQ(meter->FPS(), 50);
    EXPECT_EQ(label->text(), "x") << "an unchanged rate is not written again";
    // 1.25 seconds hold at least one whole interval made up only of the slower frames. 1 / 32 is
    // exact in binary, so truncation cannot turn the rate into 31.
    game.Step(40, 1 / 32.0);
    EXPECT_EQ(meter->FPS(), 32);
    EXPECT_EQ(label->text(), "32");
}

TEST(CameraBackgroundMesh, CoversTheMainCamerasView) {
    Screen::SetResolution(576, 1024);
    Ref<CameraBackgroundMesh> mesh;
    Harness game([&](Scene& scene) {
        SceneObject& view = scene.CreateObject("Main Camera");
        view.tag = "MainCamera";
        Camera& camera = view.Add<Camera>();
        camera.orthographic = true;
        camera.orthographicSize = 8;
        mesh = scene.CreateObject("backdrop").Add<CameraBackgroundMesh>();
    });
    game.Step();
    Vector3 scale = mesh->transform().localScale();
    // The orthographic size is half the height, so the view is 16 high and 16 * 576 / 1024 = 9
    // wide.
    EXPECT_NEAR(scale.x, 16 * 576.0f / 1024, 1e-4f);
    EXPECT_EQ(scale.y, 16);
    EXPECT_EQ(scale.z, 0);
}
