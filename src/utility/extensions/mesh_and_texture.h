#pragma once
// Extension operations on meshes, the renderers that hold them, and textures. A renderer's mesh is shared
// with its template and every copy of it until the renderer takes its own: the operations that change a
// renderer's mesh change its own, so that no other renderer changes with it. What cannot be done is logged
// as an error and leaves everything as it was.

#include <memory>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/vector2.h"
#include "engine/base/vector3.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/skinned_mesh_renderer.h"
#include "engine/graphics/texture.h"
#include "engine/scene/transform.h"

namespace Gadrin {

/// The renderer's own mesh, made from the shared one at the first call (see MeshRenderer::ownMesh).
engine::Mesh& GetMesh(engine::MeshRenderer& mf);
void SetMesh(engine::MeshRenderer& mf, std::shared_ptr<engine::Mesh> mesh);
/// New vertices, with bounds and normals recalculated.
void SetVertices(engine::MeshRenderer& mf, std::vector<engine::Vector3> vertices);
std::shared_ptr<engine::Mesh> Copy(const engine::Mesh& mesh);
/// Moves the object's origin to the local point `pivot`, leaving the mesh and the children where they are.
void SetPivot(engine::MeshRenderer& mf, engine::Vector3 pivot);
/// The first four texture coordinates become (1, 0), (0, 0), (0, 1), (1, 1); a mesh with fewer than four is
/// left as it is.
void ResetUV(engine::MeshRenderer& mf);
/// The extent of the texture coordinates, and that in pixels of `map`; (0, 0) for a mesh without any.
engine::Vector2 TextureSize(const engine::MeshRenderer& mf);
engine::Vector2 TextureSizeinPixels(const engine::MeshRenderer& mf, const engine::Texture2D& map);
/// (pixelsPerUnit / w, pixelsPerUnit / h) of the material's main texture; (0, 0) without one. A skin is a
/// renderer too: this serves it as it stands.
engine::Vector2 GetUVSize(const engine::MeshRenderer& mf, int pixelsPerUnit);
/// Every vertex reflected about `direction` (by default, x negated), z 0; nothing recalculated.
void FlipVertices(engine::MeshRenderer& mf, engine::Vector2 direction = {-1, 0});

/// Sets the material's "_BumpFlip" to -1 when the object's local Euler y is above 0 (turned to face the
/// other way), else to 1.
void FlipNormal(engine::MeshRenderer& mr);

// Skinned meshes. The mesh of a skin is its shared mesh, the one its bones pose. Bone i goes with bind
// pose i: the operations keep the two lists parallel.

/// The skin's shared mesh; a skin without one is given an empty one, with a warning.
engine::Mesh& GetMesh(engine::SkinnedMeshRenderer& mf);
void SetMesh(engine::SkinnedMeshRenderer& mf, std::shared_ptr<engine::Mesh> mesh);
void SetVertices(engine::SkinnedMeshRenderer& mf, std::vector<engine::Vector3> vertices);
/// A new bone "bone_" + the bone count, under the skin's object at the local `point`, bound where it
/// stands. Returns it.
engine::Transform& AddBone(engine::SkinnedMeshRenderer& skin, engine::Vector3 point);
/// The same with `bone`, which is moved under the skin's object to the local `point`.
engine::Transform& AddBone(engine::SkinnedMeshRenderer& skin, engine::Vector3 point, engine::Transform& bone);
/// Takes the bone and its bind pose out; a bone the skin does not have changes nothing.
void RemoveBone(engine::SkinnedMeshRenderer& skin, const engine::Transform& bone);
/// The skin's bones become `bones`, each bound where it stands now; weights on bones beyond them are
/// repaired. A list with a missing bone changes nothing.
void AttachBones(engine::SkinnedMeshRenderer& skin, std::vector<engine::Transform*> bones);
/// No bones, no bind poses.
void DetachBones(engine::SkinnedMeshRenderer& skin);
/// Every slot whose bone index has no bone gets index 0 and weight 0, with a warning a slot; the other
/// weights are not rescaled. Whether any slot was repaired.
bool FixBoneWeights(engine::SkinnedMeshRenderer& skin);
/// Some slot names a bone index at or beyond the bone count.
bool IsBoneWeightsBroken(const engine::SkinnedMeshRenderer& skin);
/// `weight` with the one of its first two weights that `edited` changes taken over and the other one
/// rebalanced towards a total of 1, both clamped to [0, 1]; weights 2 and 3 become 0, the indices stay.
engine::BoneWeight NormalizedWeight(engine::BoneWeight weight, engine::BoneWeight edited);

/// Recolours the 4-connected region of the colour at (x, y) and uploads the texture.
void Fill(engine::Texture2D& texture, int x, int y, engine::Color32 replacementColor);
/// The recolouring of Fill within 0 <= x < w, 0 <= y < h; nothing when (x, y) is outside, does not show
/// `target`, or `target` is `replacement`.
void Flood(engine::Texture2D& texture, engine::Color target, engine::Color replacement, int x, int y, int w,
           int h);
/// Textures are always readable here.
inline void MakeTextureReadable(engine::Texture2D&) {}

}  // namespace Gadrin
