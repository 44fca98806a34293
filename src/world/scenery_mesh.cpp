#include "world/scenery_mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/matrix4x4.h"
#include "engine/base/quaternion.h"
#include "world/model_mesh.h"
#include "world/world.h"

namespace velmora::world {

namespace {

using engine::Vector2;
using engine::Vector3;

constexpr int kDiscSegments = 72;  ///< enough for a pad's rim to look round at full screen
constexpr engine::Color32 kWhite{255, 255, 255, 255};
/// The cosine of half a bend below which a band's mitred edge would reach too far out, and is cut.
constexpr float kSharpestMitre = 0.3f;

engine::Matrix4x4 Place(Vector2 at, float yaw, Vector3 scale, float lift = 0) {
    return engine::Matrix4x4::TRS({at.x, lift, at.y}, engine::Quaternion::Euler(0, yaw, 0), scale);
}

Vector2 Perpendicular(Vector2 d) {
    return {d.y, -d.x};
}

}  // namespace

Vector2 Turn(Vector2 v, float yaw) {
    const float r = yaw * std::numbers::pi_v<float> / 180;
    return {v.x * std::cos(r) + v.y * std::sin(r), -v.x * std::sin(r) + v.y * std::cos(r)};
}

float YawOf(Vector2 direction) {
    return std::atan2(direction.x, direction.y) * 180 / std::numbers::pi_v<float>;
}

void SceneryMesh::Prop(std::string_view model, Vector2 at, float yaw, float scale) {
    Prop(model, at, yaw, Vector3::one() * scale);
}

void SceneryMesh::Prop(std::string_view model, Vector2 at, float yaw, Vector3 scale) {
    _batch.Append(Painted(model), Place(at, yaw, scale));
    Flush();
}

void SceneryMesh::Patch(Swatch swatch, Vector2 at, Vector2 size, float yaw, float lift, float tint) {
    const auto t = static_cast<std::uint8_t>(std::lround(std::clamp(tint, 0.0f, 1.0f) * 255));
    PatchUv(SwatchUv(swatch), engine::Color32(t, t, t, 255), at, size, yaw, lift);
}

void SceneryMesh::Slab(engine::Color32 colour, Vector2 at, Vector2 size, float yaw, float lift) {
    PatchUv(PlainUv(), colour, at, size, yaw, lift);
}

void SceneryMesh::PatchUv(Vector2 uv, engine::Color32 colour, Vector2 at, Vector2 size, float yaw,
                          float lift) {
    // A flat square facing up: a patch has no sides to shade.
    engine::Mesh quad;
    quad.vertices = {{-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}};
    quad.normals.assign(4, Vector3::up());
    quad.triangles = {0, 1, 2, 0, 2, 3};
    quad.uv.assign(4, uv);
    quad.colors.assign(4, colour);
    _batch.Append(quad, Place(at, yaw, {size.x, 1, size.y}, lift));
    Flush();
}

void SceneryMesh::Ribbon(const std::vector<Vector2>& line, float width, float lift, Swatch swatch) {
    RibbonUv(line, width, lift, SwatchUv(swatch), kWhite);
}

void SceneryMesh::Ribbon(const std::vector<Vector2>& line, float width, float lift, engine::Color32 colour) {
    RibbonUv(line, width, lift, PlainUv(), colour);
}

void SceneryMesh::RibbonUv(const std::vector<Vector2>& line, float width, float lift, Vector2 uv,
                           engine::Color32 colour) {
    if (line.size() < 2) return;
    engine::Mesh band;
    const float half = width / 2;
    std::vector<Vector2> rounded;  ///< the ends, and the joints too sharp for the band to go round
    for (std::size_t i = 0; i < line.size(); ++i) {
        // The edge at a joint lies along the bisector, so that the band keeps its width around bends;
        // that covers a round joint's disc, but for a joint so sharp that the edge is cut short.
        const Vector2 in = i > 0 ? (line[i] - line[i - 1]).normalized() : (line[1] - line[0]).normalized();
        const Vector2 out = i + 1 < line.size() ? (line[i + 1] - line[i]).normalized() : in;
        Vector2 side = Perpendicular((in + out).normalized());
        const float cosHalf = Vector2::Dot(side, Perpendicular(out));
        if (i == 0 || i + 1 == line.size() || cosHalf < kSharpestMitre) rounded.push_back(line[i]);
        side = side * (half / std::max(cosHalf, kSharpestMitre));
        for (Vector2 p : {line[i] - side, line[i] + side}) band.vertices.push_back({p.x, lift, p.y});
        if (i == 0) continue;
        const auto a = static_cast<std::uint32_t>(2 * i - 2);
        band.triangles.insert(band.triangles.end(), {a, a + 2, a + 3, a, a + 3, a + 1});
    }
    band.normals.assign(band.vertices.size(), Vector3::up());
    band.uv.assign(band.vertices.size(), uv);
    band.colors.assign(band.vertices.size(), colour);
    _batch.Append(band, engine::Matrix4x4::identity());
    // Round ends and sharp joints, so that dead ends and hairpins do not show a notch.
    for (Vector2 p : rounded) DiscUv(p, half, 0, lift - 0.005f, uv, colour);
}

void SceneryMesh::Disc(Vector2 at, float outer, float inner, float lift, engine::Color32 colour) {
    DiscUv(at, outer, inner, lift, PlainUv(), colour);
}

void SceneryMesh::Disc(Vector2 at, float outer, float inner, float lift, Swatch swatch) {
    DiscUv(at, outer, inner, lift, SwatchUv(swatch), kWhite);
}

void SceneryMesh::DiscUv(Vector2 at, float outer, float inner, float lift, Vector2 uv,
                         engine::Color32 colour) {
    engine::Mesh disc;
    const int segments = std::clamp(static_cast<int>(outer * 4), 12, kDiscSegments);
    for (int i = 0; i <= segments; ++i) {
        const float angle =
            2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        const Vector2 d(std::sin(angle), std::cos(angle));
        disc.vertices.push_back({at.x + d.x * outer, lift, at.y + d.y * outer});
        disc.vertices.push_back({at.x + d.x * inner, lift, at.y + d.y * inner});
        if (i == 0) continue;
        const auto a = static_cast<std::uint32_t>(2 * i - 2);
        disc.triangles.insert(disc.triangles.end(), {a, a + 2, a + 1});
        // A full disc's inner corners all lie at its centre: the second triangle would have no area.
        if (inner > 0) disc.triangles.insert(disc.triangles.end(), {a + 1, a + 2, a + 3});
    }
    disc.normals.assign(disc.vertices.size(), Vector3::up());
    disc.uv.assign(disc.vertices.size(), uv);
    disc.colors.assign(disc.vertices.size(), colour);
    _batch.Append(disc, engine::Matrix4x4::identity());
    Flush();
}

void SceneryMesh::Add(const engine::Mesh& mesh, const engine::Matrix4x4& place) {
    _batch.Append(mesh, place);
    Flush();
}

void SceneryMesh::Flush() {
    constexpr std::size_t kBatchVertices = 6000;
    if (_batch.vertices.size() < kBatchVertices) return;
    _mesh.Append(_batch, engine::Matrix4x4::identity());
    _batch = engine::Mesh();
}

std::shared_ptr<engine::Mesh> SceneryMesh::Take() {
    if (!_batch.vertices.empty()) _mesh.Append(_batch, engine::Matrix4x4::identity());
    _batch = engine::Mesh();
    auto mesh = std::make_shared<engine::Mesh>(std::move(_mesh));
    _mesh = engine::Mesh();
    mesh->RecalculateBounds();
    // Scenery is drawn and never read: a ground shown again is painted anew, and themes change its
    // material, not its colours.
    mesh->keepArrays = false;
    mesh->Changed();
    return mesh;
}

const engine::Mesh& SceneryMesh::Painted(std::string_view model) {
    auto found = _painted.find(model);
    if (found == _painted.end())
        found = _painted
                    .emplace(std::string(model),
                             PaintForThemes(*LoadModel(_world.assets, model, kSceneryRoundSegments)))
                    .first;
    return *found->second;
}

}  // namespace velmora::world
