/*
 * Covers the static helpers for angles, chance, picking, time, formatting and type tests, and then
 * the routines that run over frames. The static ones are called directly, some with a seeded
 * generator or a small scene. The routines need an InterfaceUtilily component in the scene,
 * reached through main(), and advance as the harness steps. Log output is caught by a LogCapture
 * made before the calls it watches.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/base/random.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "game_utility/interface_utilily.h"
#include "support/harness.h"
#include "support/log_capture.h"

using velmora::InterfaceUtilily;
using velmora::testing::Harness;

namespace {

// Carries no data; it serves only as a type to search for and to hang a position on.
struct Marker : engine::Component {};

// Counts fixed steps, so a test can tell whether the physics clock is running while frames go by.
struct StepCounter : engine::Component {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

}  // namespace

TEST(InterfaceUtililyHelpers, SharesTheLibraryWrapsAndLetsANonNumberThrough) {
    // 190 - 360 = -170.
    EXPECT_FLOAT_EQ(InterfaceUtilily::To180Angle(190), -170);
    EXPECT_FLOAT_EQ(InterfaceUtilily::To360Angle(-1e30f), Gadrin::Helper::To360Angle(-1e30f));
    // The direction to (-1, 0) is half a turn, which the wrap reports as -180 and not 180.
    EXPECT_FLOAT_EQ(InterfaceUtilily::EulerToTarget({0, 0}, {-1, 0}, true), -180);
    // The game's form passes a non-number on to the caller, while the library's turns it into 0.
    EXPECT_TRUE(std::isnan(InterfaceUtilily::EulerToTarget({0, 0}, {NAN, 0}, true)));
    EXPECT_EQ(Gadrin::Helper::EulerToTarget({0, 0}, {NAN, 0}, true), 0);
}

TEST(InterfaceUtililyHelpers, ClampAngleInBothModes) {
    struct Case {
        float angle, min, max;
        bool wraps;
        float expected;
    };
    // With wrapping, 300 to 60 is the arc through 0, so 350 and 30 are inside. Outside it the
    // nearer end wins: 100 is 40 from 60, 250 is 50 from 300, and 180 is 120 from both and goes to
    // the minimum.
    const Case cases[] = {{350, 300, 60, true, 350}, {100, 300, 60, true, 60}, {250, 300, 60, true, 300},
                          {180, 300, 60, true, 300}, {30, 300, 60, true, 30},  {5, 10, 20, false, 10},
                          {25, 10, 20, false, 20},   {15, 10, 20, false, 15}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(InterfaceUtilily::ClampAngle(c.angle, c.min, c.max, c.wraps), c.expected) << c.angle;
}

TEST(InterfaceUtililyHelpers, ChanceIsTrueThatManyTimesInAHundred) {
    engine::Random::InitState(3);
    struct Case {
        int percent, expectedTrue;
    };
    // Over 10000 draws, within a few percent of the odds; 0 never and 100 always.
    const Case cases[] = {{0, 0}, {1, 100}, {50, 5000}, {99, 9900}, {100, 10000}, {-5, 0}};
    for (const Case& c : cases) {
        int hits = 0, floatHits = 0;
        for (int i = 0; i < 10000; ++i) {
            hits += InterfaceUtilily::Chance(c.percent);
            // The integer and float overloads draw separately from the same generator, so each has
            // its own count.
            floatHits += InterfaceUtilily::Chance(static_cast<float>(c.percent));
        }
        // Odds of 0, 100 and below 0 must hold on every draw, hence no slack. At 50 percent the
        // standard deviation is 50 hits, so 300 leaves ample room.
        const int slack = c.expectedTrue == 0 || c.expectedTrue == 10000 ? 0 : 300;
        EXPECT_NEAR(hits, c.expectedTrue, slack) << c.percent;
        EXPECT_NEAR(floatHits, c.expectedTrue, slack) << c.percent;
    }
}

TEST(InterfaceUtililyHelpers, RandomItemConsultsTheFilterForEveryLength) {
    const auto even = [](int v) { return v % 2 == 0; };
    EXPECT_FALSE(InterfaceUtilily::RandomItem(std::vector<int>{}));
    EXPECT_EQ(InterfaceUtilily::RandomItem(std::vector<int>{7}), 7);
    // A single element leaves nothing to choose, yet the filter must still be able to refuse it.
    EXPECT_FALSE(InterfaceUtilily::RandomItem<int>(std::vector<int>{7}, even));
    EXPECT_EQ(InterfaceUtilily::RandomItem<int>(std::vector<int>{8}, even), 8);
    EXPECT_FALSE(InterfaceUtilily::RandomItem<int>(std::vector<int>{1, 3, 5}, even));
    // A pick that ignored the filter would still return 4 one time in three, so a single draw
    // would prove little.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(InterfaceUtilily::RandomItem<int>(std::vector<int>{1, 4, 5}, even), 4);
}

TEST(InterfaceUtililyHelpers, ClosestIsTheNearestAndFarestTheFarthest) {
    Harness game([](engine::Scene& scene) {
        scene.CreateObject("target").Add<Marker>();
        for (float x : {1.0f, 5.0f, 3.0f}) {
            engine::SceneObject& item = scene.CreateObject("at " + std::to_string(static_cast<int>(x)));
            item.transform().position(engine::Vector3(x, 0, 0));
            item.Add<Marker>();
        }
    });
    const Marker& target = *game.scene().Find("target")->GetComponent<Marker>();
    std::vector<Marker*> items;
    for (const char* name : {"at 1", "at 5", "at 3"})
        items.push_back(game.scene().Find(name)->GetComponent<Marker>());

    // The call sorts the caller's own vector by distance from the target: the items went in as 1,
    // 5, 3 and the next lines find them as 1, 3, 5.
    EXPECT_EQ(InterfaceUtilily::ClosestItem(items, target)->object().name, "at 1");
    EXPECT_EQ(items[0]->object().name, "at 1");
    EXPECT_EQ(items[1]->object().name, "at 3");
    EXPECT_EQ(items[2]->object().name, "at 5");
    EXPECT_EQ(InterfaceUtilily::FarestItem(items, target)->object().name, "at 5");
    std::vector<Marker*> none;
    EXPECT_EQ(InterfaceUtilily::ClosestItem(none, target), nullptr);
}

TEST(InterfaceUtililyHelpers, ATimeScaleOfZeroStopsTheStepsWithoutHangingTheLoop) {
    Harness game([](engine::Scene& scene) { scene.CreateObject("counter").Add<StepCounter>(); });
    StepCounter& counter = *game.scene().Find("counter")->GetComponent<StepCounter>();
    InterfaceUtilily::SetTimeScale(0);
    EXPECT_EQ(engine::Time::fixedDeltaTime(), 0);
    // Taken after the scale is set, so steps made before that don't count.
    const int before = counter.steps;
    game.Step(10);
    EXPECT_EQ(counter.steps, before);
    InterfaceUtilily::SetTimeScale(0.5f);
    // Half the scale gives a fixed step of 0.01, so at scale 1 it is 0.02; the step shrinks along
    // with the scale.
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.01f);
    game.Step(10);
    EXPECT_GT(counter.steps, before);
    // The scale is set through a static call, so it is put back to 1 before the test ends.
    InterfaceUtilily::SetTimeScale(1);
}

TEST(InterfaceUtililyHelpers, SmallValueHelpers) {
    // The second point is mirrored through the first in x and y: 3 + (3 - 1) = 5 and 4 + (4 - 1) =
    // 7. The depth 5 is the first point's.
    EXPECT_EQ(InterfaceUtilily::Offset({3, 4, 5}, {1, 1, 9}), engine::Vector3(5, 7, 5));
    // The second argument moves by the third minus the first: 10 + 4 - 1 = 13 and 10 + 6 - 1 = 15,
    // with its own depth 3 kept.
    EXPECT_EQ(InterfaceUtilily::SmoothDrag({1, 1}, {10, 10, 3}, {4, 6, 9}), engine::Vector3(13, 15, 3));
    EXPECT_EQ(InterfaceUtilily::RusEncoding("привет"), "");
    // No hue shift and factors of 1 must give the colour back. Red, green and blue are allowed
    // rounding error, while alpha must be exact.
    const engine::Color same = InterfaceUtilily::TransformHSV({0.2f, 0.4f, 0.6f, 0.5f}, 0, 1, 1);
    EXPECT_NEAR(same.r, 0.2f, 1e-3);
    EXPECT_NEAR(same.g, 0.4f, 1e-3);
    EXPECT_NEAR(same.b, 0.6f, 1e-3);
    EXPECT_EQ(same.a, 0.5f);
    InterfaceUtilily::MovePlaneZ(2);
    EXPECT_EQ(InterfaceUtilily::plane.GetDistanceToPoint({0, 0, 2}), 0);
}

TEST(InterfaceUtililyHelpers, TypeTestsLookAtTheObjectAndItsAncestors) {
    Harness game([](engine::Scene& scene) {
        engine::SceneObject& root = scene.CreateObject("root");
        root.Add<Marker>();
        scene.CreateObject("child", &root.transform());
        scene.CreateObject("other");
    });
    // The child has neither type itself; the Marker on its parent is enough, and one match among
    // the listed types will do.
    EXPECT_TRUE((InterfaceUtilily::HasExeptionType<StepCounter, Marker>(*game.scene().Find("root/child"))));
    EXPECT_FALSE(InterfaceUtilily::HasExeptionType<Marker>(*game.scene().Find("other")));
    EXPECT_FALSE(Gadrin::Helper::HasType<StepCounter>(*game.scene().Find("root/child")));
}

TEST(InterfaceUtililyRoutines, ConditionValueAndCountdownRoutines) {
    Harness game([](engine::Scene& scene) { scene.CreateObject("Canvas").Add<InterfaceUtilily>(); });
    InterfaceUtilily& hub = *InterfaceUtilily::main();

    int calls = 0, finished = 0;
    // The condition is asked before each call, so the action runs at 0, 1 and 2 calls and stops at
    // 3, after which the last callback runs once.
    hub.RunCoroutine([&] { ++calls; }, [&] { return calls < 3; }, [&] { ++finished; });
    game.Step(5);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(finished, 1);
    hub.RunCoroutine([&] { ++calls; }, [] { return false; }, [&] { ++finished; });
    EXPECT_EQ(calls, 3);  // never runs when false from the start
    // No frame was stepped since the call, so a condition that is false at once finishes inside
    // the call itself.
    EXPECT_EQ(finished, 2);

    std::vector<float> values;
    int reached = 0;
    hub.MoveTowards(
        0, 0.1f, [&](float v) { values.push_back(v); }, [&] { ++reached; }, 1);
    game.Step(12);
    EXPECT_EQ(reached, 1);
    // The last value lands on the target without passing it, and the loop below checks that none
    // goes back.
    EXPECT_FLOAT_EQ(values.back(), 0.1f);
    for (std::size_t i = 1; i < values.size(); ++i) EXPECT_GE(values[i], values[i - 1]);

    std::vector<int> clicks;
    int finishedAt = -1;
    // A countdown from 0 reports no ticks and finishes within the call, with 0.
    hub.StartTimer([&](int c) { clicks.push_back(c); }, 0, [&](int c) { finishedAt = c; });
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(finishedAt, 0);
    // Ticks give 3, 2 and 1, and the finish gets 0. Adding 100 tells this finish from the 0 left
    // by the countdown before.
    hub.StartTimer([&](int c) { clicks.push_back(c); }, 3, [&](int c) { finishedAt = c + 100; });
    game.Step(60 * 4);
    EXPECT_EQ(clicks, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(finishedAt, 100);
}

TEST(InterfaceUtililyRoutines, AValueAtSpeedZeroStaysWhileTheGameRuns) {
    Harness game([](engine::Scene& scene) { scene.CreateObject("Canvas").Add<InterfaceUtilily>(); });
    float value = -1;
    bool reached = false;
    InterfaceUtilily::main()->MoveTowards(
        0, 1, [&](float v) { value = v; }, [&] { reached = true; }, 0);
    game.Step(30);
    // The start value is delivered, replacing the -1, but at speed 0 the target is never reached;
    // that Step returns shows that the routine gives way each frame.
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(reached);
}

TEST(InterfaceUtililyHelpers, WriteLineFillsNumberedPlacesAndReportsABadFormat) {
    velmora::testing::LogCapture log;
    InterfaceUtilily::WriteLine("{0} of {1}", 3, "five");
    InterfaceUtilily::WriteLine("{0}-{3}-{2}-{1}", 'a', 'b', 'c', 'd');
    // Place 2 has no argument, so the format itself is logged as an error.
    InterfaceUtilily::WriteLine("{2}", 1);
    // As a float 2.45 lies slightly above 2.45 and rounds to 2.5; the width 3 pads 7 with two
    // spaces on the left.
    InterfaceUtilily::WriteLine("{0:0.0} after {1,3}", 2.45f, 7);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "3 of five"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "a-d-c-b"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "2.5 after   7")) << "composite number formats";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "{2}"));
}

TEST(InterfaceUtililyHelpers, RandomEnumDrawsEachDeclaredNameAlike) {
    engine::Random::InitState(5);
    int counts[4] = {};
    for (int i = 0; i < 4000; ++i) {
        const velmora::Axis axis = InterfaceUtilily::RandomEnum<velmora::Axis>();
        const int value = static_cast<int>(axis);
        // Stops the test before a value outside the table could be used as an index.
        ASSERT_TRUE(value >= 0 && value < 4);
        ++counts[value];
    }
    for (int count : counts) EXPECT_NEAR(count, 1000, 120);
    EXPECT_EQ(velmora::EnumNames<velmora::BaseButtonEventType>::values.size(), 7u);
}
