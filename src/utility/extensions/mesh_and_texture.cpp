#include "utility/extensions/mesh_and_texture.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/base/log.h"
#include "engine/graphics/material.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "utility/extensions/vector.h"

namespace Gadrin {

namespace {

bool SameColour(engine::Color a, engine::Color b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

}  // namespace

engine::Mesh& GetMesh(const engine::MeshRenderer& mf) {
    if (!mf.mesh) engine::Fatal("the renderer on '" + mf.object().name + "' has no mesh");
    return *mf.mesh;
}

void SetMesh(engine::MeshRenderer& mf, std::shared_ptr<engine::Mesh> mesh) {
    mf.mesh = std::move(mesh);
    if (mf.mesh) mf.mesh->Changed();
}

void SetVertices(engine::MeshRenderer& mf, std::vector<engine::Vector3> vertices) {
    engine::Mesh& mesh = GetMesh(mf);
    mesh.vertices = std::move(vertices);
    mesh.RecalculateBounds();
    mesh.RecalculateNormals();
    mesh.Changed();
}

std::shared_ptr<engine::Mesh> Copy(const engine::Mesh& mesh) {
    return std::make_shared<engine::Mesh>(mesh);
}

void SetPivot(engine::MeshRenderer& mf, engine::Vector3 pivot) {
    std::vector<engine::Vector3> vertices = GetMesh(mf).vertices;
    for (engine::Vector3& v : vertices) v -= pivot;
    engine::Transform& transform = mf.transform();
    for (engine::Transform* child : transform.children())
        child->localPosition(child->localPosition() - pivot);
    SetVertices(mf, std::move(vertices));
    transform.position(transform.TransformPoint(pivot));
}

void ResetUV(engine::MeshRenderer& mf) {
    engine::Mesh& mesh = GetMesh(mf);
    if (mesh.uv.size() < 4)
        throw std::invalid_argument("resetting texture coordinates needs a quad's four, the mesh has " +
                                    std::to_string(mesh.uv.size()));
    mesh.uv[0] = {1, 0};
    mesh.uv[1] = {0, 0};
    mesh.uv[2] = {0, 1};
    mesh.uv[3] = {1, 1};
    mesh.Changed();
}

engine::Vector2 TextureSize(const engine::MeshRenderer& mf) {
    const std::vector<engine::Vector2>& uv = GetMesh(mf).uv;
    if (uv.empty()) throw std::invalid_argument("the mesh has no texture coordinates to measure");
    const auto [minU, maxU] =
        std::minmax_element(uv.begin(), uv.end(), [](auto a, auto b) { return a.x < b.x; });
    const auto [minV, maxV] =
        std::minmax_element(uv.begin(), uv.end(), [](auto a, auto b) { return a.y < b.y; });
    return {maxU->x - minU->x, maxV->y - minV->y};
}

engine::Vector2 TextureSizeinPixels(const engine::MeshRenderer& mf, const engine::Texture2D& map) {
    return engine::Vector2::Scale(TextureSize(mf),
                                  {static_cast<float>(map.width()), static_cast<float>(map.height())});
}

engine::Vector2 GetUVSize(const engine::MeshRenderer& mf, int pixelsPerUnit) {
    const engine::Texture2D* texture = mf.sharedMaterial ? mf.sharedMaterial->mainTexture : nullptr;
    if (texture == nullptr) throw std::invalid_argument("the renderer's material has no main texture");
    const float ppu = static_cast<float>(pixelsPerUnit);
    return {ppu / static_cast<float>(texture->width()), ppu / static_cast<float>(texture->height())};
}

void FlipVertices(engine::MeshRenderer& mf, engine::Vector2 direction) {
    engine::Mesh& mesh = GetMesh(mf);
    for (engine::Vector3& v : mesh.vertices) {
        const engine::Vector2 flipped = Gadrin::Flip(engine::Vector2(v), direction);
        v = {flipped.x, flipped.y, 0};
    }
    mesh.Changed();
}

void Fill(engine::Texture2D& texture, int x, int y, engine::Color32 replacementColor) {
    if (x < 0 || y < 0 || x >= texture.width() || y >= texture.height()) return;
    Flood(texture, texture.GetPixel(x, y), replacementColor, x, y, texture.width(), texture.height());
    texture.Apply();
}

void Flood(engine::Texture2D& texture, engine::Color target, engine::Color replacement, int x, int y, int w,
           int h) {
    w = std::min(w, texture.width());
    h = std::min(h, texture.height());
    const auto inside = [&](int px, int py) { return px >= 0 && py >= 0 && px < w && py < h; };
    if (!inside(x, y) || SameColour(target, replacement) || !SameColour(texture.GetPixel(x, y), target))
        return;
    // A work list, not recursion: the region may be the whole texture.
    std::vector<std::pair<int, int>> work{{x, y}};
    texture.SetPixel(x, y, replacement);
    while (!work.empty()) {
        const auto [px, py] = work.back();
        work.pop_back();
        for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
            const int nx = px + dx, ny = py + dy;
            if (!inside(nx, ny) || !SameColour(texture.GetPixel(nx, ny), target)) continue;
            texture.SetPixel(nx, ny, replacement);
            work.emplace_back(nx, ny);
        }
    }
}

}  // namespace Gadrin
