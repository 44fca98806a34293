/*
 * Poses a bound mesh on the CPU: each update copies the shared mesh into the renderer's own, then
 * blends every weighted vertex through its bones' matrices. Enabling registers the renderer in the
 * skins list and poses it at once, so a posed mesh exists before the next update; disabling takes
 * it off that list.
 */
#include "engine/graphics/skinned_mesh_renderer.h"

#include "engine/base/log.h"
#include "engine/graphics/detail/registry.h"
#include "engine/scene/scene_object.h"

namespace engine {

SkinnedMeshRenderer::SkinnedMeshRenderer(const SkinnedMeshRenderer& other)
    : MeshRenderer(other), sharedMesh(other.sharedMesh), bones(other.bones) {
    // Dropped so that the next UpdateSkin makes a new mesh; otherwise two renderers could pose
    // into the same one.
    mesh.reset();
}

void SkinnedMeshRenderer::UpdateSkin() {
    if (!sharedMesh) {
        mesh.reset();
        return;
    }
    // Posing overwrites its target, so the target must not be the shared mesh itself.
    if (!mesh || mesh == sharedMesh) mesh = std::make_shared<Mesh>();
    Mesh& posed = *mesh;
    const Mesh& bound = *sharedMesh;
    posed.name = bound.name;
    posed.colors = bound.colors;
    posed.uv = bound.uv;
    posed.triangles = bound.triangles;
    posed.vertices = bound.vertices;
    posed.normals = bound.normals;
    // Done while the vertices are still in their bound places; the loop below reads a normal for
    // every vertex.
    if (posed.normals.size() != posed.vertices.size()) posed.RecalculateNormals();

    if (bound.boneWeights.size() == bound.vertices.size()) {
        // Each usable bone's matrix from the bound mesh into this object's space as it stands now.
        const Matrix4x4 toLocal = transform().worldToLocalMatrix();
        const std::size_t usable = std::min(bones.size(), bound.bindposes.size());
        std::vector<Matrix4x4> skinning(usable);
        std::vector<bool> present(usable, false);
        for (std::size_t i = 0; i < usable; ++i) {
            if (Transform* bone = bones[i].get()) {
                // Applied right to left: bind pose into the bone's space, bone to world, world
                // into this object's space.
                skinning[i] = toLocal * bone->localToWorldMatrix() * bound.bindposes[i];
                present[i] = true;
            }
        }
        for (std::size_t v = 0; v < bound.vertices.size(); ++v) {
            const BoneWeight& weight = bound.boneWeights[v];
            Vector3 point, normal;
            float total = 0;
            for (int slot = 0; slot < 4; ++slot) {
                const float share = weight.weight(slot);
                if (share == 0) continue;
                const int index = weight.boneIndex(slot);
                if (index < 0 || static_cast<std::size_t>(index) >= usable || !present[index]) {
                    if (!_warned)
                        Log::Error("{}: vertex {} leans on bone {}, which the skin does not have",
                                   object().name, v, index);
                    _warned = true;
                    continue;
                }
                const Matrix4x4& m = skinning[static_cast<std::size_t>(index)];
                point += m.MultiplyPoint3x4(bound.vertices[v]) * share;
                normal += m.MultiplyVector(posed.normals[v]) * share;
                total += share;
            }
            if (total == 0) continue;  // nothing moves it: it stays where it was bound
            // Dividing by the shares actually used makes up for skipped slots: with weights 0.75
            // and 0.25 and the second bone gone, the sum is divided by 0.75 and the vertex follows
            // the first bone fully.
            posed.vertices[v] = point / total;
            posed.normals[v] = normal.normalized();
        }
    }
    // The bounds must follow the moved vertices, not the bound ones.
    posed.RecalculateBounds();
    posed.Changed();
}

void SkinnedMeshRenderer::OnEnable() {
    MeshRenderer::OnEnable();
    detail::graphics().skins.Add(this);
    UpdateSkin();
}

void SkinnedMeshRenderer::OnDisable() {
    detail::graphics().skins.Remove(this);
    MeshRenderer::OnDisable();
}

}  // namespace engine
