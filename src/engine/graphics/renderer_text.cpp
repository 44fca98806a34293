// The 3D texts: every visible text's glyphs written in world space into one mesh per atlas page and
// lighting, each drawn blended in one call.

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/graphics/camera.h"
#include "engine/graphics/detail/frustum.h"
#include "engine/graphics/detail/registry.h"
#include "engine/graphics/detail/renderer.h"
#include "engine/graphics/text_mesh.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine::detail {

namespace {

/// The eight directions the rim is drawn in.
constexpr float kDiagonal = 0.70710678f;
// The diagonals have length 1 as well (0.7071² + 0.7071² = 1), so every copy lies equally far out.
constexpr Vector2 kRim[8] = {{1, 0},
                             {-1, 0},
                             {0, 1},
                             {0, -1},
                             {kDiagonal, kDiagonal},
                             {-kDiagonal, kDiagonal},
                             {kDiagonal, -kDiagonal},
                             {-kDiagonal, -kDiagonal}};

/// Writes a glyph's quad, moved by `offset` in the text's plane, placed in the world; its front (clockwise,
/// as the meshes' fronts are) faces the reader.
void AddQuad(Mesh& mesh, const TextMesh::Glyph& glyph, Vector2 offset, const Matrix4x4& toWorld,
             Vector3 normal, Color32 color) {
    // Taken before the corners are pushed, because the indices count from it: in a batch already
    // holding 8 vertices the quad becomes triangles 8, 10, 9 and 8, 11, 10.
    auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    const Rect& p = glyph.position;
    const Rect& uv = glyph.uv;
    for (int corner = 0; corner < 4; ++corner) {
        // Corners run lower left, lower right, upper right, upper left; the index order below
        // relies on this.
        bool right = corner == 1 || corner == 2, top = corner >= 2;
        Vector3 local(offset.x + (right ? p.xMax() : p.xMin()), offset.y + (top ? p.yMax() : p.yMin()), 0);
        mesh.vertices.push_back(toWorld.MultiplyPoint3x4(local));
        mesh.normals.push_back(normal);
        mesh.colors.push_back(color);
        mesh.uv.emplace_back(right ? uv.xMax() : uv.xMin(), top ? uv.yMax() : uv.yMin());
    }
    for (std::uint32_t i : {0u, 2u, 1u, 0u, 3u, 2u}) mesh.triangles.push_back(first + i);
}

}  // namespace

void Renderer::DrawTexts(const Camera& camera, const Matrix4x4& viewProjection, const Shadow& shadow) {
    Frustum frustum(viewProjection);
    Vector3 eye = camera.transform().position(), forward = camera.transform().forward();
    std::vector<std::pair<float, TextMesh*>> visible;
    for (TextMesh* text : graphics().texts.items()) {
        // A text with zero alpha can be skipped whole, since its rim's alpha is multiplied by the
        // text's.
        if (!camera.cullingMask.Contains(text->object().layer()) || text->color.a <= 0) continue;
        if (text->glyphs().empty()) continue;
        Bounds box = text->bounds();
        // The sort key is the depth of the box's centre along the view direction, not its straight
        // distance from the eye.
        if (frustum.Touches(box)) visible.emplace_back(Vector3::Dot(box.center - eye, forward), text);
    }
    if (visible.empty()) return;
    // Has to come before the drawing below, which tests against the depth buffer.
    if (_depthOwed) {
        for (auto& [distance, text] : visible) AddDepthRect(text->bounds(), viewProjection);
        RestoreDepth();
    }
    // Stable, so texts at equal depth keep their registry order.
    std::stable_sort(visible.begin(), visible.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });

    // One batch per page and lighting, filled far to near so that nearer texts cover farther ones.
    std::map<std::pair<const Texture2D*, bool>, std::size_t> keys;
    // Batches are drawn in order of first use; walking the map instead would order them by texture
    // address.
    std::vector<std::pair<const Texture2D*, bool>> order;
    auto batchOf = [&](const Texture2D* page, bool lit) -> Mesh& {
        auto [at, added] = keys.emplace(std::make_pair(page, lit), order.size());
        if (added) {
            order.emplace_back(page, lit);
            // The meshes are kept between calls and emptied on first use in this one, which keeps
            // their vectors' capacity. Being held by pointer, they stay put when the list grows.
            if (_textBatches.size() < order.size()) _textBatches.push_back(std::make_unique<Mesh>());
            Mesh& mesh = *_textBatches[at->second];
            mesh.vertices.clear();
            mesh.normals.clear();
            mesh.colors.clear();
            mesh.uv.clear();
            mesh.triangles.clear();
        }
        return *_textBatches[at->second];
    };
    for (auto& [distance, text] : visible) {
        const Matrix4x4& toWorld = text->transform().localToWorldMatrix();
        // Readers look along the object's forward axis, so the side they see faces back.
        Vector3 normal = toWorld.MultiplyVector(Vector3::back()).normalized();
        // Layout units become object units: outlineWidth 2 at characterSize 1 gives 0.2.
        float rim = text->outlineWidth * text->characterSize * 0.1f;
        if (rim > 0) {
            // Eight copies overlap on most of the rim; each takes the alpha that eight layers add up to.
            Color c = text->outlineColor;
            // With a combined alpha of 0.75 each copy gets 1 - 0.25^(1/8), about 0.16, and eight
            // of them blend back to 0.75. The clamp keeps the base of the power from going
            // negative, which would give NaN.
            c.a = 1 - std::pow(1 - std::clamp(c.a * text->color.a, 0.0f, 1.0f), 1.0f / 8);
            for (const TextMesh::Glyph& glyph : text->glyphs()) {
                Mesh& batch = batchOf(glyph.page, text->lit);
                for (Vector2 direction : kRim) AddQuad(batch, glyph, direction * rim, toWorld, normal, c);
            }
        }
        // A second pass, so that the text's own glyphs cover all of its rim within a batch,
        // including the rims of neighbouring letters.
        for (const TextMesh::Glyph& glyph : text->glyphs()) {
            AddQuad(batchOf(glyph.page, text->lit), glyph, Vector2(), toWorld, normal, text->color);
        }
    }

    UseLit(viewProjection, shadow);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Depth is tested but not written, so the transparent parts of a quad don't hide what is drawn
    // after it.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha adds up as coverage: 0.5 over 0.5 leaves 0.75, where weighting the source alpha by
    // itself would leave 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Instance placed{};
    // Elements 0, 5, 10 and 15 are the diagonal, making an identity matrix: the vertices are
    // already in world space.
    for (int i = 0; i < 4; ++i) placed.model[i * 5] = 1;
    std::fill_n(placed.color, 4, 1.0f);
    std::vector<Group> groups;
    for (std::size_t i = 0; i < order.size(); ++i) {
        Mesh& mesh = *_textBatches[i];
        // The same mesh objects are refilled on each call, so the new contents must be marked
        // before the upload.
        mesh.Changed();
        groups.push_back({Upload(mesh), TextureName(order[i].first), order[i].second, {placed}});
    }
    DrawGroups(groups, false);
    // A depth mask left off would also stop a later glClear from clearing the depth buffer.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace engine::detail
