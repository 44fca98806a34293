/*
 * Paints the land around an airport into a SceneryMesh from a short description and a seed. A
 * Layout smooths the river and answers whether a spot is clear of the airport, water and roads; a
 * Painter lays water and roads straight from the description, then walks a tilted grid and asks
 * the Layout before it puts down a field, hedge or tree. Cells that are partly taken are split
 * once into quarters. Random choices come from one generator seeded by the description, so the
 * order of the draws is part of the result.
 */
#include "world/countryside.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace velmora::world {

namespace {

using engine::Vector2;

constexpr float kLaneWidth = 1.8f;    ///< grass between two fields
constexpr float kClearingMargin = 5;  ///< fields and trees keep this far from the airport's ground
constexpr float kRoadWidth = 7;
constexpr float kShoreWidth = 3;     ///< on each side of the water
constexpr float kHedgeStep = 3;      ///< a hedge breaks where the ground is taken, to this step
// Checked on both sides of a cell: the default 46 by 38 splits into quarters of 23 by 19, which
// pass, while a side of 26 would leave 13 and stay grass.
constexpr float kMinFieldSide = 14;  ///< smaller remains of a cell stay grass
constexpr engine::Color32 kBridge{200, 204, 208, 255};
constexpr engine::Color32 kParapet{232, 230, 224, 255};

// Projects p onto the segment and clamps to its ends: from (13, 4) to the segment (0, 0)-(10, 0),
// t is cut from 1.3 to 1 and the distance is 5. The lower bound on the divisor lets a segment of
// no length act as a point.
float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float t = std::clamp(Vector2::Dot(p - a, ab) / std::max(ab.sqrMagnitude(), 1e-6f), 0.0f, 1.0f);
    return (a + ab * t - p).magnitude();
}

// A line of fewer than two points has no segments and returns 1e9, so it counts as far from
// everything.
float DistanceToLine(Vector2 p, const std::vector<Vector2>& line) {
    float best = 1e9f;
    for (std::size_t i = 1; i < line.size(); ++i)
        best = std::min(best, DistanceToSegment(p, line[i - 1], line[i]));
    return best;
}

