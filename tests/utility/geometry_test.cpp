#include "utility/geometry/segment_and_polygon.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace Gadrin::Geometry;
using engine::Vector2;
using engine::Vector3;

namespace {

const std::array<Vector2, 4> kSquare{Vector2(0, 0), Vector2(0, 4), Vector2(4, 4), Vector2(4, 0)};

/// The same test through all four forms; the array of 2D points alone moves (0, 0).
void ExpectEveryForm(const std::vector<Vector2>& polygon, Vector2 point, bool inside) {
    std::vector<Vector3> spatial(polygon.begin(), polygon.end());
    EXPECT_EQ(IsInside(point, std::span<const Vector2>(polygon)), inside) << point.x << ", " << point.y;
    EXPECT_EQ(IsInside(point, polygon), inside) << point.x << ", " << point.y;
    EXPECT_EQ(IsInside(Vector3(point.x, point.y, 7), std::span<const Vector3>(spatial)), inside);
    EXPECT_EQ(IsInside(Vector3(point.x, point.y, 7), spatial), inside);
}

}  // namespace

TEST(Geometry, ClosestPointOfASegment) {
    EXPECT_EQ(GetClosestPointOnLineSegment({0, 0}, {10, 0}, {5, 3}), Vector2(5, 0));
    EXPECT_EQ(GetClosestPointOnLineSegment({0, 0}, {10, 0}, {-2, 1}), Vector2(0, 0));
    EXPECT_EQ(GetClosestPointOnLineSegment({0, 0}, {10, 0}, {12, -1}), Vector2(10, 0));
    EXPECT_EQ(GetClosestPointOnLineSegment({3, 3}, {3, 3}, {0, 0}), Vector2(3, 3)) << "no length: the end";
}

TEST(Geometry, RayAgainstSegment) {
    EXPECT_EQ(checkIntersection({0, 0}, {1, 0}, {5, -1}, {5, 1}), 1) << "the crossing may lie beyond a2";
    EXPECT_EQ(checkIntersection({0, 0}, {1, 0}, {0, -1}, {0, 1}), 2);
    EXPECT_EQ(checkIntersection({0, 0}, {1, 0}, {-5, -1}, {-5, 1}), -1);
    EXPECT_EQ(checkIntersection({0, 0}, {1, 0}, {2, 1}, {5, 1}), 0);
    EXPECT_EQ(SearchRightPoint(std::vector<Vector2>{{1, 0}, {4, 1}, {4, 2}, {0, 0}}), 1);
    EXPECT_EQ(SearchRightPoint(std::vector<Vector2>{{9, 0}}), 0);
}

TEST(Geometry, PointsOnTheSquareAndItsEdges) {
    const std::vector<Vector2> square(kSquare.begin(), kSquare.end());
    ExpectEveryForm(square, {2, 2}, true);
    ExpectEveryForm(square, {5, 2}, false);
    ExpectEveryForm(square, {0, 2}, false);  // on the left edge
    ExpectEveryForm(square, {2, 4}, true);   // on the top edge, which lies along the ray
    ExpectEveryForm(square, {2, 0}, true);   // on the bottom edge, which does too
    ExpectEveryForm(square, {4, 0}, false);  // a corner lies on the right edge as well
    ExpectEveryForm(square, {5, 0}, false);  // on the bottom edge's line, past its end
    EXPECT_TRUE(IsInside(Vector2(0, 0), std::span<const Vector2>(kSquare))) << "tested as (0.00001, 0.00001)";
    EXPECT_FALSE(IsInside(Vector2(0, 0), square));
    EXPECT_FALSE(IsInside(Vector3(0, 0, 0), std::vector<Vector3>(kSquare.begin(), kSquare.end())));
    ExpectEveryForm({}, {0, 0}, false);
}

TEST(Geometry, RaysThroughVerticesCountOnceWhereTheOutlinePassesAcross) {
    // A diamond: the ray from its centre runs through the right vertex.
    const std::vector<Vector2> diamond{{0, -2}, {-2, 0}, {0, 2}, {2, 0}};
    ExpectEveryForm(diamond, {0.5f, 0}, true);
    ExpectEveryForm(diamond, {-3, 0}, false);  // through both side vertices
    ExpectEveryForm(diamond, {-1.5f, 0}, true);
    // A notch whose tip touches the ray's line from above: the outline turns back there.
    const std::vector<Vector2> notched{{0, 0}, {0, 4}, {6, 4}, {6, 0}, {4, 0}, {3, 2}, {2, 0}};
    ExpectEveryForm(notched, {1, 2}, true);
    ExpectEveryForm(notched, {3, 1}, false);
    ExpectEveryForm(notched, {3, 3}, true);
    ExpectEveryForm(notched, {-1, 2}, false);
}

TEST(Geometry, PolygonsLeftOfTheOriginAndNearTheirEdges) {
    const std::vector<Vector2> left{{-4, 0}, {-4, 4}, {0, 4}, {0, 0}};  // its rightmost x is exactly 0
    ExpectEveryForm(left, {-2, 2}, true);
    ExpectEveryForm(left, {-5, 2}, false);
    ExpectEveryForm(left, {1, 2}, false);
    const std::vector<Vector2> far{{-40, -10}, {-40, -5}, {-30, -5}};
    ExpectEveryForm(far, {-38, -6}, true);
    ExpectEveryForm(far, {-31, -9}, false);
    // A hair inside and a hair outside a slanted edge.
    const std::vector<Vector2> triangle{{0, 0}, {10, 10}, {10, 0}};
    ExpectEveryForm(triangle, {5.0001f, 5}, true);
    ExpectEveryForm(triangle, {4.9999f, 5}, false);
}
