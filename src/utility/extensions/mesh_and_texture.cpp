/*
 * Edits the meshes of plain and skinned renderers, keeps a skin's bones in step with its mesh, and
 * flood-fills textures. Mesh edits go through the GetMesh overloads and finish with Changed(),
 * while the measuring functions read the renderer without altering it. In a skin, entry k of the
 * bone list belongs to entry k of the mesh's bindposes, so the bone functions change both
 * together. Bone weights refer to bones by index, and FixBoneWeights checks those against the
 * length of the list.
 */
#include "utility/extensions/mesh_and_texture.h"

#include <algorithm>
#include <utility>

#include "engine/base/log.h"
#include "engine/graphics/material.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "utility/extensions/vector.h"
#include "utility/misc/helper.h"

namespace Gadrin {

namespace {

// Bounds and normals are derived from the positions, so both are rebuilt before the change is
// announced. Both SetVertices overloads end here.
void WriteVertices(engine::Mesh& mesh, std::vector<engine::Vector3> vertices) {
    mesh.vertices = std::move(vertices);
    mesh.RecalculateBounds();
    mesh.RecalculateNormals();
    mesh.Changed();
}

}  // namespace

engine::Mesh& GetMesh(engine::MeshRenderer& mf) {
    return mf.ownMesh();
}

void SetMesh(engine::MeshRenderer& mf, std::shared_ptr<engine::Mesh> mesh) {
    mf.ownMesh(std::move(mesh));
    // A null mesh may be handed in to clear the renderer's; there is then nothing to announce.
    if (mf.mesh) mf.mesh->Changed();
}

void SetVertices(engine::MeshRenderer& mf, std::vector<engine::Vector3> vertices) {
    WriteVertices(GetMesh(mf), std::move(vertices));
}

std::shared_ptr<engine::Mesh> Copy(const engine::Mesh& mesh) {
    return std::make_shared<engine::Mesh>(mesh);
}

// Makes the local point `pivot` the new origin while the shape stays put in the world: vertices
// and children shift back by it, then the object moves forward to it. With pivot (1, 0, 0), a
// vertex at (3, 0, 0) becomes (2, 0, 0) and the object goes to where (1, 0, 0) was.
void SetPivot(engine::MeshRenderer& mf, engine::Vector3 pivot) {
    std::vector<engine::Vector3> vertices = GetMesh(mf).vertices;
    for (engine::Vector3& v : vertices) v -= pivot;
    engine::Transform& transform = mf.transform();
    for (engine::Transform* child : transform.children())
        child->localPosition(child->localPosition() - pivot);
    // Components that keep points of their own in this object's space move them too.
    mf.object().SendMessage("MovePivot", pivot);
    SetVertices(mf, std::move(vertices));
    // TransformPoint is evaluated with the old position, before the new one is stored. Moving the
    // object any earlier would place it wrongly.
    transform.position(transform.TransformPoint(pivot));
}

// Maps the first four vertices to the texture's corners in a fixed order, so it suits a quad whose
// vertices follow that same order. Coordinates after the fourth are left alone.
void ResetUV(engine::MeshRenderer& mf) {
    engine::Mesh& mesh = GetMesh(mf);
    if (mesh.uv.size() < 4) {
        engine::Log::Error("resetting texture coordinates needs a quad's four, the mesh on '{}' has {}",
                           mf.object().name, mesh.uv.size());
        return;
    }
    mesh.uv[0] = {1, 0};
    mesh.uv[1] = {0, 0};
    mesh.uv[2] = {0, 1};
    mesh.uv[3] = {1, 1};
    mesh.Changed();
}

engine::Vector2 TextureSize(const engine::MeshRenderer& mf) {
    // Measuring changes nothing: the mesh drawn now serves, whether or not it is the renderer's own yet.
    if (!mf.mesh || mf.mesh->uv.empty()) {
        engine::Log::Error("the mesh on '{}' has no texture coordinates to measure", mf.object().name);
        return {};
    }
    const std::vector<engine::Vector2>& uv = mf.mesh->uv;
    const auto [minU, maxU] =
        std::minmax_element(uv.begin(), uv.end(), [](auto a, auto b) { return a.x < b.x; });
    const auto [minV, maxV] =
        std::minmax_element(uv.begin(), uv.end(), [](auto a, auto b) { return a.y < b.y; });
    // The extent of the coordinates, not their largest value: u running from 0.25 to 0.75 gives
    // 0.5, which TextureSizeinPixels turns into 64 on a texture 128 wide.
    return {maxU->x - minU->x, maxV->y - minV->y};
}

engine::Vector2 TextureSizeinPixels(const engine::MeshRenderer& mf, const engine::Texture2D& map) {
    return engine::Vector2::Scale(TextureSize(mf),
                                  {static_cast<float>(map.width()), static_cast<float>(map.height())});
}

engine::Vector2 GetUVSize(const engine::MeshRenderer& mf, int pixelsPerUnit) {
    const engine::Texture2D* texture = mf.sharedMaterial ? mf.sharedMaterial->mainTexture : nullptr;
    if (texture == nullptr) {
        engine::Log::Error("the material of the renderer on '{}' has no main texture", mf.object().name);
        return {};
    }
    const float ppu = static_cast<float>(pixelsPerUnit);
    // The share of the texture that one unit covers: 32 pixels per unit on a texture 128 wide
    // gives 0.25.
    return {ppu / static_cast<float>(texture->width()), ppu / static_cast<float>(texture->height())};
}

void FlipVertices(engine::MeshRenderer& mf, engine::Vector2 direction) {
    engine::Mesh& mesh = GetMesh(mf);
    for (engine::Vector3& v : mesh.vertices) {
        const engine::Vector2 flipped = Gadrin::Flip(engine::Vector2(v), direction);
        // Only x and y go through the flip; z is set to 0, so the mesh comes out flat.
        v = {flipped.x, flipped.y, 0};
    }
    mesh.Changed();
}

void FlipNormal(engine::MeshRenderer& mr) {
    mr.material().SetFloat("_BumpFlip", mr.transform().localEulerAngles().y > 0 ? -1.0f : 1.0f);
}

// Unlike the MeshRenderer overload, this hands out the shared mesh itself, so edits made through
// it reach every other holder of that mesh. A missing mesh is replaced first, because a reference
// has to refer to something.
engine::Mesh& GetMesh(engine::SkinnedMeshRenderer& mf) {
    if (!mf.sharedMesh) {
        engine::Log::Warning("the skin on '{}' had no mesh: it is given an empty one", mf.object().name);
        mf.sharedMesh = std::make_shared<engine::Mesh>();
    }
    return *mf.sharedMesh;
}

void SetMesh(engine::SkinnedMeshRenderer& mf, std::shared_ptr<engine::Mesh> mesh) {
    mf.sharedMesh = std::move(mesh);
    if (mf.sharedMesh) mf.sharedMesh->Changed();
}

void SetVertices(engine::SkinnedMeshRenderer& mf, std::vector<engine::Vector3> vertices) {
    WriteVertices(GetMesh(mf), std::move(vertices));
}

namespace {

// Read from right to left: a point in the skin's space goes to the world, then into the bone's
// space. It captures where both stand at the moment of the call.
engine::Matrix4x4 BindPose(const engine::Transform& bone, const engine::SkinnedMeshRenderer& skin) {
    return bone.worldToLocalMatrix() * skin.transform().localToWorldMatrix();
}

}  // namespace

engine::Transform& AddBone(engine::SkinnedMeshRenderer& skin, engine::Vector3 point) {
    // The name carries the bone's index to be: with two bones present the new one is "bone_2".
    engine::SceneObject& bone =
        skin.object().scene().CreateObject("bone_" + std::to_string(skin.bones.size()), &skin.transform());
    return AddBone(skin, point, bone.transform());
}

engine::Transform& AddBone(engine::SkinnedMeshRenderer& skin, engine::Vector3 point,
                           engine::Transform& bone) {
    engine::Mesh& mesh = GetMesh(skin);
    // Parent and position must be set before BindPose below, which reads the bone's placement.
    bone.SetParent(&skin.transform());
    bone.localPosition(point);
    skin.bones.emplace_back(bone);
    mesh.bindposes.push_back(BindPose(bone, skin));
    mesh.Changed();
    return bone;
}

void RemoveBone(engine::SkinnedMeshRenderer& skin, const engine::Transform& bone) {
    engine::Mesh& mesh = GetMesh(skin);
    auto found = std::find_if(skin.bones.begin(), skin.bones.end(),
                              [&](const engine::Ref<engine::Transform>& b) { return b.get() == &bone; });
    if (found == skin.bones.end()) {
        engine::Log::Error("the skin on '{}' has no bone '{}' to remove", skin.object().name,
                           bone.object().name);
        return;
    }
    const auto k = found - skin.bones.begin();
    // There may be fewer poses than bones, so the index is checked before erasing. Dropping the
    // pose at the same index keeps the later pairs aligned.
    if (k < static_cast<std::ptrdiff_t>(mesh.bindposes.size()))
        mesh.bindposes.erase(mesh.bindposes.begin() + k);
    skin.bones.erase(found);
    mesh.Changed();
}

void AttachBones(engine::SkinnedMeshRenderer& skin, std::vector<engine::Transform*> bones) {
    // Checked before anything is cleared, since the loop below dereferences each bone and a
    // refusal must leave the skin unchanged.
    if (std::find(bones.begin(), bones.end(), nullptr) != bones.end()) {
        engine::Log::Error("the skin on '{}' was given a missing bone: its bones stay as they were",
                           skin.object().name);
        return;
    }
    engine::Mesh& mesh = GetMesh(skin);
    std::vector<engine::Matrix4x4> poses;
    skin.bones.clear();
    for (engine::Transform* bone : bones) {
        poses.push_back(BindPose(*bone, skin));
        skin.bones.emplace_back(*bone);
    }
    // Has to follow the loop: the indices are judged against the new bone list.
    FixBoneWeights(skin);
    mesh.bindposes = std::move(poses);
    mesh.Changed();
}

void DetachBones(engine::SkinnedMeshRenderer& skin) {
    skin.bones.clear();
    GetMesh(skin).bindposes.clear();
    GetMesh(skin).Changed();
}

// Points each slot whose index lies past the last bone at bone 0 with weight 0. With three bones,
// index 2 is kept and index 3 is reset. The other slots keep their weights, without rescaling to
// make up for what was removed.
bool FixBoneWeights(engine::SkinnedMeshRenderer& skin) {
    engine::Mesh& mesh = GetMesh(skin);
    const int n = static_cast<int>(skin.bones.size());
    bool repaired = false;
    for (std::size_t v = 0; v < mesh.boneWeights.size(); ++v) {
        engine::BoneWeight& weight = mesh.boneWeights[v];
        for (int slot = 0; slot < 4; ++slot) {
            if (weight.boneIndex(slot) < n) continue;
            engine::Log::Warning("Bone index {} is out of bounds. Fixing...", v);
            weight.boneIndex(slot, 0);
            weight.weight(slot, 0);
            repaired = true;
        }
    }
    mesh.Changed();
    return repaired;
}

bool IsBoneWeightsBroken(const engine::SkinnedMeshRenderer& skin) {
    // Reads sharedMesh directly, because GetMesh would install an empty mesh during a mere check.
    if (!skin.sharedMesh) return false;
    const int n = static_cast<int>(skin.bones.size());
    for (const engine::BoneWeight& weight : skin.sharedMesh->boneWeights)
        for (int slot = 0; slot < 4; ++slot)
            if (weight.boneIndex(slot) >= n) return true;
    return false;
}

// Works on the first two slots only: the other two are zeroed, and the bone indices remain those
// of `weight`. The clamp holds both results within [0, 1] whatever KeepSum leaves in them.
engine::BoneWeight NormalizedWeight(engine::BoneWeight weight, engine::BoneWeight edited) {
    std::vector<float> original{weight.weight0, weight.weight1};
    const float changed[] = {edited.weight0, edited.weight1};
    Helper::KeepSum(1, changed, original);
    weight.weight0 = std::clamp(original[0], 0.0f, 1.0f);
    weight.weight1 = std::clamp(original[1], 0.0f, 1.0f);
    weight.weight2 = 0;
    weight.weight3 = 0;
    return weight;
}

void Fill(engine::Texture2D& texture, int x, int y, engine::Color32 replacementColor) {
    if (x < 0 || y < 0 || x >= texture.width() || y >= texture.height()) return;
    Flood(texture, texture.GetPixel(x, y), replacementColor, x, y, texture.width(), texture.height());
    // Applied once, after the whole region is done. Flood does not do this itself, so a direct
    // caller has to.
    texture.Apply();
}

// Recolours the pixels joined to (x, y) through their left, right, lower and upper neighbours;
// touching at a corner does not join them. `w` and `h` are exclusive limits counted from 0 and cut
// to the texture's size. Nothing happens when the start lies outside them or does not have the
// target colour.
void Flood(engine::Texture2D& texture, engine::Color target, engine::Color replacement, int x, int y, int w,
           int h) {
    w = std::min(w, texture.width());
    h = std::min(h, texture.height());
    // Compared as the texture stores them: a replacement that rounds to the target's bytes is the target,
    // and a recoloured pixel could never be told from one still to do.
    const engine::Color32 from(target), to(replacement);
    const auto inside = [&](int px, int py) { return px >= 0 && py >= 0 && px < w && py < h; };
    if (!inside(x, y) || from == to || texture.GetPixel(x, y) != from) return;
    // A work list, not recursion: the region may be the whole texture.
    std::vector<std::pair<int, int>> work{{x, y}};
    texture.SetPixel(x, y, to);
    while (!work.empty()) {
        const auto [px, py] = work.back();
        work.pop_back();
        for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
            const int nx = px + dx, ny = py + dy;
            if (!inside(nx, ny) || texture.GetPixel(nx, ny) != from) continue;
            // Coloured when queued, not when taken out, so the test above turns it away next time
            // and no pixel is queued twice.
            texture.SetPixel(nx, ny, to);
            work.emplace_back(nx, ny);
        }
    }
}

}  // namespace Gadrin
