#pragma once
// Triangles to draw: vertex positions with normals, colours and texture coordinates, and indices three a
// triangle; a skinned mesh also has a bone weight a vertex and a bind pose a bone. A mesh is shared by the
// renderers that show it; after changing its arrays call Changed() so that the renderer uploads it again. The
// primitive builders make unit-sized shapes centred on the origin. A mesh that is only ever drawn may let
// its arrays go once the renderer holds them (keepArrays), and one that may never be drawn can let them go
// at once and make them again when it first is (remake).

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/bounds.h"
#include "engine/base/color.h"
#include "engine/base/matrix4x4.h"
#include "engine/base/vector2.h"
#include "engine/graphics/revision.h"
#include "engine/scene/assets.h"

namespace engine {

namespace detail {
struct GpuMesh;
}

/// Up to four bones that move one vertex of a skinned mesh, each with its share of the move. A weight of 0
/// leaves its slot out whatever its index.
struct BoneWeight {
    int boneIndex0 = 0, boneIndex1 = 0, boneIndex2 = 0, boneIndex3 = 0;
    float weight0 = 0, weight1 = 0, weight2 = 0, weight3 = 0;

    int boneIndex(int slot) const;
    float weight(int slot) const;
    void boneIndex(int slot, int value);
    void weight(int slot, float value);
    bool operator==(const BoneWeight&) const = default;
};

class Mesh : public Asset {
public:
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;  ///< one a vertex, or empty (then RecalculateNormals)
    std::vector<Color32> colors;   ///< one a vertex, or empty for white
    std::vector<Vector2> uv;       ///< one a vertex, or empty
    std::vector<std::uint32_t> triangles;
    Bounds bounds;
    std::vector<BoneWeight> boneWeights;  ///< one a vertex for a skinned mesh, or empty
    /// One a bone of the skin that draws this mesh: the bone's world-to-local matrix times the skin object's
    /// local-to-world matrix as they stood when the mesh was bound to the bones.
    std::vector<Matrix4x4> bindposes;
    /// False for a mesh that nothing reads again once it is drawn (a model, a scenery's ground): the
    /// renderer then lets the arrays go as it uploads them, and only the bounds stay. A copy keeps its
    /// arrays whatever this says, as a copy is made to be changed.
    bool keepArrays = true;
    /// Sets the arrays again for a mesh that let them go before it was ever drawn (a model that may never
    /// show in a sitting): the renderer calls it as it uploads a mesh that has no vertices. A copy does
    /// not take it.
    std::function<void(Mesh&)> remake;

    Mesh();
    /// A copy of the arrays; it shares nothing on the GPU.
    Mesh(const Mesh& other);
    /// Takes the arrays; what was uploaded of them stays with `other`.
    Mesh(Mesh&& other) noexcept;
    Mesh& operator=(const Mesh& other);
    ~Mesh() override;

    /// Smooth normals: each vertex gets the average of the faces that use it.
    void RecalculateNormals();
    void RecalculateBounds();
    /// Gives back the arrays' room, leaving the bounds and the revision as they are: what was uploaded of
    /// them is still drawn.
    void ReleaseArrays();
    /// Tells the renderer that the arrays changed.
    void Changed() { _revision = detail::NextRevision(); }
    /// Changes with the arrays, and no two meshes of the process share one: a mesh made where another
    /// was freed does not pass for it.
    std::uint32_t revision() const { return _revision; }

    /// Adds another mesh's triangles, placed by `transform` and tinted, so that static parts draw as one.
    /// The bounds grow to take in the new vertices.
    void Append(const Mesh& other, const Matrix4x4& transform, Color32 tint = {255, 255, 255, 255});

    // Primitives, each one unit across and centred on the origin unless said otherwise.
    static std::shared_ptr<Mesh> Box();
    static std::shared_ptr<Mesh> Sphere(int segments = 24);
    /// Height 2 along y, radius 0.5.
    static std::shared_ptr<Mesh> Cylinder(int segments = 24);
    /// Height 1 along y, base radius 0.5, the tip at +y.
    static std::shared_ptr<Mesh> Cone(int segments = 24);
    /// Height 2 along y, radius 0.5.
    static std::shared_ptr<Mesh> Capsule(int segments = 24);
    /// 10 x 10 units in the xz plane, facing up.
    static std::shared_ptr<Mesh> Plane();
    /// 1 x 1 in the xy plane, facing -z (towards a camera that looks along +z).
    static std::shared_ptr<Mesh> Quad();
    /// A box cut along its diagonal: full height at -z, a sharp edge at the bottom of +z.
    static std::shared_ptr<Mesh> Wedge();

    /// The renderer's upload of this mesh.
    detail::GpuMesh* gpu() const { return _gpu.get(); }
    void gpu(std::unique_ptr<detail::GpuMesh> value);

private:
    std::uint32_t _revision = detail::NextRevision();
    std::unique_ptr<detail::GpuMesh> _gpu;
};

}  // namespace engine
