// The primitive shapes that the game's models are made of. Flat faces get their own vertices so that edges
// stay sharp; curved surfaces share vertices and shade smoothly.

#include <cmath>

#include "engine/base/mathf.h"
#include "engine/graphics/mesh.h"

namespace engine {

namespace {

// One point of the outline that Lathe turns about the y axis. The normal may have any length, as
// Vertex normalizes it.
struct ProfilePoint {
    float radius, y;    ///< where the point lies in the plane of the axis
    float nRadius, nY;  ///< its normal in that plane
};

// Adds shapes to a mesh it does not own, which must outlive it. Vertices, normals and texture
// coordinates grow together through Vertex, so one index fits all three. Several shapes can go
// into one mesh, since indices are taken from its current size; bounds are left to Finish.
class Builder {
public:
    explicit Builder(Mesh& mesh) : _mesh(mesh) {}

    std::uint32_t Vertex(Vector3 position, Vector3 normal, Vector2 uv) {
        _mesh.vertices.push_back(position);
        _mesh.normals.push_back(normal.normalized());
        _mesh.uv.push_back(uv);
        return static_cast<std::uint32_t>(_mesh.vertices.size() - 1);
    }

    /// Adds the triangle wound so that it faces `outward`; drops triangles without area (at poles).
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, Vector3 outward) {
        const auto& v = _mesh.vertices;
        Vector3 face = Vector3::Cross(v[b] - v[a], v[c] - v[a]);
        // The limit is on the squared length of the cross product. It is not an exact test for 0
        // because the sine of a float pi is slightly off 0, which leaves the lower pole's points a
        // hair apart.
        if (face.sqrMagnitude() < 1e-12f) return;
        // Swapping two corners reverses the winding, so callers may pass corners in either
        // direction as long as the normal is right.
        if (Vector3::Dot(face, outward) < 0) std::swap(b, c);
        _mesh.triangles.insert(_mesh.triangles.end(), {a, b, c});
    }

    /// A flat quad with corners in order around its rim.
    void Face(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 normal) {
        std::uint32_t ia = Vertex(a, normal, {0, 0}), ib = Vertex(b, normal, {0, 1});
        std::uint32_t ic = Vertex(c, normal, {1, 1}), id = Vertex(d, normal, {1, 0});
        // The quad is split along the diagonal from a to c, and both halves share those two
        // vertices.
        Triangle(ia, ib, ic, normal);
        Triangle(ia, ic, id, normal);
    }

    void FlatTriangle(Vector3 a, Vector3 b, Vector3 c, Vector3 normal) {
        // The arguments may be evaluated in any order, so the vertices may be stored in any order;
        // each index still reaches the right corner.
        Triangle(Vertex(a, normal, {0, 0}), Vertex(b, normal, {0, 1}), Vertex(c, normal, {1, 0}), normal);
    }

    /// Turns a profile (from top to bottom) about the y axis.
    void Lathe(const std::vector<ProfilePoint>& profile, int segments) {
        // Rows start after whatever the mesh already holds. The profile needs at least two points,
        // since the texture coordinate divides by their number less one.
        auto first = static_cast<std::uint32_t>(_mesh.vertices.size());
        int columns = segments + 1;  // the seam is doubled so that texture coordinates wrap
        for (std::size_t i = 0; i < profile.size(); ++i) {
            const ProfilePoint& p = profile[i];
            for (int j = 0; j < columns; ++j) {
                float angle = 2 * Mathf::PI * static_cast<float>(j) / static_cast<float>(segments);
                float c = std::cos(angle), s = std::sin(angle);
                // The texture runs from 0 to 1 around the axis, and from 1 at the top of the
                // profile to 0 at the bottom.
                Vertex({p.radius * c, p.y, p.radius * s}, {p.nRadius * c, p.nY, p.nRadius * s},
                       {static_cast<float>(j) / static_cast<float>(segments),
                        1 - static_cast<float>(i) / static_cast<float>(profile.size() - 1)});
            }
        }
        for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
            for (int j = 0; j < segments; ++j) {
                auto at = [&](std::size_t row, int column) {
                    // Vertices lie row by row: with 24 segments a row has 25, so row 1, column 2
                    // is the 28th vertex, at first + 27.
                    return first + static_cast<std::uint32_t>(row * static_cast<std::size_t>(columns)) +
                           static_cast<std::uint32_t>(column);
                };
                std::uint32_t a = at(i, j), b = at(i, j + 1), c = at(i + 1, j + 1), d = at(i + 1, j);
                // The sum of the four corner normals gives the side to face, which also works
                // where two corners meet at a pole. There one of the two triangles has no area and
                // is dropped, and the other closes the tip.
                Vector3 outward = _mesh.normals[a] + _mesh.normals[b] + _mesh.normals[c] + _mesh.normals[d];
                Triangle(a, b, c, outward);
                Triangle(a, c, d, outward);
            }
        }
    }

