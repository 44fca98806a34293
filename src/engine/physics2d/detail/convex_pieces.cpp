// Outlines are cleaned (repeated and in-line points dropped), turned counter-clockwise, cut into triangles
// by clipping ears, and the triangles merged back across their shared edges while the result stays convex
// and small enough. The work is done in double precision.

#include "engine/physics2d/detail/convex_pieces.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

namespace {

struct Point {
    double x, y;
};

Point operator-(Point a, Point b) {
    return {a.x - b.x, a.y - b.y};
}
// Positive when b points counter-clockwise from a, negative when clockwise, 0 when they are
// parallel.
double Cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}
double Length(Point a) {
    return std::sqrt(a.x * a.x + a.y * a.y);
}
/// Twice the signed area of the triangle; positive when a, b, c turn counter-clockwise.
double Orient(Point a, Point b, Point c) {
    return Cross(b - a, c - a);
}

/// The turn at b is too slight to tell from a straight line.
bool InLine(Point a, Point b, Point c) {
    // The cross product is both lengths times the sine of the turn, so the limit holds for the
    // sine at any scale. A complete reversal has a sine of 0 too, so the tip of a spike counts as
    // in line.
    return std::abs(Cross(b - a, c - b)) <= 1e-7 * Length(b - a) * Length(c - b);
}

std::vector<Point> Distinct(std::span<const Vector2> outline) {
    std::vector<Point> points;
    for (Vector2 v : outline) {
        Point p{v.x, v.y};
        // Only neighbours are compared, so an outline may come back to an earlier point. A
        // distance that is not a number fails the test, which keeps bad points for OutlineProblem
        // to find.
        if (!points.empty() && Length(p - points.back()) <= 1e-6) continue;
        points.push_back(p);
    }
    while (points.size() > 1 && Length(points.front() - points.back()) <= 1e-6) points.pop_back();
    return points;
}

void DropInLine(std::vector<Point>& points) {
    bool dropped = true;
    // Dropping a point gives its neighbours a new turn, and the index then steps over the point
    // that moved up, so passes repeat until one drops nothing. Points on one line shrink to 2,
    // which callers take as no area.
    while (dropped && points.size() >= 3) {
        dropped = false;
        for (std::size_t i = 0; i < points.size() && points.size() >= 3; ++i) {
            std::size_t n = points.size();
            if (InLine(points[(i + n - 1) % n], points[i], points[(i + 1) % n])) {
                points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
                dropped = true;
            }
        }
    }
}

// Positive for a counter-clockwise outline: a unit square listed that way gives 1, and -1 when
// reversed.
double SignedArea(const std::vector<Point>& points) {
    double twice = 0;
    for (std::size_t i = 0; i < points.size(); ++i)
        twice += Cross(points[i], points[(i + 1) % points.size()]);
    return twice * 0.5;
}

// Tests only the box around a and b, so it is right only for a p already known to lie on their
// line.
bool OnSegment(Point a, Point b, Point p) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

bool SegmentsMeet(Point p1, Point p2, Point q1, Point q2) {
    double d1 = Orient(q1, q2, p1), d2 = Orient(q1, q2, p2);
    double d3 = Orient(p1, p2, q1), d4 = Orient(p1, p2, q2);
    // A true crossing has each segment's ends strictly on opposite sides of the other; the cases
    // below add ends that merely touch.
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    return (d1 == 0 && OnSegment(q1, q2, p1)) || (d2 == 0 && OnSegment(q1, q2, p2)) ||
           (d3 == 0 && OnSegment(p1, p2, q1)) || (d4 == 0 && OnSegment(p1, p2, q2));
}

bool CrossesItself(const std::vector<Point>& points) {
    std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            // Neighbouring edges share a corner and would always seem to meet; the last edge ends
            // where the first begins. Other edges may not even touch, so an outline pinched to one
            // point is refused.
            bool adjacent = j == i + 1 || (i == 0 && j == n - 1);
            if (adjacent) continue;
            if (SegmentsMeet(points[i], points[(i + 1) % n], points[j], points[(j + 1) % n])) return true;
        }
    }
    return false;
}

/// The cleaned outline, counter-clockwise.
std::vector<Point> Clean(std::span<const Vector2> outline) {
    std::vector<Point> points = Distinct(outline);
    DropInLine(points);
    // Convex, InsideOrOn and Triangles all take counter-clockwise order for granted.
    if (points.size() >= 3 && SignedArea(points) < 0) std::reverse(points.begin(), points.end());
    return points;
}

// A ring lists indices into points. No corner may turn clockwise by more than InLine's tolerance.
bool Convex(const std::vector<Point>& points, const std::vector<int>& ring) {
    std::size_t n = ring.size();
    for (std::size_t i = 0; i < n; ++i) {
        Point a = points[ring[i]], b = points[ring[(i + 1) % n]], c = points[ring[(i + 2) % n]];
        if (Cross(b - a, c - b) < 0 && !InLine(a, b, c)) return false;
    }
    return true;
}

