/*
 * Computes distances, angles, intersections and outlines from plain point values, keeping no state
 * of its own. Most functions stand alone, but a few small ones carry the others: DotProduct
 * decides which end of a segment is nearest, Sign drives the triangle test, and RotateZ places the
 * circle points. The polygon repairs share one walk, SpreadTooClose, and differ only in the limits
 * they pass. Flips, conversions and repairs change the caller's points in place, while the outline
 * builders return new vectors. The random generators advance the engine's global generator, so the
 * order of their draws affects later results.
 */
#include "utility/geometry/geometry.h"

#include <cmath>
#include <string>
#include <type_traits>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/graphics/mesh.h"
#include "engine/scene/transform.h"

namespace Gadrin::Geometry {

namespace {

constexpr float kDegToRad = 3.1415927f / 180;

// Positive degrees turn counter-clockwise: (1, 0) by 90 becomes (0, 1).
engine::Vector2 RotateZ(engine::Vector2 v, float degrees) {
    const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

std::size_t After(std::size_t i, std::size_t n) {
    return i + 1 < n ? i + 1 : 0;
}

// The walk of the polygon repairs: a vertex too close to the one before it moves towards the one after it.
template <typename V>
void SpreadTooClose(std::span<V> points, float limit, bool squared, float step, bool planar) {
    const std::size_t n = points.size();
    // One pass, in place: a vertex moved in this round is the one the next round measures from.
    // The last round pairs the last vertex with vertex 0 and may move vertex 0.
    for (std::size_t i = 0; i < n; ++i) {
        V& next = points[After(i, n)];
        const engine::Vector2 d = engine::Vector2(next) - engine::Vector2(points[i]);
        // With `squared` the limit is in squared units, so 0.2 stands for a distance of about
        // 0.447 and 0.05 for about 0.224.
        const float gap = squared ? SqrMagnitude2(d) : d.magnitude();
        if (gap >= limit) continue;
        const engine::Vector2 moved =
            engine::Vector2::MoveTowards(next, engine::Vector2(points[After(After(i, n), n)]), step);
        if constexpr (std::is_same_v<V, engine::Vector3>) {
            // Only a moved vertex is flattened; those far enough apart keep their z.
            next = planar ? engine::Vector3(moved.x, moved.y, 0) : engine::Vector3(moved.x, moved.y, next.z);
        } else {
            next = moved;
        }
    }
}

/// Whether both ends of a chord name vertices of the outline; when not, says so in an error line.
bool ChordFits(std::span<const engine::Vector2> array, int a, int b) {
    // An empty outline has n = 0 and fails for every index, so the callers never take a remainder
    // by 0.
    const int n = static_cast<int>(array.size());
    if (a >= 0 && a < n && b >= 0 && b < n) return true;
    engine::Log::Error("a chord from vertex {} to vertex {} of an outline of {}", a, b, n);
    return false;
}

engine::Vector2 SignFlipped(engine::Vector2 v) {
    if (engine::Random::value() < 0.5f) v.x = -v.x;
    if (engine::Random::value() < 0.5f) v.y = -v.y;
    return v;
}

}  // namespace

float FindDistanceToSegment(engine::Vector2 pt, engine::Vector2 p1, engine::Vector2 p2,
                            engine::Vector2& closest) {
    const engine::Vector2 d = p2 - p1;
    // A segment of no length would make the division below 0 / 0, so its single point is the
    // answer.
    if (d.x == 0 && d.y == 0) {
        closest = p1;
    } else {
        // t is the position along the segment, 0 at p1 and 1 at p2. For (0, 0) to (10, 0) and pt
        // (3, 4) it is 30 / 100 = 0.3, giving the closest point (3, 0) and distance 4.
        const float t = engine::Vector2::Dot(pt - p1, d) / engine::Vector2::Dot(d, d);
        closest = t < 0 ? p1 : (t > 1 ? p2 : p1 + d * t);
    }
    return (pt - closest).magnitude();
}

float FindDistanceToSegment(engine::Vector2 pt, engine::Vector2 p1, engine::Vector2 p2) {
    engine::Vector2 closest;
    return FindDistanceToSegment(pt, p1, p2, closest);
}

float DistanceToLine(const engine::Ray& ray, engine::Vector3 point) {
    // The cross product's length equals the distance only for a direction of length 1; length 2
    // would double it. Points behind the ray's origin are measured too.
    return engine::Vector3::Cross(ray.direction, point - ray.origin).magnitude();
}

float LineToPointDistance(engine::Vector3 pointA, engine::Vector3 pointB, engine::Vector3 pointC,
                          bool isSegment) {
    const float length = engine::Vector3::Distance(pointA, pointB);
    if (isSegment) {
        // A positive product means C lies beyond B. With A (0, 0), B (10, 0) and C (13, 4) it is
        // 10 × 3 = 30, so the result is the distance from B to C, 5. The next line tests the other
        // end the same way.
        if (DotProduct(pointA, pointB, pointC) > 0) return engine::Vector3::Distance(pointB, pointC);
        if (DotProduct(pointB, pointA, pointC) > 0) return engine::Vector3::Distance(pointA, pointC);
    }
    // This is doubled triangle area over base length, which gives the height of C above the line.
    // A and B must differ, since their distance is the divisor.
    return std::fabs(
        ((pointB.x - pointA.x) * (pointC.y - pointA.y) - (pointB.y - pointA.y) * (pointC.x - pointA.x)) /
        length);
}

bool PointLiesWithin(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c) {
    // The tolerance is an area, so the allowed offset shrinks as a and b move apart: 0.1 at
    // distance 1, 0.01 at distance 10. c need not lie between them.
    return std::fabs((b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y)) < 0.1f;
}

// This multiplies AB with BC, not with AC, so it turns positive only once C is past B.
float DotProduct(engine::Vector3 pointA, engine::Vector3 pointB, engine::Vector3 pointC) {
    return (pointB.x - pointA.x) * (pointC.x - pointB.x) + (pointB.y - pointA.y) * (pointC.y - pointB.y);
}

// Positive when c lies left of the direction from a to b: (0, 0), (1, 0), (0, 1) gives 1.
float Cross(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Both edges are taken from B, so a left turn is negative: (0, 0), (1, 0), (1, 1) gives -1.
// IsConvex only asks whether both signs occur.
float CrossProductLength(float Ax, float Ay, float Bx, float By, float Cx, float Cy) {
    return (Ax - Bx) * (Cy - By) - (Ay - By) * (Cx - Bx);
}

float Sign(engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3) {
    return (p1.x - p3.x) * (p2.y - p3.y) - (p2.x - p3.x) * (p1.y - p3.y);
}

engine::Vector2 Normal(engine::Vector2 a, engine::Vector2 b, bool invert) {
    const engine::Vector2 d = b - a;
    return invert ? engine::Vector2(-d.y, d.x) : engine::Vector2(d.y, -d.x);
}

float ClampAngle(float angle, float min, float max) {
    // Near 0 all three values move to -180..180 so that a range across 0 becomes continuous. For
    // 300 in 330..30 they become -60, -30 and 30; the clamp gives -30, returned as 330.
    if (angle < 90 || angle > 270) {
        if (angle > 180) angle -= 360;
        if (min > 180) min -= 360;
        if (max > 180) max -= 360;
    }
    const float r = angle < min ? min : (angle > max ? max : angle);
    return r < 0 ? r + 360 : r;
}

float ThreeSideAngle(float a, float b, float c) {
    // By the law of cosines, sides 5, 3, 4 give acos(0), 90 degrees. b and c must not be 0, and
    // lengths that cannot form a triangle give a non-number.
    return std::acos((b * b + c * c - a * a) / (2 * b * c)) * 180 / 3.1415927f;
}

engine::Vector3 RotatePointAroundPivot(engine::Vector3 point, engine::Vector3 pivot, engine::Vector3 angles) {
    return engine::Quaternion::Euler(angles) * (point - pivot) + pivot;
}

engine::Vector2 LineIntersectionPoint(engine::Vector2 ps1, engine::Vector2 pe1, engine::Vector2 ps2,
                                      engine::Vector2 pe2) {
    // Each line is written as Ax + By = C and the pair is solved by determinants. For (0, 0)-(2,
    // 2) and (0, 2)-(2, 0), det is -8 and both numerators are -8, so the lines meet at (1, 1).
    const float A1 = pe1.y - ps1.y, B1 = ps1.x - pe1.x, C1 = A1 * ps1.x + B1 * ps1.y;
    const float A2 = pe2.y - ps2.y, B2 = ps2.x - pe2.x, C2 = A2 * ps2.x + B2 * ps2.y;
    const float det = A1 * B2 - A2 * B1;
    // Lines that really cross at the origin return the same value, so the result alone does not
    // reveal parallel lines.
    if (det == 0) return {0, 0};
    return {(B2 * C1 - B1 * C2) / det, (A1 * C2 - A2 * C1) / det};
}

engine::Vector2 Intersection(engine::Vector3 A, engine::Vector3 B, engine::Vector3 C, engine::Vector3 D) {
    const engine::Vector3 b = B - A, e = D - C;
    // The divisors of x and y are the same cross product with opposite signs, so both become 0
    // together.
    const float x = (A.x * b.y * e.x - C.x * b.x * e.y + (C.y - A.y) * b.x * e.x) / (b.y * e.x - b.x * e.y);
    const float y = (A.y * b.x * e.y - C.y * b.y * e.x + (C.x - A.x) * b.y * e.y) / (b.x * e.y - b.y * e.x);
    return {x, y};
}

bool IsInsideTriangle(engine::Vector3 point, engine::Vector3 v1, engine::Vector3 v2, engine::Vector3 v3) {
    // The point is inside when it lies on the same side of all three edges, whichever way the
    // vertices run. A zero counts as not negative, so edge points are inside a counter-clockwise
    // triangle and outside a clockwise one.
    const bool b1 = Sign(point, v1, v2) < 0, b2 = Sign(point, v2, v3) < 0, b3 = Sign(point, v3, v1) < 0;
    return b1 == b2 && b2 == b3;
}

std::span<engine::Vector2> FlipPolygon(std::span<engine::Vector2> polygon, engine::Vector2 normal) {
    for (engine::Vector2& v : polygon) v = v - 2 * engine::Vector2::Dot(v, normal) * normal;
    return polygon;
}

std::span<engine::Vector3> ConvertPolygon(std::span<engine::Vector3> points, const engine::Transform& target,
                                          engine::Space toSpace) {
    for (engine::Vector3& p : points)
        p = toSpace == engine::Space::Self ? target.InverseTransformPoint(p) : target.TransformPoint(p);
    return points;
}

void VerifyPolygon(std::vector<engine::Vector2>& points) {
    SpreadTooClose(std::span<engine::Vector2>(points), 0.05f, false, 0.05f, false);
}

// A vector of 3D points binds to this overload rather than to the span one, so the container type
// selects the limit.
void FixTooClosePolygonPoints(std::vector<engine::Vector3>& points) {
    SpreadTooClose(std::span<engine::Vector3>(points), 0.05f, true, 0.2f, true);
}

void FixTooClosePolygonPoints(std::span<engine::Vector2> points) {
    SpreadTooClose(points, 0.2f, true, 0.2f, false);
}

void FixTooClosePolygonPoints(std::span<engine::Vector3> points) {
    SpreadTooClose(points, 0.2f, true, 0.2f, true);
}

std::vector<engine::Vector2> CreateClockWiseCircle(std::span<const engine::Vector2> array, int a, int b,
                                                   engine::Vector2 pointA, engine::Vector2 pointB) {
    if (!ChordFits(array, a, b)) return {};
    const int n = static_cast<int>(array.size());
    std::vector<engine::Vector2> outline{pointA, array[static_cast<std::size_t>(a)]};
    // Adding n before the remainder keeps the index from going negative when stepping back from 0.
    // With n = 4, a = 2, b = 0 the outline is pointA, vertices 2 and 1, pointB.
    for (int i = (a + n - 1) % n, added = 0; i != b && added < n; i = (i + n - 1) % n, ++added)
        outline.push_back(array[static_cast<std::size_t>(i)]);
    outline.push_back(pointB);
    return outline;
}

std::vector<engine::Vector2> CreateCounterClockWiseCircle(std::span<const engine::Vector2> array, int a,
                                                          int b, engine::Vector2 pointA,
                                                          engine::Vector2 pointB) {
    if (!ChordFits(array, a, b)) return {};
    const int n = static_cast<int>(array.size());
    std::vector<engine::Vector2> outline{pointA};
    int i = (a + 1) % n;
    for (int added = 0; added < n; ++added) {
        outline.push_back(array[static_cast<std::size_t>(i)]);
        // Testing after the push is what includes vertex b: n = 4, a = 2, b = 0 adds vertices 3
        // and 0. When a and b differ, each vertex thus lands in exactly one of the two halves.
        if (i == b) break;
        i = (i + 1) % n;
    }
    outline.push_back(pointB);
    return outline;
}

std::vector<engine::Vector2> DrawCircle(engine::Vector2 center, float radius, int sides, float offset,
                                        bool clockWise) {
    std::vector<engine::Vector2> points;
    const float step = 360.0f / static_cast<float>(sides);
    // `clockWise` only selects the side the angles start from; they rise from point to point
    // either way. Four sides with offset 0 are turned by 45, 135, 225 and 315 degrees.
    const engine::Vector2 base(clockWise ? radius : -radius, 0);
    for (int i = 0; i < sides; ++i)
        points.push_back(center + RotateZ(base, step * 0.5f + (step * static_cast<float>(i) - offset)));
    return points;
}

// The first point sits exactly at `offset`, which is added here but subtracted in DrawCircle.
std::vector<engine::Vector2> DrawLocalCircle(float radius, int sides, float offset) {
    std::vector<engine::Vector2> points;
    for (int i = 0; i < sides; ++i)
        points.push_back(
            RotateZ({radius, 0}, 360.0f / static_cast<float>(sides) * static_cast<float>(i) + offset));
    return points;
}

std::vector<engine::Vector3> CreateNoiseCircle(float radius, engine::Vector3 center, int sides,
                                               float depthNoise, float sideNoise, float noiseFactor) {
    constexpr int kRedraws = 10;
    std::vector<engine::Vector3> points;
    const float step = 360.0f / static_cast<float>(sides);
    const float depth = radius * depthNoise;
    float prev = engine::Random::Range(-depth, depth);
    for (int i = 0; i < sides; ++i) {
        float r = engine::Random::Range(-depth, depth);
        // The redraw limit ends the loop even when `noiseFactor` is too small to meet; the last
        // draw is then kept as it is.
        for (int redraw = 0; redraw < kRedraws && std::fabs(r - prev) > noiseFactor; ++redraw)
            r = engine::Random::Range(-depth, depth);
        // With `sideNoise` up to 1 a point stays within its own step, so the ring keeps its order:
        // 4 sides and 0.5 put point 1 between 90 and 135 degrees.
        const float angle = step * static_cast<float>(i) + engine::Random::Range(0.0f, step * sideNoise);
        const engine::Vector2 offset = RotateZ({-(r + radius), 0}, angle);
        points.push_back(center + engine::Vector3(offset.x, offset.y, 0));
        prev = r;
    }
    return points;
}

std::vector<engine::Vector3> CreateNoiseLine(float lengh, engine::Vector3 origin, engine::Vector3 direction,
                                             int segments, float depthNoise, float /*segmentNoise*/) {
    std::vector<engine::Vector3> points{origin};
    for (int i = 0; i < segments; ++i) {
        // The jitter adds up from step to step, and the direction is not normalised again, so
        // segment lengths drift as well.
        direction.x += engine::Random::Range(-depthNoise, depthNoise);
        direction.y += engine::Random::Range(-depthNoise, depthNoise);
        origin += direction * lengh;
        points.push_back(origin);
    }
    return points;
}

std::vector<engine::Vector2> Square(float size) {
    // `size` is half the side, so 1 gives a square of side 2, with its corners in clockwise order.
    return {{-size, -size}, {-size, size}, {size, size}, {size, -size}};
}

std::shared_ptr<engine::Mesh> CreateQuadMesh() {
    return engine::Mesh::Quad();
}

engine::Vector2 RandomVector2(float min, float max) {
    // Separate statements fix the order of the draws, which C++ leaves open for function
    // arguments.
    const float x = engine::Random::Range(min, max);
    const float y = engine::Random::Range(min, max);
    return SignFlipped({x, y});
}

engine::Vector3 RandomVector3(float min, float max) {
    engine::Vector3 v;
    v.x = engine::Random::Range(min, max);
    v.y = engine::Random::Range(min, max);
    v.z = engine::Random::Range(min, max);
    // Signs are drawn only after all three magnitudes, one draw per axis, making six draws per
    // vector.
    for (int axis = 0; axis < 3; ++axis)
        if (engine::Random::value() < 0.5f) v[axis] = -v[axis];
    return v;
}

engine::Vector3 RandomDirection(float lenght) {
    const int degrees = engine::Random::Range(0, 360);
    return engine::Quaternion::Euler(0, static_cast<float>(degrees), 0) * engine::Vector3::forward() * lenght;
}

engine::Vector2 RandomLinearDirection() {
    static constexpr engine::Vector2 kDirections[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
    // The upper bound is exclusive, so the index stays within 0..3.
    return kDirections[engine::Random::Range(0, 4)];
}

}  // namespace Gadrin::Geometry
