// Particles, trails and lines: written into one vertex buffer a camera, drawn a call per run of the same
// blending (and texture, for the few outside the atlas).

#include <algorithm>
#include <cmath>

#include "engine/base/mathf.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/detail/debug_lines.h"
#include "engine/graphics/detail/registry.h"
#include "engine/graphics/detail/renderer.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/trail_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace engine::detail {

namespace {

// One sample along a trail or line. Ribbon turns each into a left and a right edge vertex, so
// width is the full distance across, and u runs from 0 at the first sample to 1 at the far end of
// the span.
struct RibbonPoint {
    Vector3 position;
    float width;
    Color color;
    float u;
};

/// Which way "towards the camera" is at a point.
struct Viewer {
    Vector3 eye, forward;
    bool orthographic;
    // Under an orthographic camera the view rays are parallel, so one direction serves at any
    // point; in perspective it has to be worked out per point from the eye.
    Vector3 Towards(Vector3 at) const { return orthographic ? -forward : (eye - at).normalized(); }
};

/// A vertex at texture coordinates (u, v) of the texture at `place`.
void Push(std::vector<SpriteVertex>& out, Vector3 p, const AtlasPlace& place, float u, float v, Color32 c) {
    out.push_back({p.x, p.y, p.z, place.At({u, v}), c});
}

/// A strip through the points that faces the viewer, as two triangles a segment.
void Ribbon(const std::vector<RibbonPoint>& points, const Viewer& viewer, const AtlasPlace& place,
            std::vector<SpriteVertex>& out) {
    // A single point has no direction to build a side from, so it adds no vertices. The caller's
    // run then simply stays the length it was.
    if (points.size() < 2) return;
    std::vector<Vector3> left(points.size()), right(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The direction at an inner point spans both neighbours, and an end point stands in for
        // its own missing neighbour. Adjoining segments share the resulting edge vertices, so a
        // bend leaves no gap between them.
        Vector3 before = points[i > 0 ? i - 1 : i].position;
        Vector3 after = points[i + 1 < points.size() ? i + 1 : i].position;
        // Perpendicular to both the path and the view. Path (1,0,0) with the camera towards
        // (0,0,-1) gives side (0,1,0), so a width of 0.2 puts right at y +0.1 and left at y -0.1.
        Vector3 side = Vector3::Cross(after - before, viewer.Towards(points[i].position)).normalized();
        left[i] = points[i].position - side * (points[i].width * 0.5f);
        right[i] = points[i].position + side * (points[i].width * 0.5f);
    }
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        Color32 a = points[i].color, b = points[i + 1].color;
        // Dropped only when both ends are invisible: with one visible end the segment still shows
        // a fade.
        if (a.a == 0 && b.a == 0) continue;
        float ua = points[i].u, ub = points[i + 1].u;
        Push(out, left[i], place, ua, 0, a);
        Push(out, right[i], place, ua, 1, a);
        Push(out, right[i + 1], place, ub, 1, b);
        Push(out, left[i], place, ua, 0, a);
        Push(out, right[i + 1], place, ub, 1, b);
        Push(out, left[i + 1], place, ub, 0, b);
    }
}

}  // namespace