// Merging can leave a shared edge's ends in the middle of a straight side, where they would use up
// vertices for nothing. It stops at 3, the fewest a piece can have.
void DropInLine(const std::vector<Point>& points, std::vector<int>& ring) {
    for (std::size_t i = 0; i < ring.size() && ring.size() > 3;) {
        std::size_t n = ring.size();
        if (InLine(points[ring[(i + n - 1) % n]], points[ring[i]], points[ring[(i + 1) % n]]))
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

bool InsideOrOn(Point p, Point a, Point b, Point c) {
    return Orient(a, b, p) >= 0 && Orient(b, c, p) >= 0 && Orient(c, a, p) >= 0;
}

std::vector<std::vector<int>> Triangles(const std::vector<Point>& points) {
    std::vector<std::vector<int>> triangles;
    std::vector<int> left(points.size());
    for (std::size_t i = 0; i < left.size(); ++i) left[i] = static_cast<int>(i);
    while (left.size() > 3) {
        std::size_t n = left.size();
        bool clipped = false;
        for (std::size_t i = 0; i < n && !clipped; ++i) {
            int a = left[(i + n - 1) % n], b = left[i], c = left[(i + 1) % n];
            if (InLine(points[a], points[b], points[c])) {
                left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));  // adds no area
                clipped = true;
                break;
            }
            if (Orient(points[a], points[b], points[c]) <= 0) continue;  // a reflex corner is no ear
            bool ear = true;
            for (int other : left) {
                if (other == a || other == b || other == c) continue;
                // A corner on the triangle's edge blocks the ear as well. In the L of (0,0),
                // (2,0), (2,1), (1,1), (1,2), (0,2), the corner (0,0) is no ear because (1,1) lies
                // on the line from (0,2) to (2,0).
                if (InsideOrOn(points[other], points[a], points[b], points[c])) {
                    ear = false;
                    break;
                }
            }
            if (!ear) continue;
            triangles.push_back({a, b, c});
            // Taking out b makes a and c neighbours, so n corners give at most n - 2 triangles.
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped) break;  // only rounding can leave a simple outline without an ear
    }
    if (left.size() == 3 && Orient(points[left[0]], points[left[1]], points[left[2]]) > 0)
        triangles.push_back(left);
    return triangles;
}

/// Joins piece `b` into piece `a` across an edge they share, if they share one.
bool Join(const std::vector<int>& a, const std::vector<int>& b, std::vector<int>& joined) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        int u = a[i], v = a[(i + 1) % a.size()];
        for (std::size_t j = 0; j < b.size(); ++j) {
            // Both pieces run counter-clockwise, so an edge they share runs u to v in a and v to u
            // in b.
            if (b[j] != v || b[(j + 1) % b.size()] != u) continue;
            // a from v round to u, then b's points strictly between u and v.
            joined.clear();
            for (std::size_t k = 0; k < a.size(); ++k) joined.push_back(a[(i + 1 + k) % a.size()]);
            // Starts at 2 because b[j] and b[j + 1] are v and u, already taken from a. Joining {0,
            // 1, 2} and {0, 2, 3} across 2-0 gives 0, 1, 2, then 3.
            for (std::size_t k = 2; k < b.size(); ++k) joined.push_back(b[(j + k) % b.size()]);
            return true;
        }
    }
    return false;
}

// Greedy: the first pair that fits is merged and the search starts over, since the erase shifts
// the indices. It ends because each merge leaves one piece fewer.
void Merge(const std::vector<Point>& points, std::vector<std::vector<int>>& pieces, int maxVertices) {
    std::vector<int> joined;
    bool merged = true;
    while (merged) {
        merged = false;
        for (std::size_t i = 0; i < pieces.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < pieces.size() && !merged; ++j) {
                if (!Join(pieces[i], pieces[j], joined)) continue;
                DropInLine(points, joined);
                // Measured after the in-line points are gone, so a join that looks too big at
                // first may still fit.
                if (static_cast<int>(joined.size()) > maxVertices || !Convex(points, joined)) continue;
                pieces[i] = joined;
                pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
            }
        }
    }
}

}  // namespace

std::string OutlineProblem(std::span<const Vector2> outline) {
    std::vector<Point> distinct = Distinct(outline);
    if (distinct.size() < 3) return "it has fewer than 3 distinct points";
    // Must come before Clean, whose comparisons mean nothing for values that are not finite.
    for (const Point& p : distinct) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return "a point is not a finite number";
    }
    std::vector<Point> points = Clean(outline);
    if (points.size() < 3) return "its points lie on one line";
    if (CrossesItself(points)) return "its edges cross";
    return {};
}

std::vector<std::vector<Vector2>> ConvexPieces(std::span<const Vector2> outline, int maxVertices) {
    std::vector<Point> points = Clean(outline);
    if (points.size() < 3) return {};
    std::vector<int> whole(points.size());
    for (std::size_t i = 0; i < whole.size(); ++i) whole[i] = static_cast<int>(i);
    std::vector<std::vector<int>> pieces;
    // A convex outline can still be too big: 10 corners with a limit of 8 become 8 triangles, of
    // which one piece can take at most 6.
    if (static_cast<int>(whole.size()) <= maxVertices && Convex(points, whole)) {
        pieces.push_back(whole);
    } else {
        pieces = Triangles(points);
        Merge(points, pieces, maxVertices);
    }
    std::vector<std::vector<Vector2>> result;
    for (const std::vector<int>& piece : pieces) {
        std::vector<Vector2>& out = result.emplace_back();
        // No step invents a point, so these are the caller's own coordinates, unchanged by the
        // trip through double.
        for (int i : piece)
            out.emplace_back(static_cast<float>(points[i].x), static_cast<float>(points[i].y));
    }
    return result;
}

}  // namespace engine::detail