    /// A flat disc at height y facing up (+1) or down (-1).
    void Disc(float y, float radius, float facing, int segments) {
        // The disc has vertices of its own with straight up or down normals, so its rim stays a
        // sharp edge against a lathed side.
        Vector3 normal(0, facing, 0);
        std::uint32_t centre = Vertex({0, y, 0}, normal, {0.5f, 0.5f});
        auto rim = static_cast<std::uint32_t>(_mesh.vertices.size());
        for (int j = 0; j <= segments; ++j) {
            float angle = 2 * Mathf::PI * static_cast<float>(j) / static_cast<float>(segments);
            float c = std::cos(angle), s = std::sin(angle);
            Vertex({radius * c, y, radius * s}, normal, {0.5f + 0.5f * c, 0.5f + 0.5f * s});
        }
        // The rim is wound the same way for both facings; Triangle turns it over for the one that
        // needs it.
        for (int j = 0; j < segments; ++j) {
            Triangle(centre, rim + static_cast<std::uint32_t>(j), rim + static_cast<std::uint32_t>(j + 1),
                     normal);
        }
    }

private:
    Mesh& _mesh;
};

// Call this last: the bounds are taken from the vertices present at this point.
std::shared_ptr<Mesh> Finish(std::shared_ptr<Mesh> mesh, const char* name) {
    mesh->name = name;
    mesh->RecalculateBounds();
    mesh->Changed();
    return mesh;
}

/// Rings of a hemisphere of radius r about height `centre`, from its pole to its equator (top) or back.
void Hemisphere(std::vector<ProfilePoint>& profile, float centre, float r, int rings, bool top) {
    // Gives rings + 1 points, both ends included: 2 rings of a top half lie at 0, 45 and 90
    // degrees from the +y axis, those of a bottom half at 90, 135 and 180.
    for (int i = 0; i <= rings; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(rings);
        float angle = top ? t * Mathf::PI * 0.5f : Mathf::PI * 0.5f + t * Mathf::PI * 0.5f;
        float s = std::sin(angle), c = std::cos(angle);
        profile.push_back({r * s, centre + r * c, s, c});
    }
}

}  // namespace

std::shared_ptr<Mesh> Mesh::Box() {
    auto mesh = std::make_shared<Mesh>();
    Builder build(*mesh);
    const Vector3 axes[6] = {Vector3::right(), Vector3::left(),    Vector3::up(),
                             Vector3::down(),  Vector3::forward(), Vector3::back()};
    for (Vector3 n : axes) {
        // The second axis must not be parallel to the normal, or the cross product would be zero.
        // Sides get a texture that stands upright, while top and bottom have theirs pointing along
        // +z.
        Vector3 v = std::fabs(n.y) > 0.5f ? Vector3::forward() : Vector3::up();
        Vector3 u = Vector3::Cross(n, v);
        Vector3 c = n * 0.5f;
        u *= 0.5f;
        v *= 0.5f;
        // Six faces with four vertices each make 24 vertices and 12 triangles.
        build.Face(c - u - v, c - u + v, c + u + v, c + u - v, n);
    }
    return Finish(mesh, "Box");
}

