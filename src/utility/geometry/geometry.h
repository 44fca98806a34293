#pragma once
// Geometry helpers on 2D and 3D points: closest points and distances, products and angles, intersections,
// polygon measures and repairs, and generators of outlines and random vectors. 2D operations work in the
// x-y plane (a 3D point counts by its x and y; a 3D result built from 2D values has z 0). A polygon is an
// ordered span or vector of vertices whose last vertex is followed by the first. Angles are in degrees.

#include <glm/vec4.hpp>

#include <memory>
#include <span>
#include <vector>

#include "engine/base/quaternion.h"
#include "engine/base/ray.h"
#include "engine/base/vector2.h"
#include "engine/base/vector3.h"
#include "utility/extensions/vector.h"
#include "utility/geometry/segment_and_polygon.h"

#include "engine/scene/transform.h"

namespace engine {
class Mesh;
}  // namespace engine

namespace Gadrin::Geometry {

// Closest points and distances.

/// The distance from `pt` to segment p1p2; `closest` receives the segment's nearest point.
float FindDistanceToSegment(engine::Vector2 pt, engine::Vector2 p1, engine::Vector2 p2,
                            engine::Vector2& closest);
float FindDistanceToSegment(engine::Vector2 pt, engine::Vector2 p1, engine::Vector2 p2);
/// The element nearest to `targetPoint` (the earlier of equals); `targetPoint` for an empty collection.
template <PointCollection C>
typename C::value_type GetClosestPoint(const C& pointList, typename C::value_type targetPoint);
/// The distance from `point` to the ray's line.
float DistanceToLine(const engine::Ray& ray, engine::Vector3 point);
/// The distance from C to line AB, or to segment AB when `isSegment`.
float LineToPointDistance(engine::Vector3 pointA, engine::Vector3 pointB, engine::Vector3 pointC,
                          bool isSegment);
/// Squared length in the x-y plane, of a vector or of a difference.
inline float SqrMagnitude2(engine::Vector2 v) {
    return v.x * v.x + v.y * v.y;
}
inline float SqrMagnitude2(engine::Vector2 v1, engine::Vector2 v2) {
    return SqrMagnitude2(v1 - v2);
}
inline float Hypotenuse(float a, float b) {
    return std::sqrt(a * a + b * b);
}
inline engine::Vector2 GetMiddle(engine::Vector2 a, engine::Vector2 b) {
    return a - (a - b) * 0.5f;
}
inline engine::Vector3 MiddlePoint(engine::Vector3 a, engine::Vector3 b) {
    return a - (a - b) * 0.5f;
}
/// Closer than 10 units.
inline bool RoughlyEqual(float a, float b) {
    return std::fabs(a - b) < 10;
}
/// c lies on the line through a and b within 0.1 of doubled triangle area.
bool PointLiesWithin(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c);

// Products, normals and angles (x-y only where 3D points are given).

float DotProduct(engine::Vector3 pointA, engine::Vector3 pointB, engine::Vector3 pointC);
float Cross(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c);
float CrossProductLength(float Ax, float Ay, float Bx, float By, float Cx, float Cy);
float Sign(engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3);
/// (-y, x), with z 0 for a 3D vector.
template <PlanarOrSpatial V>
V Perpendicular(V original) {
    V v{};
    v.x = -original.y;
    v.y = original.x;
    return v;
}
/// The unnormalised normal of the edge from a to b: right of it, or left with `invert`.
engine::Vector2 Normal(engine::Vector2 a, engine::Vector2 b, bool invert);
/// An angle in [0, 360) clamped into a range that may cross 0; the result is in [0, 360) again.
float ClampAngle(float angle, float min, float max);
/// The triangle angle opposite side a.
float ThreeSideAngle(float a, float b, float c);
engine::Vector3 RotatePointAroundPivot(engine::Vector3 point, engine::Vector3 pivot, engine::Vector3 angles);
inline glm::vec4 QuaternionToVector4(engine::Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}

// Intersections.

/// Where segments p0p1 and p2p3 meet, or the zero vector when they do not (parallel ones included).
template <PlanarOrSpatial V>
V FindSegmentIntersection(V p0, V p1, V p2, V p3);
/// Where the infinite lines meet; (0, 0) when they are parallel.
engine::Vector2 LineIntersectionPoint(engine::Vector2 ps1, engine::Vector2 pe1, engine::Vector2 ps2,
                                      engine::Vector2 pe2);
/// Where lines AB and CD meet in the x-y plane; parallel lines give infinities or non-numbers.
engine::Vector2 Intersection(engine::Vector3 A, engine::Vector3 B, engine::Vector3 C, engine::Vector3 D);

// Polygons.

bool IsInsideTriangle(engine::Vector3 point, engine::Vector3 v1, engine::Vector3 v2, engine::Vector3 v3);
template <PointCollection C>
float PolygonSquare(const C& polygon);
/// The area centroid, z 0; the origin when the area is 0 or the polygon empty.
template <PointCollection C>
engine::Vector3 GetCentroid(const C& polygon);
/// No two turns of opposite sense; collinear runs and fewer than three vertices count as convex.
template <PointCollection C>
bool IsConvex(const C& polygon);
/// Mirrors every vertex in place across the line through the origin with the unit `normal`.
std::span<engine::Vector2> FlipPolygon(std::span<engine::Vector2> polygon, engine::Vector2 normal);
/// In place: into `target`'s local space for Self, out of it into the world for World.
std::span<engine::Vector3> ConvertPolygon(std::span<engine::Vector3> points, const engine::Transform& target,
                                          engine::Space toSpace);
/// Moves a vertex closer than 0.05 to the one before it up to 0.05 towards the one after it.
void VerifyPolygon(std::vector<engine::Vector2>& points);
/// The same repair with wider limits: a vector of 3D points when its squared x-y distance is below 0.05,
/// spans when below 0.2; a moved vertex goes up to 0.2 and a moved 3D one gets z 0.
void FixTooClosePolygonPoints(std::vector<engine::Vector3>& points);
void FixTooClosePolygonPoints(std::span<engine::Vector2> points);
void FixTooClosePolygonPoints(std::span<engine::Vector3> points);
/// One half of an outline cut by a chord from `pointA` (on the edge from vertex a) to `pointB` (on the edge
/// from vertex b): `pointA`, vertex a and those before it down to, not including, vertex b, then `pointB`.
/// Indices outside the array give an empty outline, with an error line.
std::vector<engine::Vector2> CreateClockWiseCircle(std::span<const engine::Vector2> array, int a, int b,
                                                   engine::Vector2 pointA, engine::Vector2 pointB);
/// The other half: `pointA`, the vertices after a up to and including b, then `pointB`.
std::vector<engine::Vector2> CreateCounterClockWiseCircle(std::span<const engine::Vector2> array, int a,
                                                          int b, engine::Vector2 pointA,
                                                          engine::Vector2 pointB);

// Generators (random draws from the engine's global generator).

/// `sides` points around `center`, the first half a step past the start.
std::vector<engine::Vector2> DrawCircle(engine::Vector2 center, float radius, int sides, float offset,
                                        bool clockWise);
std::vector<engine::Vector2> DrawLocalCircle(float radius, int sides, float offset);
/// A ring whose radius jitters by up to `radius` × `depthNoise`, each point at most about `noiseFactor`
/// from the one before, and whose angles jitter forward by up to `sideNoise` of a step.
std::vector<engine::Vector3> CreateNoiseCircle(float radius, engine::Vector3 center, int sides,
                                               float depthNoise, float sideNoise, float noiseFactor);
/// `segments` + 1 points, the direction wandering in x and y at every step; `segmentNoise` is unused.
std::vector<engine::Vector3> CreateNoiseLine(float lengh, engine::Vector3 origin, engine::Vector3 direction,
                                             int segments, float depthNoise, float segmentNoise);
/// (-size, -size), (-size, size), (size, size), (size, -size).
std::vector<engine::Vector2> Square(float size);
/// An own copy of the engine's quad.
std::shared_ptr<engine::Mesh> CreateQuadMesh();
/// Components with magnitudes in [min, max] and even-odds signs; draws x, y, then the sign of x and of y.
engine::Vector2 RandomVector2(float min, float max);
engine::Vector3 RandomVector3(float min, float max);
/// (0, 0, 1) turned about y by a whole number of degrees in 0..359, times `lenght`.
engine::Vector3 RandomDirection(float lenght);
/// Up, down, left or right.
engine::Vector2 RandomLinearDirection();

// Templates.

template <PointCollection C>
typename C::value_type GetClosestPoint(const C& pointList, typename C::value_type targetPoint) {
    if (pointList.size() == 0) return targetPoint;
    auto best = pointList[0];
    for (const auto& p : pointList)
        if ((p - targetPoint).sqrMagnitude() < (best - targetPoint).sqrMagnitude()) best = p;
    return best;
}

template <PlanarOrSpatial V>
V FindSegmentIntersection(V p0, V p1, V p2, V p3) {
    const engine::Vector2 s1 = engine::Vector2(p1) - engine::Vector2(p0);
    const engine::Vector2 s2 = engine::Vector2(p3) - engine::Vector2(p2);
    const float den = s1.x * s2.y - s1.y * s2.x;
    const float t = ((p0.y - p2.y) * s2.x - (p0.x - p2.x) * s2.y) / den;
    if (t >= 0 && t <= 1) {
        const float u = (s1.x * (p0.y - p2.y) - s1.y * (p0.x - p2.x)) / den;
        if (u >= 0 && u <= 1) return V(engine::Vector2(p0) + s1 * t);
    }
    return V{};
}

template <PointCollection C>
float PolygonSquare(const C& polygon) {
    const int n = static_cast<int>(polygon.size());
    float area = 0;
    for (int i = 0; i < n; ++i) {
        const auto& v = polygon[i];
        const auto& next = polygon[i + 1 < n ? i + 1 : 0];
        area += (next.x - v.x) * (next.y + v.y) * 0.5f;
    }
    return std::fabs(area);
}

template <PointCollection C>
engine::Vector3 GetCentroid(const C& polygon) {
    if (polygon.size() == 0) return {};
    engine::Vector2 prev = polygon[polygon.size() - 1];
    float s = 0, sx = 0, sy = 0;
    for (const auto& point : polygon) {
        const engine::Vector2 v = point;
        const float c = prev.x * v.y - prev.y * v.x;
        sx += (prev.x + v.x) * c;
        sy += (prev.y + v.y) * c;
        s += c;
        prev = v;
    }
    s *= 3;
    return s != 0 ? engine::Vector3(sx / s, sy / s, 0) : engine::Vector3();
}

template <PointCollection C>
bool IsConvex(const C& polygon) {
    const std::size_t n = polygon.size();
    bool positive = false, negative = false;
    for (std::size_t i = 0; i < n; ++i) {
        const auto &a = polygon[i], &b = polygon[(i + 1) % n], &c = polygon[(i + 2) % n];
        const float turn = CrossProductLength(a.x, a.y, b.x, b.y, c.x, c.y);
        positive |= turn > 0;
        negative |= turn < 0;
        if (positive && negative) return false;
    }
    return true;
}

}  // namespace Gadrin::Geometry
