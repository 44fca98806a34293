#include "utility/geometry/segment_and_polygon.h"

#include <cmath>
#include <limits>

namespace Gadrin::Geometry {

namespace {

/// The smallest positive float: a quotient below it is zero.
constexpr float kTiny = std::numeric_limits<float>::denorm_min();

/// a * b - c * d without the cancellation of the plain form: its sign is exact for exact inputs.
double DifferenceOfProducts(double a, double b, double c, double d) {
    const double cd = c * d;
    const double error = std::fma(-c, d, cd);
    return std::fma(a, b, -cd) + error;
}

}  // namespace

engine::Vector2 GetClosestPointOnLineSegment(engine::Vector2 A, engine::Vector2 B, engine::Vector2 P) {
    const engine::Vector2 AP = P - A, AB = B - A;
    const float squaredLength = AB.sqrMagnitude();
    if (squaredLength == 0) return A;
    const float t = engine::Vector2::Dot(AP, AB) / squaredLength;
    if (t < 0) return A;
    if (t > 1) return B;
    return A + AB * t;
}

bool IsInside(engine::Vector2 a, std::span<const engine::Vector2> plg) {
    if (a == engine::Vector2(0, 0)) a = {0.00001f, 0.00001f};
    return detail::InsideOutline(a, plg);
}

bool IsInside(engine::Vector3 a, std::span<const engine::Vector3> plg) {
    return detail::InsideOutline(engine::Vector2(a), plg);
}

int checkIntersection(engine::Vector2 a1, engine::Vector2 a2, engine::Vector2 b1, engine::Vector2 b2) {
    const float d = (a1.x - a2.x) * (b2.y - b1.y) - (a1.y - a2.y) * (b2.x - b1.x);
    if (std::fabs(d) < kTiny) return 0;
    const float t = ((a1.x - a2.x) * (a1.y - b1.y) - (a1.y - a2.y) * (a1.x - b1.x)) / d;
    const float s = ((a1.x - b1.x) * (b2.y - b1.y) - (a1.y - b1.y) * (b2.x - b1.x)) / d;
    if (0 <= t && t <= 1 && std::fabs(s) < kTiny) return 2;
    if (t >= 0 && s >= 0 && t <= 1) return 1;
    return -1;
}

namespace detail {

double Cross(engine::Vector2 p, engine::Vector2 q, engine::Vector2 a) {
    // Differences of floats are exact in double for coordinates of any sensible range.
    return DifferenceOfProducts(double(q.x) - p.x, double(a.y) - p.y, double(q.y) - p.y, double(a.x) - p.x);
}

}  // namespace detail

}  // namespace Gadrin::Geometry
