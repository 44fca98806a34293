#pragma once
// Geometry helpers of the game's colliders. Most are the library's geometry; the 2D products and distance
// below are the game's own, and the 2D overlap queries write into a buffer of this namespace, apart from the
// library helpers' buffer.

#include "engine/base/vector2.h"
#include "utility/geometry/geometry.h"
#include "utility/misc/overlap_buffer2d.h"

namespace velmora::ColliderUtility {

using Gadrin::Geometry::checkIntersection;
using Gadrin::Geometry::ClampAngle;
using Gadrin::Geometry::ConvertPolygon;
using Gadrin::Geometry::CreateClockWiseCircle;
using Gadrin::Geometry::CreateCounterClockWiseCircle;
using Gadrin::Geometry::CreateNoiseCircle;
using Gadrin::Geometry::CreateNoiseLine;
using Gadrin::Geometry::CrossProductLength;
using Gadrin::Geometry::DrawCircle;
using Gadrin::Geometry::DrawLocalCircle;
using Gadrin::Geometry::FindDistanceToSegment;
using Gadrin::Geometry::FindSegmentIntersection;
using Gadrin::Geometry::FixTooClosePolygonPoints;
using Gadrin::Geometry::FlipPolygon;
using Gadrin::Geometry::GetCentroid;
using Gadrin::Geometry::GetClosestPointOnLineSegment;
using Gadrin::Geometry::Hypotenuse;
using Gadrin::Geometry::Intersection;
using Gadrin::Geometry::IsInside;
using Gadrin::Geometry::IsInsideTriangle;
using Gadrin::Geometry::LineIntersectionPoint;
using Gadrin::Geometry::MiddlePoint;
using Gadrin::Geometry::Normal;
using Gadrin::Geometry::Perpendicular;
using Gadrin::Geometry::PointLiesWithin;
using Gadrin::Geometry::PolygonSquare;
using Gadrin::Geometry::QuaternionToVector4;
using Gadrin::Geometry::RandomDirection;
using Gadrin::Geometry::RandomLinearDirection;
using Gadrin::Geometry::RandomVector2;
using Gadrin::Geometry::RandomVector3;
using Gadrin::Geometry::RoughlyEqual;
using Gadrin::Geometry::SearchRightPoint;
using Gadrin::Geometry::Sign;
using Gadrin::Geometry::SqrMagnitude2;
using Gadrin::Geometry::Square;
using Gadrin::Geometry::ThreeSideAngle;
using Gadrin::Geometry::VerifyPolygon;

/// The polygon tests of a 2D array of vertices only.
inline bool IsConvex(std::span<const engine::Vector2> polygon) {
    return Gadrin::Geometry::IsConvex(polygon);
}
/// a - (a - b) × 0.5 for 2D points.
inline engine::Vector2 MiddlePoint(engine::Vector2 a, engine::Vector2 b) {
    return Gadrin::Geometry::GetMiddle(a, b);
}
inline float Cross3(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c) {
    return Gadrin::Geometry::Cross(a, b, c);
}

/// (b - a) x (c - a) in 2D.
float Cross2(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c);
/// The same value, from the differences AB and AC.
float CrossProduct(engine::Vector2 pointA, engine::Vector2 pointB, engine::Vector2 pointC);
/// AB · BC.
float DotProduct(engine::Vector2 pointA, engine::Vector2 pointB, engine::Vector2 pointC);
/// The distance from C to line AB, or to segment AB when `isSegment`; every distance in 2D.
float LineToPointDistance2D(engine::Vector2 pointA, engine::Vector2 pointB, engine::Vector2 pointC,
                            bool isSegment);

// 2D overlap queries into this namespace's own 10-entry buffer; a layer selects the bit 1 << (layer & 31).
bool IsOverlappingPoint(engine::Vector2 position);
bool IsOverlappingPoint(engine::Vector2 position, int layer);
bool IsOverlappingCircle(engine::Vector2 position, float radius);
bool IsOverlappingCircle(engine::Vector2 position, float radius, int layer);
const Gadrin::OverlapBuffer2D::Colliders& OverlapPoint(engine::Vector2 position, int& count);
const Gadrin::OverlapBuffer2D::Colliders& OverlapPoint(engine::Vector2 position, int layer, int& count);
const Gadrin::OverlapBuffer2D::Colliders& OverlapCircle(engine::Vector2 position, float radius, int& count);
const Gadrin::OverlapBuffer2D::Colliders& OverlapCircle(engine::Vector2 position, float radius, int layer,
                                                        int& count);

}  // namespace velmora::ColliderUtility
