#pragma once
// Draws a mesh that bones bend. `sharedMesh` holds the vertices as they stand when bound (in this object's
// local space), a bone weight a vertex and a bind pose a bone; `bones` are the transforms that move them,
// bone i going with bind pose i. Before each frame is drawn the renderer poses the mesh: every vertex moves
// with the bones that weigh on it, each by its share of the vertex's weights,
//
//     v' = worldToLocal(this object) × Σ weight_k × localToWorld(bone_k) × bindpose_k × v / Σ weight_k
//
// (a vertex without weight stays where it was bound),
// so a skin whose bones stand where they were bound draws its shared mesh unchanged. The posed mesh is
// this renderer's own (`mesh`); it draws like any other mesh renderer's.
//
// What the pose cannot use is left out, never read: a slot whose bone index has no bone or no bind pose
// (the first such slot is logged once), and weights on a mesh whose weight count differs from its vertex
// count (then the shared mesh is drawn as it stands).

#include <memory>
#include <vector>

#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

namespace engine {

class SkinnedMeshRenderer final : public MeshRenderer {
public:
    std::shared_ptr<Mesh> sharedMesh;
    std::vector<Ref<Transform>> bones;

    SkinnedMeshRenderer() = default;
    /// A copy poses its own mesh; its bones follow the copy when they were copied with it.
    SkinnedMeshRenderer(const SkinnedMeshRenderer& other);

    /// Poses the mesh as the bones stand now into `mesh`; the graphics module calls it before drawing.
    void UpdateSkin();

    void OnEnable() override;
    void OnDisable() override;

private:
    bool _warned = false;  ///< a slot without a bone has been logged
};

}  // namespace engine
