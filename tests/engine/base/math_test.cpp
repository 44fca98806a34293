/*
 * Pins the conventions of the engine's maths (tolerances, turning directions, angle ranges,
 * clamping) with inputs small enough to work out by hand. The tests stand alone; the one state
 * that lasts between calls is the random generator's, which InitState sets back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/animation_curve.h"
#include "engine/base/bounds.h"
#include "engine/base/mathf.h"
#include "engine/base/plane.h"
#include "engine/base/quaternion.h"
#include "engine/base/random.h"

using namespace engine;

TEST(Vector, EqualityUsesSquaredDistanceAndZeroNormalisesToZero) {
    // Equality has a tolerance: a gap of about 1e-6 counts as equal, one of 1e-3 does not.
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1, 2, 3.000001f));
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1, 2, 3.001f));
    EXPECT_EQ(Vector3::zero().normalized(), Vector3::zero());
    EXPECT_EQ(Vector3(0, 0, 5).normalized(), Vector3::forward());
    // The fraction is clamped to 0..1, so 2 gives the end point and -1 the start.
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {10, 0, 0}, 2.0f), Vector3(10, 0, 0));
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {10, 0, 0}, -1.0f), Vector3::zero());
}

TEST(Quaternion, YawNinetyTurnsForwardToRightInTheLeftHandedWorld) {
    EXPECT_EQ(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
    EXPECT_EQ(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down());
    EXPECT_EQ(Quaternion::LookRotation(Vector3::right()) * Vector3::forward(), Vector3::right());
}

TEST(Quaternion, EulerAnglesApplyZThenXThenYAndReadBackInRange) {
    struct Case {
        Vector3 in, out;
    };
    // Angles read back from 0 up to 360: -10 returns as 350 and 370 as 10. The comparison does not
    // wrap, so a zero read back as 359.999 would fail.
    const Case cases[] = {
        {{10, 20, 30}, {10, 20, 30}}, {{-10, -20, -30}, {350, 340, 330}}, {{0, 370, 0}, {0, 10, 0}},
        {{0, -90, 0}, {0, 270, 0}},   {{45, 0, 0}, {45, 0, 0}},           {{0, 0, 720}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        Vector3 e = Quaternion::Euler(c.in).eulerAngles();
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(e[i], c.out[i], 1e-3f) << c.in.x << " " << c.in.y << " " << c.in.z;
    }
    // z first, then x, then y: rolling 90 and pitching 90 differs from the other order.
    Quaternion zxy = Quaternion::Euler(0, 0, 90);
    // The factor on the right acts first, so this adds the pitch after the roll. Right rolls to up
    // and then pitches to forward; pitched first, it would stay right and end as up.
    zxy = Quaternion::Euler(90, 0, 0) * zxy;
    EXPECT_EQ(Quaternion::Euler(90, 0, 90) * Vector3::right(), zxy * Vector3::right());
}

TEST(Mathf, AngleHelpersWrapIntoTheirRanges) {
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
    // Both half turns give +180, so -180 lies outside the range.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, 180), 180);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, -180), 180);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 360), 359);
    // The short way from 350 to 10 is +20 through 0, hence a step up to 355.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355);
    EXPECT_FLOAT_EQ(Mathf::Sign(0), 1);
}

TEST(Geometry, RaysMeetPlanesAndBoxes) {
    Plane ground(Vector3::up(), Vector3::zero());
    float enter = 0;
    EXPECT_TRUE(ground.Raycast(Ray({0, 10, 0}, {0, -1, 0}), enter));
    EXPECT_FLOAT_EQ(enter, 10);
    EXPECT_FALSE(ground.Raycast(Ray({0, 10, 0}, {1, 0, 0}), enter));
    // Built from centre and size, the box spans -1 to 1, so a ray from x = -5 enters after 4.
    Bounds box({0, 0, 0}, {2, 2, 2});
    EXPECT_TRUE(box.IntersectRay(Ray({-5, 0, 0}, {1, 0, 0}), enter));
    EXPECT_FLOAT_EQ(enter, 4);
    EXPECT_FALSE(box.IntersectRay(Ray({-5, 3, 0}, {1, 0, 0}), enter));
    box.Encapsulate(Vector3(3, 0, 0));
    EXPECT_EQ(box.max(), Vector3(3, 1, 1));
}

TEST(AnimationCurve, EaseInOutIsFlatAtBothEndsAndClampsOutside) {
    AnimationCurve curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(curve.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);
    // A straight line would give 0.1 here; less than that shows the slow start.
    EXPECT_LT(curve.Evaluate(0.1f), 0.1f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2), 1);
    EXPECT_FLOAT_EQ(AnimationCurve::Linear(0, 0, 2, 4).Evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(3), 0);
}

TEST(Random, SameSeedSameSequenceAndBoundsHold) {
    Random::InitState(42);
    int first[8];
    for (int& v : first) v = Random::Range(0, 1000);
    Random::InitState(42);
    for (int v : first) EXPECT_EQ(Random::Range(0, 1000), v);
    for (int i = 0; i < 2000; ++i) {
        // The whole-number range leaves out its upper bound, while the float range may reach it.
        int n = Random::Range(3, 6);
        EXPECT_GE(n, 3);
        EXPECT_LT(n, 6);
        float f = Random::Range(-1.0f, 1.0f);
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
    }
    EXPECT_EQ(Random::Range(5, 5), 5);
    // An empty or reversed range yields its first argument.
    EXPECT_EQ(Random::Range(5, 2), 5);
}
