#pragma once
// The nearest point of a segment, and whether a point lies inside a polygon. 2D operations work in the x-y
// plane: a 3D point or vertex counts by its x and y. A polygon is an ordered array (a span) or list (a
// vector) of vertices whose last vertex is followed by the first.

#include <algorithm>
#include <span>
#include <vector>

#include "engine/base/vector2.h"
#include "engine/base/vector3.h"

namespace Gadrin::Geometry {

/// The point of segment AB nearest to P; A itself when the segment has no length.
engine::Vector2 GetClosestPointOnLineSegment(engine::Vector2 A, engine::Vector2 B, engine::Vector2 P);

/// Whether `a` lies inside the polygon, by the even-odd rule; a point on an edge that is not parallel to the
/// x axis counts as outside, one on an edge parallel to it (and on no other) as inside, and an empty
/// polygon holds nothing. This form alone tests the point (0, 0) as (0.00001, 0.00001).
bool IsInside(engine::Vector2 a, std::span<const engine::Vector2> plg);
bool IsInside(engine::Vector3 a, std::span<const engine::Vector3> plg);
template <typename V>
bool IsInside(V a, const std::vector<V>& plg);

/// The index of the vertex with the greatest x, the earlier one on a tie; 0 for fewer than two vertices.
template <typename C>
int SearchRightPoint(const C& p) {
    // max_element keeps the first of equal elements, as the earlier vertex wins a tie.
    auto right =
        std::max_element(std::begin(p), std::end(p), [](const auto& a, const auto& b) { return a.x < b.x; });
    return right == std::end(p) ? 0 : static_cast<int>(std::distance(std::begin(p), right));
}

/// The ray from a1 through a2 and beyond against segment b1b2: 0 when parallel, 2 when a1 lies on the
/// segment, 1 when the ray crosses it (at or beyond a2 as well), -1 otherwise.
int checkIntersection(engine::Vector2 a1, engine::Vector2 a2, engine::Vector2 b1, engine::Vector2 b2);

namespace detail {

/// (q - p) x (a - p), with the sign exact: positive when a lies left of the line from p to q, 0 on it.
double Cross(engine::Vector2 p, engine::Vector2 q, engine::Vector2 a);

template <typename C>
bool InsideOutline(engine::Vector2 a, const C& outline) {
    const int n = static_cast<int>(outline.size());
    bool inside = false, onLevelEdge = false;
    for (int i = 0; i < n; ++i) {
        const engine::Vector2 p = outline[i], q = outline[i < n - 1 ? i + 1 : 0];
        const double cross = Cross(p, q, a);
        // On an edge counts as outside, but for an edge along the ray's line, which the ray never meets: a
        // point on one of those (the top or the bottom of a square) counts as inside.
        if (p.y != q.y && cross == 0 && std::min(p.y, q.y) <= a.y && a.y <= std::max(p.y, q.y)) return false;
        if (p.y == q.y && a.y == p.y && std::min(p.x, q.x) <= a.x && a.x <= std::max(p.x, q.x))
            onLevelEdge = true;
        // The ray runs from a towards +x. An edge counts when exactly one end lies below the ray's line, so a
        // ray through a vertex counts once where the outline passes across it and not where it turns back.
        const bool below = p.y < a.y, qBelow = q.y < a.y;
        if (below == qBelow) continue;
        if ((qBelow ? -cross : cross) > 0) inside = !inside;
    }
    return inside || onLevelEdge;
}

}  // namespace detail

template <typename V>
bool IsInside(V a, const std::vector<V>& plg) {
    return detail::InsideOutline(engine::Vector2(a), plg);
}

}  // namespace Gadrin::Geometry
