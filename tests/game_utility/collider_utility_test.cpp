/*
 * Checks the random vector helper by statistics and by replaying its draws, and the plane geometry
 * helpers against values worked out by hand. The random tests seed the engine's shared generator
 * first, so each run sees the same numbers.
 */
#include "game_utility/collider_utility.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "engine/base/random.h"

using velmora::ColliderUtility::RandomVector2;

TEST(RandomVector2, MagnitudesStayInTheRangeAndEverySignComes) {
    engine::Random::InitState(11);
    int quadrants[2][2] = {};
    for (int i = 0; i < 4000; ++i) {
        const engine::Vector2 v = RandomVector2(10, 200);
        for (float c : {v.x, v.y}) {
            EXPECT_GE(std::fabs(c), 10);
            EXPECT_LE(std::fabs(c), 200);
        }
        // The two comparisons index the table as 0 or 1, so 4000 vectors over four sign pairs
        // should give about 1000 each.
        ++quadrants[v.x > 0][v.y > 0];
    }
    for (auto& row : quadrants) {
        for (int count : row) EXPECT_NEAR(count, 1000, 150);
    }
}

TEST(RandomVector2, DrawsTheMagnitudesFirstAndTheSignsAfter) {
    engine::Random::InitState(5);
    // The declarators of one declaration are evaluated left to right, so x is drawn before y, and
    // both before the signs.
    const float x = engine::Random::Range(1.0f, 2.0f), y = engine::Random::Range(1.0f, 2.0f);
    const bool flipX = engine::Random::value() < 0.5f, flipY = engine::Random::value() < 0.5f;
    engine::Random::InitState(5);
    const engine::Vector2 v = RandomVector2(1, 2);
    EXPECT_EQ(v.x, flipX ? -x : x);
    EXPECT_EQ(v.y, flipY ? -y : y);
    std::set<std::pair<float, float>> seen;
    for (int i = 0; i < 100; ++i) {
        // A range of 5 to 5 fixes the magnitude and leaves only the four sign pairs.
        const engine::Vector2 w = RandomVector2(5, 5);
        seen.insert({w.x, w.y});
    }
    EXPECT_EQ(seen, (std::set<std::pair<float, float>>{{-5, -5}, {-5, 5}, {5, -5}, {5, 5}}));
}

TEST(ColliderUtility, TwoDimensionalDistanceToALineOrSegment) {
    using velmora::ColliderUtility::LineToPointDistance2D;
    struct Case {
        engine::Vector2 c;
        bool segment;
        float expected;
    };
    // Past the end of the segment the nearest point is (10, 0), giving sqrt(25 + 9); the endless
    // line gives just the height, 3.
    const Case cases[] = {
        {{15, 3}, true, std::sqrt(34.0f)}, {{15, 3}, false, 3}, {{-4, 3}, true, 5}, {{5, -2}, true, 2}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(LineToPointDistance2D({0, 0}, {10, 0}, c.c, c.segment), c.expected);
    EXPECT_FLOAT_EQ(velmora::ColliderUtility::CrossProduct({0, 0}, {2, 0}, {0, 3}), 6);
    EXPECT_FLOAT_EQ(velmora::ColliderUtility::Cross2({0, 0}, {2, 0}, {0, 3}), 6);
    EXPECT_EQ(velmora::ColliderUtility::MiddlePoint(engine::Vector2(0, 0), engine::Vector2(4, 2)),
              engine::Vector2(2, 1));
}
