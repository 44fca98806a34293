/*
 * Copies, moves, joins and empties triangle lists, and works out their normals and bounds. The
 * vertex arrays run in parallel by index, and the triangle list holds indices into them.
 * Assigning, moving out, recalculating normals and appending each take a new revision, which tells
 * the renderer to upload again; RecalculateBounds and ReleaseArrays leave the revision alone.
 * Append builds on the bounds as it finds them, so they must be right before it is called on a
 * mesh that has vertices.
 */
#include "engine/graphics/mesh.h"

#include <algorithm>
#include <string>

#include "engine/base/log.h"
#include "engine/graphics/detail/gpu.h"

namespace engine {

// The upload, keepArrays and remake start at their defaults here, and the revision is a fresh one,
// so the copy is uploaded separately from its source.
Mesh::Mesh(const Mesh& other)
    : Asset(other),
      vertices(other.vertices),
      normals(other.normals),
      colors(other.colors),
      uv(other.uv),
      triangles(other.triangles),
      bounds(other.bounds),
      boneWeights(other.boneWeights),
      bindposes(other.bindposes) {}

Mesh::Mesh(Mesh&& other) noexcept
    : vertices(std::move(other.vertices)),
      normals(std::move(other.normals)),
      colors(std::move(other.colors)),
      uv(std::move(other.uv)),
      triangles(std::move(other.triangles)),
      bounds(other.bounds),
      boneWeights(std::move(other.boneWeights)),
      bindposes(std::move(other.bindposes)),
      keepArrays(other.keepArrays),
      remake(std::move(other.remake)) {
    name = std::move(other.name);
    // The source still holds its upload although its arrays are gone; a new revision marks that
    // upload as out of date.
    other.Changed();
}

Mesh& Mesh::operator=(const Mesh& other) {
    // Without this check, assigning a mesh to itself would take a new revision and cause an upload
    // for nothing.
    if (this == &other) return *this;
    name = other.name;
    vertices = other.vertices;
    normals = other.normals;
    colors = other.colors;
    uv = other.uv;
    triangles = other.triangles;
    bounds = other.bounds;
    boneWeights = other.boneWeights;
    bindposes = other.bindposes;
    // The target keeps its own keepArrays, remake and old upload; the new revision is what makes
    // the renderer replace that upload.
    Changed();
    return *this;
}

namespace {

int Slot(int slot) {
    if (slot < 0 || slot > 3) Fatal("a bone weight has slots 0 to 3, not " + std::to_string(slot));
    return slot;
}

}  // namespace

int BoneWeight::boneIndex(int slot) const {
    const int indices[] = {boneIndex0, boneIndex1, boneIndex2, boneIndex3};
    return indices[Slot(slot)];
}

float BoneWeight::weight(int slot) const {
    const float weights[] = {weight0, weight1, weight2, weight3};
    return weights[Slot(slot)];
}

void BoneWeight::boneIndex(int slot, int value) {
    int* indices[] = {&boneIndex0, &boneIndex1, &boneIndex2, &boneIndex3};
    *indices[Slot(slot)] = value;
}

void BoneWeight::weight(int slot, float value) {
    float* weights[] = {&weight0, &weight1, &weight2, &weight3};
    *weights[Slot(slot)] = value;
}

// Defined here and not in the header because the unique_ptr member needs the complete GpuMesh type
// to delete it, and the header only declares that type.
Mesh::Mesh() = default;
Mesh::~Mesh() = default;

void Mesh::gpu(std::unique_ptr<detail::GpuMesh> value) {
    _gpu = std::move(value);
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3::zero());
    // One or two indices left over at the end make no triangle and are ignored.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        std::uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
        // Clockwise triangles face the viewer in this left-handed space.
        Vector3 face = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        // The cross product is added at its full length, twice the triangle's area, so big faces
        // count for more: legs of 2 and 2 give length 4, legs of 1 and 1 give length 1.
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (Vector3& n : normals) n = n.normalized();
    Changed();
}

void Mesh::ReleaseArrays() {
    // Assigning an empty list would keep the room; swapping with new vectors gives it back.
    std::vector<Vector3>().swap(vertices);
    std::vector<Vector3>().swap(normals);
    std::vector<Color32>().swap(colors);
    std::vector<Vector2>().swap(uv);
    std::vector<std::uint32_t>().swap(triangles);
    std::vector<BoneWeight>().swap(boneWeights);
    std::vector<Matrix4x4>().swap(bindposes);
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds = Bounds();
        return;
    }
    // Starting from a real vertex and not from zero keeps the origin out of the box of a mesh that
    // lies away from it.
    Vector3 low = vertices.front(), high = vertices.front();
    for (Vector3 v : vertices) {
        low = Vector3::Min(low, v);
        high = Vector3::Max(high, v);
    }
    bounds.SetMinMax(low, high);
}

void Mesh::Append(const Mesh& other, const Matrix4x4& transform, Color32 tint) {
    auto base = static_cast<std::uint32_t>(vertices.size());
    bool hadColors = !colors.empty() || vertices.empty();
    // Vertices without colours were drawn white; they must get that white written out before
    // coloured ones follow, or the new colours would land on the old vertices.
    if (!hadColors) colors.assign(vertices.size(), Color32(255, 255, 255, 255));
    // The inverse transpose keeps normals at right angles to surfaces under uneven scale:
    // stretching x by 2 turns the normal (1, 1, 0) towards (0.5, 1, 0).
    Matrix4x4 normalMatrix(glm::transpose(glm::inverse(transform.m)));
    for (std::size_t i = 0; i < other.vertices.size(); ++i) {
        vertices.push_back(transform.MultiplyPoint3x4(other.vertices[i]));
        Vector3 n = i < other.normals.size() ? other.normals[i] : Vector3::up();
        // Pads up to the vertex just added, so a mesh that had no normals stays in step with its
        // vertices.
        normals.resize(vertices.size() - 1);
        normals.push_back(normalMatrix.MultiplyVector(n).normalized());
        Color c = i < other.colors.size() ? Color(other.colors[i]) : Color::white();
        colors.push_back(Color32(c * Color(tint)));
        uv.resize(vertices.size() - 1);
        uv.push_back(i < other.uv.size() ? other.uv[i] : Vector2());
    }
    // Indices move up by the vertices already here: with 4 of them, the other mesh's 0, 1, 2
    // become 4, 5, 6.
    for (std::uint32_t index : other.triangles) triangles.push_back(base + index);
    // The bounds grow by the new vertices alone: a mesh built up from many parts is not gone over again
    // at each one.
    if (base == 0) {
        RecalculateBounds();
    } else {
        Vector3 low = bounds.min(), high = bounds.max();
        for (std::size_t i = base; i < vertices.size(); ++i) {
            low = Vector3::Min(low, vertices[i]);
            high = Vector3::Max(high, vertices[i]);
        }
        bounds.SetMinMax(low, high);
    }
    Changed();
}

}  // namespace engine
