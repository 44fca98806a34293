/*
 * Checks the small value helpers: angles, vectors, colours, layer masks, text and remapping. They
 * are mostly plain functions tried on literal values, with tables where borders matter; only the
 * space conversion needs a scene. Helpers on single values return a new one, while those on point
 * lists change the list in place, so later checks in those tests build on earlier calls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/base/random.h"
#include "engine/scene/scene.h"
#include "support/harness.h"
#include "utility/extensions/angle.h"
#include "utility/extensions/color_and_mask.h"
#include "utility/extensions/curve_code.h"
#include "utility/extensions/text.h"
#include "utility/extensions/vector.h"
#include "utility/misc/helper.h"

using namespace Gadrin;
using engine::Vector2;
using engine::Vector3;

TEST(AngleWrap, WrapsIntoOneTurn) {
    struct Case {
        float angle, to180, to360;
    };
    // To180 covers -180 up to but not including 180, and To360 covers 0 up to but not including
    // 360, so 180 maps to -180 in the first. For -1e-9, adding 360 rounds to exactly 360 in a
    // float, which has to become 0.
    const Case cases[] = {
        {180, -180, 180}, {-180, -180, 180}, {540, -180, 180},        {-190, 170, 170},    {-10, -10, 350},
        {360, 0, 0},      {0, 0, 0},         {719.5f, -0.5f, 359.5f}, {-1e-9f, -1e-9f, 0},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(To180(c.angle), c.to180) << c.angle;
        EXPECT_FLOAT_EQ(To360(c.angle), c.to360) << c.angle;
    }
}

TEST(AngleWrap, HugeAndNonFiniteAnglesEndInRange) {
    const float inf = std::numeric_limits<float>::infinity();
    for (float angle : {1e30f, -1e30f, 3.4e38f, -3.4e38f, 1e7f + 45, inf, -inf, std::nanf("")}) {
        const float a = To180(angle), b = To360(angle);
        // Both comparisons are false for NaN, so a NaN result fails here too.
        EXPECT_TRUE(a >= -180 && a < 180) << angle << " -> " << a;
        EXPECT_TRUE(b >= 0 && b < 360) << angle << " -> " << b;
    }
    // Infinity and NaN have no remainder within a turn and are mapped to 0.
    EXPECT_EQ(To360(inf), 0);
    EXPECT_EQ(To180(std::nanf("")), 0);
    // The remainder is exact: 1e30 is 160 degrees past a whole number of turns.
    EXPECT_FLOAT_EQ(To360(1e30f), std::fmod(1e30f, 360.0f));
}

TEST(VectorExtensions, ComponentsReflectionsAndInPlaceMembers) {
    const Vector3 v(3, 7, 5);
    EXPECT_EQ(SetY(v, 0), Vector3(3, 0, 5));
    EXPECT_EQ(v, Vector3(3, 7, 5));
    EXPECT_EQ(SetX(Vector2(1, 2), 9), Vector2(9, 2));
    EXPECT_EQ(SetZ(Vector2(1, 2), 4), Vector3(1, 2, 4));
    EXPECT_EQ(Flip(Vector2(2, 3)), Vector2(-2, 3));
    // The reflection is v - 2 * dot(v, n) * n: the dot product is 6, so y becomes 3 - 2 * 6 * 2 =
    // -21, where a unit normal would give -3.
    EXPECT_EQ(Flip(Vector2(2, 3), Vector2(0, 2)), Vector2(2, -21)) << "the normal is used at its own length";
    EXPECT_EQ(Flip(Vector3(2, 3, 4), Vector2(0, 1)), Vector3(2, -3, 4));

    std::vector<Vector2> points{{1, 1}, {2, 2}};
    // Shift subtracts the vector, and returns the list it was given so that calls can be chained.
    std::vector<Vector2>& same = Shift(points, Vector2(1, 0));
    EXPECT_EQ(&same, &points);
    EXPECT_EQ(points, (std::vector<Vector2>{{0, 1}, {1, 2}}));
    // Scaling gives (0, 2) and (2, 4), and the flip then negates x.
    Scale(points, 2);
    Flip(points);
    EXPECT_EQ(points, (std::vector<Vector2>{{0, 2}, {-2, 4}}));
    EXPECT_EQ(ToVector3Array(points), (std::vector<Vector3>{{0, 2, 0}, {-2, 4, 0}}));
    EXPECT_EQ(ToVector2Array(std::vector<Vector3>{{1, 2, 3}}), (std::vector<Vector2>{{1, 2}}));
}

TEST(VectorExtensions, ConvertMovesPointsBetweenWorldAndAParentsSpace) {
    velmora::testing::Harness game;
    engine::Transform& parent = game.scene().CreateObject("parent").transform();
    parent.position({10, 0, 0});
    parent.localScale({2, 2, 2});
    std::vector<Vector3> points{{12, 4, 0}};
    // The space argument names the target. Into the parent's space, the position is subtracted
    // before dividing by the scale: (12 - 10) / 2 = 1 and 4 / 2 = 2.
    Convert(points, engine::Space::Self, parent);
    EXPECT_EQ(points[0], Vector3(1, 2, 0));
    Convert(points, engine::Space::World, parent);
    EXPECT_EQ(points[0], Vector3(12, 4, 0));
    std::vector<Vector2> flat{{1, 1}};
    // The reverse order applies on the way out: 1 * 2 + 10 = 12 for x and 1 * 2 = 2 for y.
    Convert(flat, engine::Space::World, parent);
    EXPECT_EQ(flat[0], Vector2(12, 2));
}

TEST(ColorAndMask, AlphaRandomChannelsAndLayerBits) {
    EXPECT_EQ(SetAlpha(engine::Color(1, 0.5f, 0, 1), 0.25f), engine::Color(1, 0.5f, 0, 0.25f));
    engine::Random::InitState(4);
    const float r = engine::Random::value(), g = engine::Random::value(), b = engine::Random::value();
    // Seeding again replays the same sequence, so Randomize must draw red, green and blue in that
    // order and leave alpha alone.
    engine::Random::InitState(4);
    EXPECT_EQ(Randomize(engine::Color(0, 0, 0, 0.5f)), engine::Color(r, g, b, 0.5f));
    const engine::LayerMask mask{1u << 3};
    EXPECT_TRUE(Contains(mask, 3));
    // Layer numbers wrap at 32, so 35 tests the same bit as 3.
    EXPECT_TRUE(Contains(mask, 35));
    EXPECT_FALSE(Contains(mask, 4));
}

TEST(TextExtensions, VectorsRectanglesAndFirstLetters) {
    // The nearest float to 1.005 lies slightly below it, hence 1.00 and not 1.01.
    EXPECT_EQ(Print(Vector2(1.005f, -2)), "x: 1.00, y: -2.00");
    EXPECT_EQ(Print(Vector3(0.5f, 1, 2.346f)), "x: 0.50, y: 1.00, z: 2.35");
    EXPECT_EQ(PrintAll(Vector2(0.5f, 2)), "x: 0.5, y: 2");
    EXPECT_EQ(PrintAll(Vector3(0.1f, -3, 1.25f)), "x: 0.1, y: -3, z: 1.25");
    EXPECT_EQ(GetInfo(engine::Rect(0, 1.5f, 10, 5)), "X: 0, Y: 1.5, Width: 10, Height: 5");
    EXPECT_EQ(ToUpperFirst("hello World"), "Hello World");
    // The first letter takes two bytes in UTF-8, so changing the case of a single byte would not
    // do.
    EXPECT_EQ(ToUpperFirst("ёлка"), "Ёлка");
    EXPECT_EQ(ToLowerFirst("ABC"), "aBC");
    EXPECT_EQ(ToUpperFirst(""), "");
}

TEST(TextExtensions, CurvesAsSourceText) {
    const engine::Keyframe a{0, 1, 0, 0}, b{0.5f, 2.25f, -1, 3};
    EXPECT_EQ(
        ToCodeString(b),
        "new Keyframe() { time = 0.5f, value = 2.25f, inTangent = -1f,  outTangent = 3f, tangentMode = 0 }");
    const std::vector<engine::Keyframe> keys{a, b};
    // A comma follows each key, the last one included, and the given indent precedes each line.
    EXPECT_EQ(ToCodeString(keys, "  "), "  " + ToCodeString(a) + ",\n  " + ToCodeString(b) + ",");
    engine::AnimationCurve curve;
    curve.keys = {a};
    // The whole-curve form uses \r\n line ends, unlike the \n between keys in the list form, and
    // indents its key by eight spaces.
    EXPECT_EQ(
        ToCodeString(curve),
        "public AnimationCurve curve = new AnimationCurve()\r\n{\r\n    keys = new Keyframe[] \r\n    {\r\n"
        "        " +
            ToCodeString(a) + ",\r\n    }\r\n};");
}

TEST(Helper, HeadingAngleAndRemaps) {
    struct Case {
        Vector2 target;
        float plain, normalized;
    };
    // Straight left is where the two forms differ: the plain heading is 180, the normalized one
    // -180, as in To180.
    const Case cases[] = {{{1, 0}, 0, 0}, {{0, 1}, 90, 90}, {{-1, 0}, 180, -180}, {{0, -1}, -90, -90}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Helper::EulerToTarget({0, 0}, c.target, false), c.plain);
        EXPECT_FLOAT_EQ(Helper::EulerToTarget({0, 0}, c.target, true), c.normalized);
    }
    EXPECT_EQ(Helper::EulerToTarget({0, 0}, {std::nanf(""), 1}, false), 0);
    EXPECT_EQ(Helper::EulerToTarget({0, 0}, {std::nanf(""), 1}, true), 0);
    EXPECT_FLOAT_EQ(Helper::Remap(5, 0, 10, 100, 200), 150);
    // Input beyond the source range is extrapolated, not clamped.
    EXPECT_FLOAT_EQ(Helper::Remap(15, 0, 10, 100, 200), 250);
    // The short form takes its input as a fraction from 0 to 1: 10 + 0.25 * 10 = 12.5.
    EXPECT_FLOAT_EQ(Helper::Remap(0.25f, 10, 20), 12.5f);
}