/// A smooth curve through the points (Catmull-Rom), `steps` pieces between two of them.
std::vector<Vector2> Smooth(const std::vector<Vector2>& points, int steps = 6) {
    // Two points stay a straight line and an empty river stays empty, which the size checks
    // elsewhere rely on.
    if (points.size() < 3) return points;
    std::vector<Vector2> curve;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        // The curve needs a neighbour on both sides of the piece from p1 to p2; at the ends of the
        // line the end point itself stands in for the one that does not exist.
        const Vector2 p0 = points[i > 0 ? i - 1 : 0], p1 = points[i], p2 = points[i + 1];
        const Vector2 p3 = points[std::min(i + 2, points.size() - 1)];
        // Stops short of t = 1, since that point is the next piece's t = 0. The last point is
        // added after the loop, so three points at six steps give 13.
        for (int s = 0; s < steps; ++s) {
            const float t = static_cast<float>(s) / static_cast<float>(steps), t2 = t * t, t3 = t2 * t;
            curve.push_back((p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
                             (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
                            0.5f);
        }
    }
    curve.push_back(points.back());
    return curve;
}

// Solves for the shares t along a-b and u along c-d; both must lie in 0 to 1, ends included. For
// (0, 0)-(10, 0) and (4, -5)-(4, 5), t is 0.4, u is 0.5 and the crossing is (4, 0). Parallel
// segments count as not crossing, even when they overlap, and at is written only on success.
bool Crossing(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Vector2& at) {
    const Vector2 r = b - a, s = d - c;
    const float denominator = r.x * s.y - r.y * s.x;
    if (std::fabs(denominator) < 1e-6f) return false;
    const float t = ((c.x - a.x) * s.y - (c.y - a.y) * s.x) / denominator;
    const float u = ((c.x - a.x) * r.y - (c.y - a.y) * r.x) / denominator;
    if (t < 0 || t > 1 || u < 0 || u > 1) return false;
    at = a + r * t;
    return true;
}

/// Everything the country must stay off, and the tests against it.
class Layout {
public:
    // Keeps references to the description and the clearings, so both must outlive the Layout. The
    // river is smoothed once here, so the tests and the painted water follow the same curve.
    Layout(const Countryside& country, const std::vector<Clearing>& clear)
        : _country(country), _clear(clear), _river(Smooth(country.river)) {}

    const std::vector<Vector2>& river() const { return _river; }

    /// Free for a field, a hedge or a tree that reaches `radius` around the point.
    bool Free(Vector2 p, float radius = 0) const {
        // The outer limit is tested on the point alone; radius widens just the obstacles below.
        if (std::fabs(p.x) > kCountryHalfSize.x || std::fabs(p.y) > kCountryHalfSize.y) return false;
        for (const Clearing& c : _clear) {
            // Turning the offset back by the clearing's yaw lines it up with the clearing's sides,
            // so half sizes can be compared directly. A clearing 40 wide refuses a radius of 2
            // closer than 27 to its middle.
            const Vector2 local = Turn(p - c.at, -c.yaw);
            if (std::fabs(local.x) < c.size.x / 2 + kClearingMargin + radius &&
                std::fabs(local.y) < c.size.y / 2 + kClearingMargin + radius)
                return false;
        }
        // With the default width of 12, the ground is taken up to 11 from the centre line: 6 of
        // water, 3 of shore and 2 to spare, plus the radius.
        if (_river.size() >= 2 &&
            DistanceToLine(p, _river) < _country.riverWidth / 2 + kShoreWidth + 2 + radius)
            return false;
        if (_country.pondRadius > 0 &&
            (p - _country.pond).magnitude() < _country.pondRadius + kShoreWidth + 2 + radius)
            return false;
        for (const auto& road : _country.roads)
            if (DistanceToLine(p, road) < kRoadWidth / 2 + 1.5f + radius) return false;
        return true;
    }

    /// Free over a whole rectangle of the grid (its corners, edge middles and centre).
    bool FreeRect(Vector2 centre, Vector2 size) const {
        for (float u : {-0.5f, 0.0f, 0.5f})
            for (float v : {-0.5f, 0.0f, 0.5f})
                if (!Free(centre + Turn({size.x * u, size.y * v}, _country.gridYaw))) return false;
        return true;
    }

private:
    const Countryside& _country;
    const std::vector<Clearing>& _clear;
    std::vector<Vector2> _river;
};

// Draws the country in one pass. The generator and the farm count carry over from field to field,
// so an extra draw, or a different order of cells, changes what comes after it.
class Painter {
public:
    Painter(SceneryMesh& mesh, const Countryside& country, const Layout& layout)
        : _mesh(mesh), _country(country), _layout(layout), _random(country.seed) {}

    // The shore is the same shape as the water, laid wider beneath it: a river 12 wide gets a
    // ribbon of 18, and 3 show on either side.
    void Water() {
        const auto& river = _layout.river();
        if (river.size() >= 2) {
            _mesh.Ribbon(river, _country.riverWidth + 2 * kShoreWidth, Lift::kShore, Swatch::Shore);
            _mesh.Ribbon(river, _country.riverWidth, Lift::kWater, Swatch::Water);
        }
        if (_country.pondRadius > 0) {
            _mesh.Disc(_country.pond, _country.pondRadius + kShoreWidth, 0, Lift::kShore, Swatch::Shore);
            _mesh.Disc(_country.pond, _country.pondRadius, 0, Lift::kWater, Swatch::Water);
        }
    }

    void Roads() {
        for (const auto& road : _country.roads) {
            _mesh.Ribbon(road, kRoadWidth, Lift::kRoad, Swatch::Road);
            // Roads are not smoothed: dashes follow the straight pieces between the points, the
            // same line that Free keeps clear.
            for (std::size_t i = 1; i < road.size(); ++i) Dashes(road[i - 1], road[i]);
            Bridges(_mesh, _country, road, kRoadWidth);
        }
    }

    void Fields() {
        const Vector2 cell = _country.fieldSize;
        // The half diagonal of the country, about 269, is used so that the grid covers the corners
        // at any yaw. Cells of 46 by 38 give 7 columns and 9 rows either way from the middle. Both
        // sides of fieldSize must be above zero, as they divide here.
        const int columns = static_cast<int>(std::ceil(kCountryHalfSize.magnitude() / cell.x)) + 1;
        const int rows = static_cast<int>(std::ceil(kCountryHalfSize.magnitude() / cell.y)) + 1;
        for (int i = -columns; i <= columns; ++i) {
            for (int j = -rows; j <= rows; ++j) {
                const Vector2 centre = Turn({i * cell.x, j * cell.y}, _country.gridYaw);
                // Cells centred more than a cell's size beyond the edge are skipped before any
                // test. Those nearer may still hold a quarter that fits inside.
                if (std::fabs(centre.x) > kCountryHalfSize.x + cell.x ||
                    std::fabs(centre.y) > kCountryHalfSize.y + cell.y)
                    continue;
                Cell(centre, cell, 0);
            }
        }
    }

private:
    float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(_random); }

    /// A cell of the grid: a field when it is free, else its four quarters are tried once.
    void Cell(Vector2 centre, Vector2 size, int depth) {
        if (size.x < kMinFieldSide || size.y < kMinFieldSide) return;
        // The full cell is tested, lane included, although the field itself is drawn smaller.
        if (_layout.FreeRect(centre, size)) {
            Field(centre, size);
            return;
        }
        // A quarter that is not free either is left as grass, which ends the recursion.
        if (depth > 0) return;
        for (float u : {-0.25f, 0.25f})
            for (float v : {-0.25f, 0.25f})
                Cell(centre + Turn({size.x * u, size.y * v}, _country.gridYaw), size * 0.5f, depth + 1);
    }

    void Field(Vector2 centre, Vector2 size) {
        const float yaw = _country.gridYaw;
        // Half a lane is left along each side, so two neighbouring fields have the full 1.8 of
        // grass between them.
        const Vector2 inner(size.x - kLaneWidth, size.y - kLaneWidth);
        // One draw picks the use: 24% wheat, 18% greens, 14% soil, 16% meadow, 16% copse and 12%
        // farm. Once two farms stand, the farm share goes to copses.
        const float pick = Uniform(0, 1);
        if (pick < 0.24f) {
            Crop(Swatch::Wheat, centre, inner, 0.92f, 2.6f);
        } else if (pick < 0.42f) {
            Crop(Swatch::Greens, centre, inner, 0.88f, 3.2f);
        } else if (pick < 0.56f) {
            Crop(Swatch::Soil, centre, inner, 0.86f, 2.2f);
        } else if (pick < 0.72f) {
            _mesh.Patch(Swatch::Meadow, centre, inner, yaw, Lift::kField, Uniform(0.95f, 1));
            if (Uniform(0, 1) < 0.5f) Bales(centre, inner);
        } else if (pick < 0.88f || _farms >= 2) {
            Copse(centre, inner);
        } else {
            Farm(centre, inner);
        }
        // Hedges are offered on just the low x and low y sides; the opposite sides belong to the
        // next cells, so a boundary between two whole cells is not planted twice.
        if (Uniform(0, 1) < 0.45f) Hedge(centre + Turn({-size.x / 2, 0}, yaw), Turn({0, size.y}, yaw));
        if (Uniform(0, 1) < 0.35f) Hedge(centre + Turn({0, -size.y / 2}, yaw), Turn({size.x, 0}, yaw));
    }

    /// A field with rows: a patch and darker stripes along its longer side.
    void Crop(Swatch swatch, Vector2 centre, Vector2 size, float rowTint, float spacing) {
        const float yaw = _country.gridYaw;
        _mesh.Patch(swatch, centre, size, yaw, Lift::kField, Uniform(0.94f, 1));
        const bool alongZ = size.y >= size.x;
        const float across = alongZ ? size.x : size.y, along = alongZ ? size.y : size.x;
        // Rows are centred with a margin at the sides. Wheat on 44.2 by 36.2 runs along the longer
        // side: 34.2 / 2.6 gives 13 rows, at offsets from -15.6 to 15.6. A field too narrow for a
        // row gets the plain patch.
        const int rows = static_cast<int>((across - 2) / spacing);
        for (int r = 0; r < rows; ++r) {
            const float offset = (static_cast<float>(r) - static_cast<float>(rows - 1) / 2) * spacing;
            const Vector2 local = alongZ ? Vector2(offset, 0) : Vector2(0, offset);
            const Vector2 stripe =
                alongZ ? Vector2(spacing * 0.4f, along - 2) : Vector2(along - 2, spacing * 0.4f);
            _mesh.Patch(swatch, centre + Turn(local, yaw), stripe, yaw, Lift::kFurrow, rowTint);
        }
    }

    void Bales(Vector2 centre, Vector2 size) {
        // Truncation turns the draw into 0, 1 or 2, so a meadow gets two to four bales.
        const int count = 2 + static_cast<int>(Uniform(0, 3));
        for (int b = 0; b < count; ++b) {
            const Vector2 at =
                centre +
                Turn({Uniform(-0.35f, 0.35f) * size.x, Uniform(-0.35f, 0.35f) * size.y}, _country.gridYaw);
            _mesh.Prop("prop_hay", at, _country.gridYaw + Uniform(-20, 20));
        }
    }

    void Copse(Vector2 centre, Vector2 size) {
        _mesh.Patch(Swatch::Grass, centre, size, _country.gridYaw, Lift::kField, 0.93f);
        // One attempt for each 95 units of area: 44.2 by 36.2 gives 16. Tree may refuse some of
        // them.
        const int count = static_cast<int>(size.x * size.y / 95);
        const bool pines = Uniform(0, 1) < 0.4f;
        for (int t = 0; t < count; ++t) {
            const Vector2 at =
                centre +
                Turn({Uniform(-0.42f, 0.42f) * size.x, Uniform(-0.42f, 0.42f) * size.y}, _country.gridYaw);
            // Makes mixed woods: a pine copse has about 80% pines, any other about 20%.
            Tree(at, pines == (Uniform(0, 1) < 0.8f));
        }
    }

    void Farm(Vector2 centre, Vector2 size) {
        ++_farms;
        const float yaw = _country.gridYaw;
        _mesh.Patch(Swatch::Meadow, centre, size, yaw, Lift::kField, 0.97f);
        _mesh.Prop("prop_house", centre + Turn({-size.x * 0.18f, size.y * 0.1f}, yaw), yaw + 90);
        _mesh.Prop("prop_barn", centre + Turn({size.x * 0.2f, -size.y * 0.05f}, yaw), yaw);
        for (int t = 0; t < 4; ++t)
            Tree(centre + Turn({Uniform(-0.45f, 0.45f) * size.x, size.y * Uniform(0.3f, 0.42f)}, yaw), false);
    }

    /// A hedgerow along an edge from `start` - `span` / 2 to `start` + `span` / 2, broken where the ground
    /// is taken, with a tree here and there.
    void Hedge(Vector2 start, Vector2 span) {
        // The smallest field side of 14 still gives 4 steps, so the divisions by steps below are
        // sound. A span of 38 gives 12 steps of about 3.2.
        const int steps = static_cast<int>(span.magnitude() / kHedgeStep);
        const float yaw = YawOf(span);
        int runStart = -1;
        // Runs one turn past the last point. That turn is never free, so it closes a run that
        // reaches the far end of the hedge.
        for (int s = 0; s <= steps + 1; ++s) {
            const Vector2 at = start + span * (static_cast<float>(s) / static_cast<float>(steps) - 0.5f);
            const bool free = s <= steps && _layout.Free(at, 2);
            if (free && runStart < 0) runStart = s;
            if (free || runStart < 0) continue;
            const float from = static_cast<float>(runStart) / static_cast<float>(steps) - 0.5f;
            // The run ended at the point before this one. A lone free point gives a length of 0
            // and no hedge.
            const float to = static_cast<float>(s - 1) / static_cast<float>(steps) - 0.5f;
            const float length = (to - from) * span.magnitude();
            if (length > kHedgeStep)
                _mesh.Prop("prop_hedge", start + span * ((from + to) / 2), yaw, {1, 1, length});
            runStart = -1;
        }
        for (int t = 0; t < steps; t += 3)
            if (Uniform(0, 1) < 0.18f)
                Tree(start + span * (static_cast<float>(t) / static_cast<float>(steps) - 0.5f), false);
    }

    void Tree(Vector2 at, bool pine) {
        // Returns before drawing, so a refused tree uses up no random numbers; moving a road or a
        // clearing can therefore change the trees and fields that follow.
        if (!_layout.Free(at, 3)) return;
        _mesh.Prop(pine ? "prop_pine" : "prop_tree", at, Uniform(0, 360), Uniform(0.8f, 1.15f));
    }

    void Dashes(Vector2 a, Vector2 b) {
        const Vector2 d = b - a;
        const float length = d.magnitude();
        const float yaw = YawOf(d);
        // s is the middle of a dash 3.5 long, and the margin of 3 keeps it inside the piece. A
        // piece of 30 gets dashes at 4, 13 and 22; one of 7 or less gets none, so a length of zero
        // never divides.
        for (float s = 4; s + 3 < length; s += 9)
            _mesh.Patch(Swatch::RoadLine, a + d * (s / length), {0.5f, 3.5f}, yaw, Lift::kRoadLine);
    }

    SceneryMesh& _mesh;
    const Countryside& _country;
    const Layout& _layout;
    std::mt19937 _random;
    int _farms = 0;
};

}  // namespace