std::shared_ptr<Mesh> Mesh::Sphere(int segments) {
    auto mesh = std::make_shared<Mesh>();
    std::vector<ProfilePoint> profile;
    int rings = std::max(2, segments / 2);
    Hemisphere(profile, 0, 0.5f, rings / 2, true);
    // Both halves include the equator, so one copy goes. With 24 segments there are 12 rings: 7
    // points less 1 from the top and 7 from the bottom, 13 in all.
    profile.pop_back();
    Hemisphere(profile, 0, 0.5f, rings - rings / 2, false);
    Builder(*mesh).Lathe(profile, std::max(3, segments));
    return Finish(mesh, "Sphere");
}

std::shared_ptr<Mesh> Mesh::Cylinder(int segments) {
    auto mesh = std::make_shared<Mesh>();
    Builder build(*mesh);
    segments = std::max(3, segments);
    // Two points with level normals make the side, shaded round; the discs then close it at y = 1
    // and y = -1.
    build.Lathe({{0.5f, 1, 1, 0}, {0.5f, -1, 1, 0}}, segments);
    build.Disc(1, 0.5f, 1, segments);
    build.Disc(-1, 0.5f, -1, segments);
    return Finish(mesh, "Cylinder");
}

std::shared_ptr<Mesh> Mesh::Cone(int segments) {
    auto mesh = std::make_shared<Mesh>();
    Builder build(*mesh);
    segments = std::max(3, segments);
    // The side's normal leans up by the slope: radius 0.5 over height 1.
    Vector3 n = Vector3(1, 0.5f, 0).normalized();
    // The tip is a row of vertices at one place, one a column, so that each keeps the normal of
    // its own direction.
    build.Lathe({{0, 0.5f, n.x, n.y}, {0.5f, -0.5f, n.x, n.y}}, segments);
    build.Disc(-0.5f, 0.5f, -1, segments);
    return Finish(mesh, "Cone");
}

std::shared_ptr<Mesh> Mesh::Capsule(int segments) {
    auto mesh = std::make_shared<Mesh>();
    std::vector<ProfilePoint> profile;
    int rings = std::max(2, segments / 4);
    Hemisphere(profile, 0.5f, 0.5f, rings, true);
    // Both equators stay here, unlike in the sphere: they lie at y = 0.5 and y = -0.5, and the
    // band between them is the straight side.
    Hemisphere(profile, -0.5f, 0.5f, rings, false);
    Builder(*mesh).Lathe(profile, std::max(3, segments));
    return Finish(mesh, "Capsule");
}

std::shared_ptr<Mesh> Mesh::Plane() {
    auto mesh = std::make_shared<Mesh>();
    Builder(*mesh).Face({-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}, Vector3::up());
    return Finish(mesh, "Plane");
}

std::shared_ptr<Mesh> Mesh::Quad() {
    auto mesh = std::make_shared<Mesh>();
    Builder(*mesh).Face({-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0},
                        Vector3::back());
    return Finish(mesh, "Quad");
}

std::shared_ptr<Mesh> Mesh::Wedge() {
    auto mesh = std::make_shared<Mesh>();
    Builder build(*mesh);
    const float h = 0.5f;
    // Corners of the cross-section in (y, z): bottom back, top back, bottom front.
    Vector3 bbL(-h, -h, -h), tbL(-h, h, -h), bfL(-h, -h, h);
    Vector3 bbR(h, -h, -h), tbR(h, h, -h), bfR(h, -h, h);
    build.Face(bbL, bfL, bfR, bbR, Vector3::down());
    build.Face(bbL, tbL, tbR, bbR, Vector3::back());
    // The slope falls from the top at -z to the bottom at +z, so its normal leans equally towards
    // +y and +z.
    build.Face(tbL, bfL, bfR, tbR, Vector3(0, 1, 1).normalized());
    // Both ends list their corners in the same order although they face opposite ways; Triangle
    // sorts out the winding from the normal.
    build.FlatTriangle(bbL, tbL, bfL, Vector3::left());
    build.FlatTriangle(bbR, tbR, bfR, Vector3::right());
    return Finish(mesh, "Wedge");
}

}  // namespace engine