// Fills _sprites with trails, then lines, then particles, and hands the runs to DrawSprites. Depth
// is not written there, so this order decides what blends over what.
void Renderer::DrawEffects(const Camera& camera, const Matrix4x4& viewProjection) {
    _sprites.clear();
    std::vector<SpriteRun> runs;
    // A run goes on while the blending stays and no second texture outside the atlas is needed.
    auto begin = [&](const Source& source, bool additive) {
        int at = static_cast<int>(_sprites.size());
        if (!runs.empty() && runs.back().additive == additive &&
            (source.own == 0 || runs.back().texture == 0 || runs.back().texture == source.own)) {
            if (source.own != 0) runs.back().texture = source.own;
            return;
        }
        // The last run stays empty if its effect pushed nothing, such as a trail with one point.
        // It is removed here so that no empty run is left in the middle of the list.
        if (!runs.empty() && runs.back().count == 0) runs.pop_back();
        runs.push_back({source.own, additive, at, 0});
    };
    auto end = [&] {
        // Recounted from first, not added to, so a continued run grows correctly: a three-point
        // trail gives 12 vertices, and a two-point line joining the same run makes it 18.
        if (!runs.empty()) runs.back().count = static_cast<int>(_sprites.size()) - runs.back().first;
    };
    const Transform& view = camera.transform();
    Viewer viewer{view.position(), view.forward(), camera.orthographic};
    auto keyOf = [&](const std::shared_ptr<Material>& material, const Texture2D* fallback) {
        const Texture2D* texture = material && material->mainTexture ? material->mainTexture : fallback;
        return std::make_pair(SourceOf(texture), material && material->additive);
    };
    auto tintOf = [](const std::shared_ptr<Material>& material) {
        return material ? material->color : Color::white();
    };

    double now = Time::time();
    std::vector<RibbonPoint> points;
    for (TrailRenderer* trail : graphics().trails.items()) {
        if (!camera.cullingMask.Contains(trail->object().layer()) || trail->points().empty()) continue;
        points.clear();
        // The floor keeps the division below finite when the trail's time is zero.
        float span = std::max(1e-4f, trail->time);
        auto add = [&](Vector3 position, double time) {
            // The subtraction is done in double and only the small difference narrowed, which
            // keeps precision late in a long session. With a time of 2, a point 0.5 seconds old
            // gets age 0.25, used for width, colour and u alike; older points clamp to 1.
            float age = Mathf::Clamp01(static_cast<float>(now - time) / span);
            float width = trail->widthCurve.Evaluate(age) * trail->widthMultiplier;
            points.push_back(
                {position, width, trail->colorGradient.Evaluate(age) * tintOf(trail->material), age});
        };
        // Newest first: the head follows the object while it emits.
        if (trail->emitting) add(trail->transform().position(), now);
        for (auto p = trail->points().rbegin(); p != trail->points().rend(); ++p) add(p->position, p->time);
        auto [source, additive] = keyOf(trail->material, nullptr);
        begin(source, additive);
        Ribbon(points, viewer, source.place, _sprites);
        end();
    }

    for (LineRenderer* line : graphics().lines.items()) {
        if (!camera.cullingMask.Contains(line->object().layer()) || line->positions.size() < 2) continue;
        points.clear();
        // A loop repeats its first position at the end. With 4 positions n is 5, and i = 4 wraps
        // to index 0 with t = 1.
        std::size_t n = line->positions.size() + (line->loop ? 1 : 0);
        for (std::size_t i = 0; i < n; ++i) {
            Vector3 p = line->positions[i % line->positions.size()];
            if (!line->useWorldSpace) p = line->transform().TransformPoint(p);
            // At least two positions got past the check above, so n - 1 is never zero. t advances
            // by index, not by length: short and long segments take equal shares of the width and
            // colour change.
            float t = static_cast<float>(i) / static_cast<float>(n - 1);
            points.push_back({p, Mathf::Lerp(line->startWidth, line->endWidth, t),
                              Color::Lerp(line->startColor, line->endColor, t) * tintOf(line->material), t});
        }
        auto [source, additive] = keyOf(line->material, nullptr);
        begin(source, additive);
        Ribbon(points, viewer, source.place, _sprites);
        end();
    }

    // Particle systems from the farthest to the nearest, each a camera-facing square a particle.
    std::vector<std::pair<float, ParticleSystem*>> systems;
    for (ParticleSystem* system : graphics().particles.items()) {
        if (system->particleCount() == 0 || !camera.cullingMask.Contains(system->object().layer())) continue;
        // Depth along the view direction, not straight-line distance, and measured once per system
        // at its transform. Particles inside a system keep their stored order.
        systems.emplace_back(Vector3::Dot(system->transform().position() - viewer.eye, viewer.forward),
                             system);
    }
    // Stable, so systems at equal depth keep their registry order and do not swap from one frame
    // to the next.
    std::stable_sort(systems.begin(), systems.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    Vector3 right = view.right(), up = view.up();
    for (auto& [distance, system] : systems) {
        bool local = system->main.simulationSpace == ParticleSimulationSpace::Local;
        const Matrix4x4& toWorld = system->transform().localToWorldMatrix();
        // World-space particles already hold final positions and sizes. Local ones go through the
        // matrix, and their size follows the x scale alone.
        float scale = local ? system->transform().lossyScale().x : 1.0f;
        Color tint = tintOf(system->material);
        auto [source, additive] = keyOf(system->material, _dotPixels.get());
        begin(source, additive);
        const AtlasPlace& place = source.place;
        for (const Particle& p : system->particles()) {
            Vector3 centre = local ? toWorld.MultiplyPoint3x4(p.position) : p.position;
            float half = p.size * scale * 0.5f;
            float angle = p.rotation * Mathf::Deg2Rad;
            // The camera's axes turned by the particle's rotation and cut to half its size. At 90
            // degrees r becomes up and u becomes minus right, so the square stays flat to the
            // camera.
            Vector3 r = (right * std::cos(angle) + up * std::sin(angle)) * half;
            Vector3 u = (up * std::cos(angle) - right * std::sin(angle)) * half;
            Color32 c = p.color * tint;
            // Both blend modes weigh colour by source alpha, so a particle with none would change
            // nothing.
            if (c.a == 0) continue;
            Push(_sprites, centre - r - u, place, 0, 0, c);
            Push(_sprites, centre - r + u, place, 0, 1, c);
            Push(_sprites, centre + r + u, place, 1, 1, c);
            Push(_sprites, centre - r - u, place, 0, 0, c);
            Push(_sprites, centre + r + u, place, 1, 1, c);
            Push(_sprites, centre + r - u, place, 1, 0, c);
        }
        end();
    }
    if (!runs.empty() && runs.back().count == 0) runs.pop_back();
    DrawSprites(viewProjection, runs);
}

void Renderer::DrawSprites(const Matrix4x4& viewProjection, const std::vector<SpriteRun>& runs) {
    if (_sprites.empty() || runs.empty()) return;
    if (_depthOwed) {
        // A triangle at a time: one run may hold trails from one side of the screen to the other.
        for (std::size_t i = 0; i + 2 < _sprites.size(); i += 3) {
            Bounds box({_sprites[i].x, _sprites[i].y, _sprites[i].z}, Vector3::zero());
            for (std::size_t k = i + 1; k < i + 3; ++k)
                box.Encapsulate({_sprites[k].x, _sprites[k].y, _sprites[k].z});
            AddDepthRect(box, viewProjection);
        }
        RestoreDepth();
    }
    UseAtlas(_sprite);
    glUniformMatrix4fv(_sprite.Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.data());
    glBindVertexArray(_spriteArray);
    glBindBuffer(GL_ARRAY_BUFFER, _spriteBuffer);
    // Allocates the store afresh on each upload, so draws already issued from this buffer keep
    // their old data.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_sprites.size() * sizeof(SpriteVertex)),
                 _sprites.data(), GL_STREAM_DRAW);
    glEnable(GL_DEPTH_TEST);
    // Effects are tested against the depth buffer but leave it unchanged, so a translucent one
    // does not block those drawn after it.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    for (const SpriteRun& run : runs) {
        if (run.count <= 0) continue;
        if (run.additive) {
            glEnable(GL_BLEND);
            // Adds light and keeps the target's alpha: colour 0.8 at alpha 0.5 over 0.3 gives 0.7.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        } else {
            glEnable(GL_BLEND);
            // The same input gives 0.55 here. Alpha uses a factor of one so that coverage builds
            // up: 0.5 over 0.5 becomes 0.75.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        }
        BindOwn(run.texture);
        glDrawArrays(GL_TRIANGLES, run.first, run.count);
        CountDraw(run.count / 3);
    }
    // The mask also governs depth clears, so leaving it off would stop a later glClear from
    // resetting depth.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

// Reuses _sprites and the effects' vertex buffer, so it must not run between filling _sprites and
// DrawSprites.
void Renderer::DrawDebugLines(const Matrix4x4& viewProjection) {
    const auto& lines = debugLines();
    if (lines.empty()) return;
    if (_depthOwed) {
        AddDepthEverywhere();
        RestoreDepth();
    }
    _sprites.clear();
    Source white = SourceOf(nullptr);
    for (const DebugLine& line : lines) {
        Color32 c = line.color;
        // Both ends use the same texture coordinates, so the whole line samples one spot and its
        // colour comes from the vertices.
        Push(_sprites, line.start, white.place, 0.5f, 0.5f, c);
        Push(_sprites, line.end, white.place, 0.5f, 0.5f, c);
    }
    UseAtlas(_sprite);
    glUniformMatrix4fv(_sprite.Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.data());
    glBindVertexArray(_spriteArray);
    glBindBuffer(GL_ARRAY_BUFFER, _spriteBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_sprites.size() * sizeof(SpriteVertex)),
                 _sprites.data(), GL_STREAM_DRAW);
    BindOwn(white.own);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(_sprites.size()));
    // Counted as a draw with zero triangles, since these are GL_LINES.
    CountDraw(0);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

}  // namespace engine::detail
