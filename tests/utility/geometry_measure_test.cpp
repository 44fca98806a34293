/*
 * Checks geometry helpers against values worked out by hand: distances, angles, intersections,
 * polygon measures and repairs, outlines split by a chord, and shape generators. Several helpers
 * accept both 2D and 3D points, and the 3D cases carry a z that shows whether it counts. Tests
 * that draw random values seed the shared generator first, so the draws repeat.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "engine/base/random.h"
#include "engine/graphics/mesh.h"
#include "support/log_capture.h"
#include "utility/geometry/geometry.h"

using namespace Gadrin::Geometry;
using engine::Vector2;
using engine::Vector3;

namespace {

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

}  // namespace

TEST(GeometryDistances, SegmentLineAndClosestElement) {
    struct Case {
        Vector2 pt;
        Vector2 closest;
        float distance;
    };
    // The first point projects inside the segment. The others fall beyond an end and are measured
    // to that end: (-3, 4) to (0, 0) is √(9 + 16) = 5, and so is (13, 4) to (10, 0).
    const Case cases[] = {{{5, 3}, {5, 0}, 3}, {{-3, 4}, {0, 0}, 5}, {{13, 4}, {10, 0}, 5}};
    for (const Case& c : cases) {
        Vector2 closest;
        EXPECT_FLOAT_EQ(FindDistanceToSegment(c.pt, {0, 0}, {10, 0}, closest), c.distance);
        EXPECT_EQ(closest, c.closest);
    }
    // A segment of zero length is measured as a single point.
    EXPECT_FLOAT_EQ(FindDistanceToSegment({3, 4}, {0, 0}, {0, 0}), 5);

    EXPECT_FLOAT_EQ(LineToPointDistance({0, 0, 0}, {10, 0, 0}, {5, 2, 0}, true), 2);
    EXPECT_FLOAT_EQ(LineToPointDistance({0, 0, 0}, {10, 0, 0}, {13, 4, 0}, true), 5);
    EXPECT_FLOAT_EQ(LineToPointDistance({0, 0, 0}, {10, 0, 0}, {-3, 4, 0}, true), 5);
    // The last argument decides whether the ends count. With false the line runs on past x 10, so
    // the same point is 4 away instead of 5.
    EXPECT_FLOAT_EQ(LineToPointDistance({0, 0, 0}, {10, 0, 0}, {13, 4, 0}, false), 4);
    // The 9 lies along the ray and does not count; (3, 4) across it gives 5.
    EXPECT_FLOAT_EQ(DistanceToLine(engine::Ray({0, 0, 0}, {0, 0, 1}), {3, 4, 9}), 5);

    const std::vector<Vector3> points{{5, 0, 0}, {1, 1, 9}, {-1, 1, 0}};
    // In x and y alone the last two points tie at a squared distance of 2. With z they are 83 and
    // 2, so the last one wins.
    EXPECT_EQ(GetClosestPoint(points, Vector3(0, 0, 0)), Vector3(-1, 1, 0));  // z counts in 3D
    const std::array<Vector2, 3> flat{Vector2(2, 0), Vector2(0, 2), Vector2(0, -2)};
    EXPECT_EQ(GetClosestPoint(flat, Vector2(0, 0)), Vector2(2, 0));  // the earlier of equals
    // With no points to choose from, the query point itself comes back.
    EXPECT_EQ(GetClosestPoint(std::vector<Vector2>{}, Vector2(7, 7)), Vector2(7, 7));

    EXPECT_FLOAT_EQ(SqrMagnitude2(Vector3(3, 4, 100)), 25);
    EXPECT_FLOAT_EQ(SqrMagnitude2(Vector3(3, 4, 100), Vector2(0, 0)), 25);
    EXPECT_TRUE(PointLiesWithin({0, 0}, {2, 2}, {5, 5.01f}));
    EXPECT_FALSE(PointLiesWithin({0, 0}, {2, 2}, {5, 6}));
}

TEST(GeometryAngles, ClampAcrossZeroAndTriangleAngles) {
    struct Case {
        float angle, min, max, expected;
    };
    // When min is above max the range runs through zero, here from 330 up to 30. An angle outside
    // goes to the nearer limit: 40 is 10 from 30 and 70 from 330, while 300 is 30 from 330 and 90
    // from 30.
    const Case cases[] = {{10, 330, 30, 10},   {40, 330, 30, 30},    {300, 330, 30, 330},
                          {350, 330, 30, 350}, {100, 120, 200, 120}, {150, 120, 200, 150}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(ClampAngle(c.angle, c.min, c.max), c.expected) << c.angle;
    // The angle returned is the one opposite the first side: 5² = 3² + 4² gives 90 degrees.
    EXPECT_NEAR(ThreeSideAngle(5, 3, 4), 90, 1e-3);
    EXPECT_NEAR(ThreeSideAngle(1, 1, 1), 60, 1e-3);
    // The point is (1, 0, 0) from the pivot. A quarter turn about y takes that to (0, 0, -1), and
    // adding the pivot gives (1, 0, 0).
    const Vector3 turned = RotatePointAroundPivot({2, 0, 1}, {1, 0, 1}, {0, 90, 0});
    EXPECT_NEAR(turned.x, 1, 1e-5);
    EXPECT_NEAR(turned.z, 0, 1e-5);
    EXPECT_EQ(Perpendicular(Vector3(1, 2, 3)), Vector3(-2, 1, 0));
    EXPECT_EQ(Normal({0, 0}, {1, 0}, false), Vector2(0, -1));
    EXPECT_EQ(Normal({0, 0}, {1, 0}, true), Vector2(0, 1));
}

TEST(GeometryIntersections, SegmentsAndLines) {
    EXPECT_EQ(FindSegmentIntersection(Vector2(0, 0), Vector2(4, 4), Vector2(0, 4), Vector2(4, 0)),
              Vector2(2, 2));
    // The crossing is found in x and y, and the result has z 0 although the inputs lie at z 5.
    EXPECT_EQ(FindSegmentIntersection(Vector3(0, 0, 5), Vector3(4, 4, 5), Vector3(0, 4, 5), Vector3(4, 0, 5)),
              Vector3(2, 2, 0));
    // The zero vector is the answer when nothing crosses: this first segment ends at (1, 1), short
    // of (2, 2), and the next pair is parallel.
    EXPECT_EQ(FindSegmentIntersection(Vector2(0, 0), Vector2(1, 1), Vector2(0, 4), Vector2(4, 0)), Vector2());
    EXPECT_EQ(FindSegmentIntersection(Vector2(0, 0), Vector2(4, 0), Vector2(0, 1), Vector2(4, 1)), Vector2());
    // Here the points only define endless lines, so (2, 2) counts although it lies beyond both
    // pairs.
    EXPECT_EQ(LineIntersectionPoint({0, 0}, {1, 1}, {0, 4}, {1, 3}), Vector2(2, 2));
    EXPECT_EQ(LineIntersectionPoint({0, 0}, {1, 0}, {0, 1}, {1, 1}), Vector2(0, 0));
    ExpectNear(Intersection({0, 0, 0}, {1, 1, 0}, {0, 4, 0}, {1, 3, 0}), {2, 2});
}

TEST(GeometryPolygons, AreaCentroidConvexityAndTriangles) {
    const std::vector<Vector2> square{{0, 0}, {0, 4}, {4, 4}, {4, 0}};
    const std::array<Vector3, 4> spatial{Vector3(0, 0, 1), Vector3(0, 4, 1), Vector3(4, 4, 1),
                                         Vector3(4, 0, 1)};
    EXPECT_FLOAT_EQ(PolygonSquare(square), 16);
    EXPECT_FLOAT_EQ(PolygonSquare(spatial), 16);
    EXPECT_EQ(GetCentroid(square), Vector3(2, 2, 0));
    EXPECT_EQ(GetCentroid(spatial), Vector3(2, 2, 0));
    EXPECT_EQ(GetCentroid(std::vector<Vector2>{}), Vector3());
    // Fewer than three points enclose no area, and the zero vector comes back instead of an
    // average.
    EXPECT_EQ(GetCentroid(std::vector<Vector2>{{1, 1}, {2, 2}}), Vector3());

    EXPECT_TRUE(IsConvex(square));
    EXPECT_TRUE(IsConvex(std::vector<Vector2>{{0, 0}, {0, 2}, {0, 4}, {4, 4}, {4, 0}}));  // collinear run
    // The vertex (1, 1) lies inside the triangle of the other three, so the outline bends inwards
    // there.
    EXPECT_FALSE(IsConvex(std::vector<Vector2>{{0, 0}, {0, 4}, {1, 1}, {4, 0}}));
    EXPECT_TRUE(IsConvex(std::vector<Vector2>{{0, 0}, {1, 1}}));

    EXPECT_TRUE(IsInsideTriangle({1, 1, 0}, {0, 0, 0}, {0, 4, 0}, {4, 0, 0}));
    EXPECT_FALSE(IsInsideTriangle({3, 3, 0}, {0, 0, 0}, {0, 4, 0}, {4, 0, 0}));
}

TEST(GeometryPolygons, RepairsMoveTheCloseVertexTowardsTheNext) {
    std::vector<Vector2> verified{{0, 0}, {0.01f, 0}, {1, 0}};
    VerifyPolygon(verified);
    // The vertex moves 0.05 towards its neighbour at x 1: 0.01 + 0.05 = 0.06.
    ExpectNear(verified[1], {0.06f, 0});

    std::vector<Vector3> list{{0, 0, 0}, {0.1f, 0, 3}, {1, 0, 3}};  // squared gap 0.01 < 0.05
    FixTooClosePolygonPoints(list);
    // The step is 0.2 here, from 0.1 to 0.3. The moved vertex also loses its z of 3, while the
    // untouched last one keeps it.
    EXPECT_NEAR(list[1].x, 0.3f, 1e-5);
    EXPECT_EQ(list[1].z, 0);
    EXPECT_EQ(list[2].z, 3);

    std::array<Vector2, 3> planar{Vector2(0, 0), Vector2(0.4f, 0), Vector2(1, 0)};  // squared gap 0.16 < 0.2
    FixTooClosePolygonPoints(std::span<Vector2>(planar));
    ExpectNear(planar[1], {0.6f, 0});

    // A lone vertex has no neighbour to move towards and stays put; an empty list must be accepted
    // too.
    std::vector<Vector2> lone{{3, 3}};
    VerifyPolygon(lone);
    EXPECT_EQ(lone[0], Vector2(3, 3));
    std::vector<Vector2> none;
    VerifyPolygon(none);
}

TEST(GeometryPolygons, ChordHalvesWalkEachWayAndRefuseBadIndices) {
    const std::array<Vector2, 4> outline{Vector2(0, 0), Vector2(0, 4), Vector2(4, 4), Vector2(4, 0)};
    const Vector2 a(0, 2), b(4, 2);  // on the edges from vertex 0 and from vertex 2
    // Indices are walked downwards from 0, wrapping to 3 and stopping before 2, because b lies on
    // the edge that starts at 2.
    EXPECT_EQ(CreateClockWiseCircle(outline, 0, 2, a, b),
              (std::vector<Vector2>{a, outline[0], outline[3], b}));
    // The other half walks upwards from 1 to 2, so the two halves together use each vertex once.
    EXPECT_EQ(CreateCounterClockWiseCircle(outline, 0, 2, a, b),
              (std::vector<Vector2>{a, outline[1], outline[2], b}));
    // The whole outline back round to vertex a.
    EXPECT_EQ(CreateClockWiseCircle(outline, 0, 0, a, b),
              (std::vector<Vector2>{a, outline[0], outline[3], outline[2], outline[1], b}));
    velmora::testing::LogCapture log;
    // Index 4 is one past the end, -1 is below the start, and an empty outline has no valid index.
    // Each call returns an empty list, and three errors are logged in all.
    EXPECT_TRUE(CreateClockWiseCircle(outline, 4, 0, a, b).empty());
    EXPECT_TRUE(CreateCounterClockWiseCircle(outline, 0, -1, a, b).empty());
    EXPECT_TRUE(CreateCounterClockWiseCircle(std::span<const Vector2>(), 0, 0, a, b).empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
}

TEST(GeometryGenerators, ANoiseCircleRedrawsADepthTenTimesAtMostAndKeepsTheLast) {
    // A negative noise factor makes every depth too far from the one before: each side redraws ten times.
    engine::Random::InitState(7);
    const std::vector<Vector3> ring = CreateNoiseCircle(10, {0, 0, 0}, 3, 0.1f, 0.5f, -1);
    // This draw marks how far the circle has advanced the generator; the replay below has to
    // arrive at the same value.
    const float next = engine::Random::value();

    // The same seed replays the same sequence, so the calls below must match the circle's in order
    // and range: 1 + 3 × (11 + 1) = 37 in all.
    engine::Random::InitState(7);
    engine::Random::Range(-1.0f, 1.0f);  // the depth before the first side
    std::vector<float> radii;
    for (int side = 0; side < 3; ++side) {
        float depth = 0;
        // One first draw and ten redraws; each overwrites the one before, so the last depth is
        // kept.
        for (int draw = 0; draw < 1 + 10; ++draw) depth = engine::Random::Range(-1.0f, 1.0f);
        engine::Random::Range(0.0f, 60.0f);  // the side's turn
        radii.push_back(10 + depth);
    }
    EXPECT_EQ(engine::Random::value(), next) << "the draws the circle made";
    ASSERT_EQ(ring.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(ring[i].magnitude(), radii[i], 1e-4f) << i;
}

TEST(GeometryGenerators, CirclesAndSquares) {
    const std::vector<Vector2> circle = DrawCircle({0, 0}, 1, 4, 0, true);
    ASSERT_EQ(circle.size(), 4u);
    // Four points sit a quarter turn apart, the first at 45 degrees, so each coordinate is √0.5 in
    // size.
    const float h = std::sqrt(0.5f);
    ExpectNear(circle[0], {h, h});
    ExpectNear(circle[1], {-h, h});
    ExpectNear(circle[2], {-h, -h});
    ExpectNear(circle[3], {h, -h});
    // With false the first point lies on the opposite diagonal from the centre, at 225 degrees.
    ExpectNear(DrawCircle({1, 1}, 1, 4, 0, false)[0], {1 - h, 1 - h});
    const std::vector<Vector2> local = DrawLocalCircle(2, 4, 90);
    // The local circle starts exactly at the given angle: 90 degrees at radius 2 is (0, 2), and
    // the next point is a quarter turn counterclockwise.
    ExpectNear(local[0], {0, 2});
    ExpectNear(local[1], {-2, 0});
    // The argument is half the side: corners at -2 and 2 make a side of 4.
    EXPECT_EQ(Square(2), (std::vector<Vector2>{{-2, -2}, {-2, 2}, {2, 2}, {2, -2}}));
    EXPECT_TRUE(DrawCircle({0, 0}, 1, 0, 0, true).empty());
}

TEST(GeometryGenerators, RandomShapesFollowTheirRules) {
    engine::Random::InitState(7);
    // With a count of zero only the start point is returned.
    EXPECT_EQ(CreateNoiseLine(2, {1, 1, 1}, {0, 1, 0}, 0, 0.5f, 9), (std::vector<Vector3>{{1, 1, 1}}));
    const std::vector<Vector3> line = CreateNoiseLine(2, {0, 0, 0}, {0, 1, 0}, 3, 0, 0);
    // Without noise, three steps of length 2 along y end at 6.
    EXPECT_EQ(line.back(), Vector3(0, 6, 0));

    const std::vector<Vector3> ring = CreateNoiseCircle(10, {5, 5, 0}, 8, 0.1f, 0.5f, 0.5f);
    ASSERT_EQ(ring.size(), 8u);
    for (const Vector3& p : ring) {
        const float r = (p - Vector3(5, 5, 0)).magnitude();
        // Depths between -1 and 1 around a radius of 10 keep each point from 9 to 11, with a
        // little slack for rounding.
        EXPECT_GE(r, 9 - 1e-4f);
        EXPECT_LE(r, 11 + 1e-4f);
    }
    for (int i = 0; i < 50; ++i) {
        const Vector2 v = RandomVector2(2, 3);
        EXPECT_GE(std::fabs(v.x), 2);
        EXPECT_LE(std::fabs(v.y), 3);
        const Vector3 d = RandomDirection(4);
        EXPECT_NEAR(d.magnitude(), 4, 1e-4);
        EXPECT_EQ(d.y, 0);
        const Vector2 linear = RandomLinearDirection();
        // A unit step along one axis, in either direction, sums to 1; a diagonal such as (1, 1)
        // would give 2.
        EXPECT_EQ(std::fabs(linear.x) + std::fabs(linear.y), 1);
    }
    EXPECT_EQ(CreateQuadMesh()->vertices.size(), 4u);
}