// Smooths the river exactly as the Layout does, so decks land on the painted water. It needs no
// Layout or Painter, so it can be called for lines that are not among the country's roads.
void Bridges(SceneryMesh& mesh, const Countryside& country, const std::vector<Vector2>& line, float width) {
    const std::vector<Vector2> river = Smooth(country.river);
    for (std::size_t i = 1; i < line.size(); ++i) {
        for (std::size_t j = 1; j < river.size(); ++j) {
            Vector2 at;
            if (!Crossing(line[i - 1], line[i], river[j - 1], river[j], at)) continue;
            const float yaw = YawOf(line[i] - line[i - 1]);
            // Reaches 2 past the shore at both ends of a square crossing: a river 12 wide gets a
            // deck 22 long. The parapets end flush with the deck's sides, at 4.75 from the middle
            // for a width of 7.
            const float span = country.riverWidth + 2 * kShoreWidth + 4;
            mesh.Slab(kBridge, at, {width + 2.5f, span}, yaw, Lift::kRoadLine + 0.3f);
            for (float side : {-1.0f, 1.0f})
                mesh.Slab(kParapet, at + Turn({side * (width / 2 + 0.9f), 0}, yaw), {0.7f, span}, yaw,
                          Lift::kRoadLine + 0.9f);
        }
    }
}

// The Layout is declared before the Painter, which keeps a reference to it. Water and roads draw
// no random numbers, so the fields start from the seed.
void BuildCountryside(SceneryMesh& mesh, const Countryside& country, const std::vector<Clearing>& clear) {
    Layout layout(country, clear);
    Painter painter(mesh, country, layout);
    painter.Water();
    painter.Roads();
    painter.Fields();
}

}  // namespace velmora::world
