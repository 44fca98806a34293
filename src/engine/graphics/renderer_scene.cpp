// Drawing one camera: culling, the sun's shadow map, instanced meshes, then the batched effects.

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/base/mathf.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/camera_shake.h"
#include "engine/graphics/detail/debug_lines.h"
#include "engine/graphics/detail/frustum.h"
#include "engine/graphics/detail/registry.h"
#include "engine/graphics/detail/renderer.h"
#include "engine/graphics/grayscale_effect.h"
#include "engine/graphics/light.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/text_mesh.h"
#include "engine/graphics/trail_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine::detail {

namespace {

/// Widens [low, high] to a size of a few steps and an origin on whole texels of a map `texels` wide, so
/// that the shadows of still things stay put while the camera moves or shakes.
void FitToTexels(float& low, float& high, int texels) {
    // Sizes grow in steps of an eighth of the largest power of two within the span, so small
    // changes of the span often leave the size and its texel grid alone. A span of 10 gives a step
    // of 1 and a size of 11; a span of 10.5 gives 12. The spare step makes up for what the
    // rounding of low takes off the far end, and the 1e-3 floor keeps log2 away from zero.
    float step = std::exp2(std::floor(std::log2(std::max(high - low, 1e-3f)))) / 8;
    float size = (std::ceil((high - low) / step) + 1) * step;
    float texel = size / static_cast<float>(texels);
    // Low moves down by less than a texel. High has to follow from the moved low, or the size
    // would no longer be the one the texel was worked out from.
    low = std::floor(low / texel) * texel;
    high = low + size;
}

/// The world-space box around what a view-projection matrix sees.
Bounds ViewBox(const Matrix4x4& viewProjection) {
    Matrix4x4 inverse = viewProjection.inverse();
    Bounds box;
    bool first = true;
    // The bits of i pick the signs of a corner of the clip cube: i = 5 gives (1, -1, 1).
    // Unprojecting all eight and boxing them gives an axis-aligned box that is usually larger than
    // the view itself.
    for (int i = 0; i < 8; ++i) {
        Vector3 corner =
            inverse.MultiplyPoint({i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f});
        // The box starts as a point on the first corner, so that it holds no point from a default
        // box that the view may not contain.
        if (first) box = Bounds(corner, Vector3::zero());
        box.Encapsulate(corner);
        first = false;
    }
    return box;
}

// Boxes that merely touch count as meeting and give a flat result. When they do not meet, out is
// left as it was, so callers must look at the return value first.
bool Intersection(const Bounds& a, const Bounds& b, Bounds& out) {
    Vector3 low = Vector3::Max(a.min(), b.min()), high = Vector3::Min(a.max(), b.max());
    if (low.x > high.x || low.y > high.y || low.z > high.z) return false;
    out.SetMinMax(low, high);
    return true;
}

// Uses the same bit order as ViewBox: bit 0 picks x, bit 1 y and bit 2 z, so out[3] is the corner
// with the highest x and y and the lowest z.
void Corners(const Bounds& box, Vector3 (&out)[8]) {
    for (int i = 0; i < 8; ++i) {
        out[i] = {i & 1 ? box.max().x : box.min().x, i & 2 ? box.max().y : box.min().y,
                  i & 4 ? box.max().z : box.min().z};
    }
}

// Renderers without a material share one default, so callers can read colours and flags with no
// null check. The reference to a renderer's own material is good for as long as that material
// lives.
const Material& MaterialOf(const MeshRenderer& renderer) {
    static const Material fallback;
    return renderer.sharedMaterial ? *renderer.sharedMaterial : fallback;
}

// Both modes weigh the incoming colour by its alpha. Additive leaves the target's alpha alone; the
// ordinary mode accumulates coverage, so alpha 0.5 over 0.5 ends as 0.5 + 0.5 * 0.5 = 0.75.
void SetBlend(bool additive) {
    glEnable(GL_BLEND);
    if (additive) {
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    } else {
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

}  // namespace

// The order of the steps matters. ShadowPass binds its own framebuffer and viewport, so
// BeginCamera has to follow it each time. Both shadow passes also render into the same
// framebuffer, so the still meshes are drawn with their shadows before the second pass clears them
// away.
void Renderer::RenderCamera(Camera& camera) {
    GpuTarget& target = Target(camera.targetTexture);
    int x = static_cast<int>(std::lround(camera.rect.x * static_cast<float>(target.width)));
    int y = static_cast<int>(std::lround(camera.rect.y * static_cast<float>(target.height)));
    int w = camera.pixelWidth(), h = camera.pixelHeight();

    Vector3 eye = camera.transform().position();
    // The offset goes into the view matrix, so culling, shadows and drawing all shake together. It
    // also reaches the still picture's key through the view-projection: while the offset keeps
    // changing, the kept picture does not match and the still renderers are drawn as usual.
    if (auto* shake = camera.GetComponent<CameraShake>(); shake != nullptr && shake->isActiveAndEnabled()) {
        eye += shake->offset();
    }
    // The scale is fixed at one, so a scaled camera object does not stretch what it sees.
    Matrix4x4 view = Matrix4x4::TRS(eye, camera.transform().rotation(), Vector3::one()).inverse();
    Matrix4x4 viewProjection = camera.projectionMatrix() * view;
    std::vector<MeshRenderer*> visible = Visible(camera, viewProjection);

    if (&target == &_screen) {
        // A rectangle that reaches past the target's edges counts as whole too. A whole camera
        // that clears its depth replaces all of the old depth, so nothing has to be put back for
        // it.
        bool whole = x <= 0 && y <= 0 && x + w >= target.width && y + h >= target.height;
        ClearScreen(whole && camera.clearFlags == CameraClearFlags::SolidColor);
        // A camera that draws over the screen's depth as an earlier one left it needs all of the picture's.
        if (_screenDepthPartial && !(whole && camera.clearFlags != CameraClearFlags::Nothing)) {
            // RestoreDepth returns at once unless _depthOwed is set, and it draws through whatever
            // framebuffer, viewport and scissor are current. All of these are set for the whole
            // screen first, and the flag is dropped again before this camera's own plan is made.
            glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
            glViewport(0, 0, target.width, target.height);
            glDisable(GL_SCISSOR_TEST);
            _depthOwed = true;
            AddDepthEverywhere();
            RestoreDepth();
            _depthOwed = false;
        }
        _screenDepthPartial = false;
    }

    // The still renderers are drawn once into their picture and from there in the frames after.
    Still still = PlanStill(camera, target, x, y, w, h, viewProjection);
    // With no plan for a still picture, every visible renderer goes into drawn and stills stays
    // empty.
    std::vector<MeshRenderer*> drawn, stills;
    for (MeshRenderer* renderer : visible)
        (still != Still::None && IsStill(*renderer) ? stills : drawn).push_back(renderer);
    bool cleared = false;
    // The picture has to be taken while the target holds the still renderers and their own shadows
    // and nothing else. Moving meshes, their shadows and the effects come after the copy, or they
    // would be frozen into it.
    if (still == Still::Keep) {
        Shadow stillShadow = ShadowPass(camera, stills, viewProjection, Casters::Still);
        BeginCamera(camera, target, x, y, w, h, true);
        DrawMeshes(camera, stills, viewProjection, stillShadow);
        cleared = true;
        // If the copy fails, the still meshes are already in the target. The cleared flag then
        // keeps the second BeginCamera from wiping them, and the rest is drawn on top.
        still = KeepStill(target, stills) ? Still::Kept : Still::None;
    }
    Shadow shadow =
        ShadowPass(camera, visible, viewProjection, still == Still::Kept ? Casters::Moving : Casters::All);
    // A kept picture covers the whole screen, so clearing first would be wasted work. The depth
    // that it does not bring along is put back piece by piece where something needs it.
    BeginCamera(camera, target, x, y, w, h, !cleared && still != Still::Kept);
    auto* grey = camera.GetComponent<GrayscaleEffect>();
    bool greyed = grey != nullptr && grey->isActiveAndEnabled();
    // The picture with the overlay in it is usable just when it was made over the present still
    // picture. If the still keys differ, Keep has DrawStill make it anew. With grayscale on, the
    // effect would also recolour an overlay drawn this early, so the match is dropped.
    if (still != Still::Kept || greyed) {
        _overlayMatch = Overlaid::None;
    } else if (_overlayMatch == Overlaid::Kept && _overlaid.stillKey != _stillPicture.key) {
        _overlayMatch = Overlaid::Keep;
    }
    if (still == Still::Kept) DrawStill(camera, viewProjection, shadow);
    DrawMeshes(camera, drawn, viewProjection, shadow);
    DrawTexts(camera, viewProjection, shadow);
    DrawEffects(camera, viewProjection);
    DrawDebugLines(viewProjection);
    // Remembers for the next camera on the screen that the depth of the still surfaces is there
    // just in the cells that were put back.
    _screenDepthPartial = _depthOwed;
    // These flags hold for the drawing of one camera. Left set, they would make the next camera's
    // DrawMeshes put back depth and colour that belong to this one.
    _depthOwed = _colorOwed = false;
    _overlayMatch = Overlaid::None;
    glDisable(GL_SCISSOR_TEST);

    // Grayscale reads the finished picture of this camera, so it has to come after meshes, texts,
    // effects and debug lines.
    if (greyed && _grayscale.Ready()) {
        ApplyGrayscale(
            target,
            Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)),
            grey->textureRamp, grey->rampOffset);
    }
    ++_stats.cameras;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Answers whether drawing this camera would leave the screen's colours as they are. The test is
// coarse: anything registered on one of the camera's layers counts, even outside its view, so
// false may come back for a camera that shows nothing. A camera that clears just depth can still
// get true.
bool Renderer::LeavesScreen(const Camera& camera) const {
    if (camera.targetTexture != nullptr || camera.clearFlags == CameraClearFlags::SolidColor ||
        !debugLines().empty()) {
        return false;
    }
    if (auto* grey = camera.GetComponent<GrayscaleEffect>(); grey != nullptr && grey->isActiveAndEnabled())
        return false;
    auto shows = [&](const auto& items) {
        return std::any_of(items.begin(), items.end(), [&](const auto* item) {
            return camera.cullingMask.Contains(item->object().layer());
        });
    };
    const auto& registry = graphics();
    return !shows(registry.renderers.items()) && !shows(registry.texts.items()) &&
           !shows(registry.particles.items()) && !shows(registry.trails.items()) &&
           !shows(registry.lines.items());
}

// The scissor is needed next to the viewport because glClear ignores the viewport and would wipe
// the whole target. The depth mask is turned on first because glClear also obeys it, and blended
// drawing turns it off.
void Renderer::BeginCamera(const Camera& camera, GpuTarget& target, int x, int y, int w, int h, bool clear) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    glDepthMask(GL_TRUE);
    if (!clear) return;
    if (camera.clearFlags == CameraClearFlags::SolidColor) {
        Color c = camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, c.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (camera.clearFlags == CameraClearFlags::Depth) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
}

// The pointers are borrowed from the registry and good for this frame's drawing. Each renderer
// returned has a mesh, which DrawMeshes relies on when it dereferences it. Transparent renderers
// are included and sorted out later.
std::vector<MeshRenderer*> Renderer::Visible(const Camera& camera, const Matrix4x4& viewProjection) {
    Frustum frustum(viewProjection);
    std::vector<MeshRenderer*> visible;
    for (MeshRenderer* renderer : graphics().renderers.items()) {
        if (!renderer->mesh || !camera.cullingMask.Contains(renderer->object().layer())) continue;
        if (frustum.Touches(renderer->bounds())) visible.push_back(renderer);
    }
    return visible;
}

// Returns a shadow that is off when there is no sun, no receiver in view or no caster; the shadow
// map then keeps its old content, and shadow.on is what tells the shaders so. The casters argument
// picks still, moving or all of them, while the region depends on the receivers alone.
Renderer::Shadow Renderer::ShadowPass(const Camera& camera, const std::vector<MeshRenderer*>& visible,
                                      const Matrix4x4& viewProjection, Casters casters) {
    Shadow shadow;
    Light* sun = Light::sun();
    if (sun == nullptr || sun->shadows == LightShadows::None) return shadow;

    // The region that needs shadows: what the camera sees of the receivers.
    Bounds receivers;
    bool any = false;
    for (MeshRenderer* renderer : visible) {
        if (!renderer->receiveShadows || MaterialOf(*renderer).transparent) continue;
        Bounds b = renderer->bounds();
        if (!any) receivers = b;
        receivers.Encapsulate(b);
        any = true;
    }
    Bounds region;
    if (!any || !Intersection(receivers, ViewBox(viewProjection), region)) return shadow;
    region.Expand(1.0f);

    // The sun's view, turned so that its up is the camera's up as the sun sees it: a tall view stays tall.
    Quaternion turn = Quaternion::LookRotation(sun->direction(), camera.transform().up());
    // The light's view has no translation, so its origin is the world's. While sun and camera up
    // stay the same, the texel grid made by FitToTexels is therefore fixed to the world and does
    // not slide along with the camera.
    Matrix4x4 lightView = Matrix4x4::TRS(Vector3::zero(), turn, Vector3::one()).inverse();
    Vector3 corners[8];
    Corners(region, corners);
    Vector3 low = lightView.MultiplyPoint3x4(corners[0]), high = low;
    for (Vector3 c : corners) {
        Vector3 p = lightView.MultiplyPoint3x4(c);
        low = Vector3::Min(low, p);
        high = Vector3::Max(high, p);
    }
    FitToTexels(low.x, high.x, kShadowWidth);
    FitToTexels(low.y, high.y, kShadowHeight);

    // Casters anywhere up the light's path into the region count, even outside the camera's view.
    std::map<GpuMesh*, std::size_t> byMesh;
    std::vector<Group> groups;
    // The near side starts at the region and moves toward the sun with each caster found, so a
    // tall object far up the light's path still falls inside the map's depth range.
    float nearest = low.z;
    for (MeshRenderer* renderer : graphics().renderers.items()) {
        if (!renderer->castShadows || !renderer->mesh || MaterialOf(*renderer).transparent) continue;
        if (!camera.cullingMask.Contains(renderer->object().layer())) continue;
        // IsStill must be true for Casters::Still and false for Casters::Moving, so the two passes
        // share out the casters with none counted twice.
        if (casters != Casters::All && IsStill(*renderer) != (casters == Casters::Still)) continue;
        Vector3 box[8];
        Corners(renderer->bounds(), box);
        Vector3 bl = lightView.MultiplyPoint3x4(box[0]), bh = bl;
        for (Vector3 c : box) {
            Vector3 p = lightView.MultiplyPoint3x4(c);
            bl = Vector3::Min(bl, p);
            bh = Vector3::Max(bh, p);
        }
        // Casters beside the region or wholly behind its far side cannot shade it. There is no
        // test on the near side, since whatever lies toward the sun may throw a shadow in.
        if (bh.x < low.x || bl.x > high.x || bh.y < low.y || bl.y > high.y || bl.z > high.z) continue;
        nearest = std::min(nearest, bl.z);
        GpuMesh* mesh = Upload(*renderer->mesh);
        if (mesh->indexCount == 0) continue;
        // One group for each mesh. The map holds an index and not a pointer, because groups may
        // move in memory as it grows. Texture and lit are placeholders, as the depth pass does not
        // read them.
        auto [at, added] = byMesh.emplace(mesh, groups.size());
        if (added) groups.push_back({mesh, 0, true, {}});
        Instance instance{};
        std::copy_n(renderer->transform().localToWorldMatrix().data(), 16, instance.model);
        groups[at->second].instances.push_back(instance);
    }
    if (groups.empty()) return shadow;

    // One unit more at each end keeps the nearest caster and the farthest receiver off the clip
    // planes.
    Matrix4x4 lightProjection = Matrix4x4::Ortho(low.x, high.x, low.y, high.y, nearest - 1, high.z + 1);
    shadow.on = true;
    shadow.viewProjection = lightProjection * lightView;
    shadow.strength = sun->shadowStrength;

    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, kShadowWidth, kShadowHeight);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    // The sun sees the far sides of the casters: lit faces do not shadow themselves.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
    _shadow.Use();
    glUniformMatrix4fv(_shadow.Uniform("uLightViewProjection"), 1, GL_FALSE, shadow.viewProjection.data());
    DrawGroups(groups, true);
    glCullFace(GL_BACK);
    return shadow;
}

// Packs the instances of all groups into one buffer and gives each group an offset into it: after
// a group of 3, the next starts at 3 * sizeof(Instance). With depthOnly the caller's program stays
// in use; otherwise UseLit must have run, as just the texture and uLit are set for each group.
void Renderer::DrawGroups(std::vector<Group>& groups, bool depthOnly) {
    std::vector<Instance> all;
    for (const Group& group : groups) all.insert(all.end(), group.instances.begin(), group.instances.end());
    if (all.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    // Each call hands the driver new storage, so draws still waiting on the previous contents are
    // not disturbed.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(all.size() * sizeof(Instance)), all.data(),
                 GL_STREAM_DRAW);
    std::size_t first = 0;
    auto stride = static_cast<GLsizei>(sizeof(Instance));
    for (const Group& group : groups) {
        std::size_t base = first * sizeof(Instance);
        first += group.instances.size();
        if (group.instances.empty()) continue;
        // The vertex array records the attribute pointers together with the buffer bound at that
        // moment. A mesh's array is used by several passes with other offsets, so the pointers are
        // set again before each draw.
        glBindVertexArray(group.mesh->vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
        // A matrix attribute takes up four locations, one for each column: 4 to 7 here. Column 2
        // starts 2 * 4 * 4 = 32 bytes into the instance.
        for (int column = 0; column < 4; ++column) {
            auto location = static_cast<GLuint>(4 + column);
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(
                location, 4, GL_FLOAT, GL_FALSE, stride,
                reinterpret_cast<void*>(base + static_cast<std::size_t>(column) * 4 * sizeof(float)));
            // A divisor of 1 moves the attribute on once per instance instead of once per vertex.
            glVertexAttribDivisor(location, 1);
        }
        glEnableVertexAttribArray(8);
        glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(base + offsetof(Instance, color)));
        glVertexAttribDivisor(8, 1);
        glEnableVertexAttribArray(9);
        glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(base + offsetof(Instance, emission)));
        glVertexAttribDivisor(9, 1);
        if (!depthOnly) {
            Program& program = group.texture == _white || group.mesh->flatUv ? _litFlat : _lit;
            program.Use();
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, group.texture);
            glUniform1f(program.Uniform("uLit"), group.lit ? 1.0f : 0.0f);
        }
        auto count = static_cast<GLsizei>(group.instances.size());
        glDrawElementsInstanced(GL_TRIANGLES, group.mesh->indexCount, GL_UNSIGNED_INT, nullptr, count);
        // A mesh of 36 indices drawn 5 times counts as 36 / 3 * 5 = 60 triangles.
        CountDraw(group.mesh->indexCount / 3 * count);
    }
    glBindVertexArray(0);
}

// Uniforms belong to a program, so both lit programs are filled, whichever of them DrawGroups then
// picks. With no sun the light is black and just the ambient part remains; the upward direction
// merely stands in for a usable vector. Texture unit 1 is left active, so later code has to select
// its own unit.
void Renderer::UseLit(const Matrix4x4& viewProjection, const Shadow& shadow) {
    Light* sun = Light::sun();
    Vector3 toLight = sun ? -sun->direction() : Vector3::up();
    Color lightColor = sun ? sun->color * sun->intensity : Color::black();
    Color ambient = RenderSettings::ambientLight();
    for (Program* program : {&_litFlat, &_lit}) {
        program->Use();
        glUniformMatrix4fv(program->Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.data());
        glUniformMatrix4fv(program->Uniform("uLightViewProjection"), 1, GL_FALSE,
                           shadow.viewProjection.data());
        glUniform3f(program->Uniform("uToLight"), toLight.x, toLight.y, toLight.z);
        glUniform3f(program->Uniform("uLightColor"), lightColor.r, lightColor.g, lightColor.b);
        glUniform3f(program->Uniform("uAmbient"), ambient.r, ambient.g, ambient.b);
        glUniform1f(program->Uniform("uShadowStrength"), shadow.strength);
        glUniform1f(program->Uniform("uShadowsOn"), shadow.on ? 1.0f : 0.0f);
        glUniform1i(program->Uniform("uTexture"), 0);
        glUniform1i(program->Uniform("uShadowMap"), 1);
    }
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, _shadowMap);
}

void Renderer::DrawMeshes(const Camera& camera, const std::vector<MeshRenderer*>& visible,
                          const Matrix4x4& viewProjection, const Shadow& shadow) {
    // After a kept picture the depth buffer lacks the still surfaces. Their depth has to be back
    // under every mesh before the first is drawn, or meshes hidden behind still things would show
    // through.
    if (_depthOwed) {
        for (MeshRenderer* renderer : visible) AddDepthRect(renderer->bounds(), viewProjection);
        RestoreDepth();
    }
    std::map<std::tuple<GpuMesh*, GLuint, bool>, std::size_t> keys;
    std::vector<Group> opaque;
    std::vector<std::pair<float, MeshRenderer*>> blended;
    // The shake is left out of this eye. That does not change the sorting, since moving the eye
    // shifts all distances along forward by the same amount.
    Vector3 eye = camera.transform().position(), forward = camera.transform().forward();
    auto instanceOf = [](const MeshRenderer& renderer, const Material& material) {
        Instance instance{};
        std::copy_n(renderer.transform().localToWorldMatrix().data(), 16, instance.model);
        Color c = material.color;
        std::copy_n(&c.r, 4, instance.color);
        Color e = material.emission;
        instance.emission[0] = e.r;
        instance.emission[1] = e.g;
        instance.emission[2] = e.b;
        instance.emission[3] = renderer.receiveShadows ? 1.0f : 0.0f;
        return instance;
    };
    for (MeshRenderer* renderer : visible) {
        const Material& material = MaterialOf(*renderer);
        if (material.transparent) {
            blended.emplace_back(Vector3::Dot(renderer->bounds().center - eye, forward), renderer);
            continue;
        }
        GpuMesh* mesh = Upload(*renderer->mesh);
        if (mesh->indexCount == 0) continue;
        // Meshes that share geometry, texture and the lit flag go out in one instanced draw;
        // colour, emission and shadow reception travel with each instance and do not split a
        // group.
        auto key = std::make_tuple(mesh, TextureName(material.mainTexture), material.lit);
        auto [at, added] = keys.emplace(key, opaque.size());
        if (added) opaque.push_back({mesh, std::get<1>(key), material.lit, {}});
        opaque[at->second].instances.push_back(instanceOf(*renderer, material));
    }

    UseLit(viewProjection, shadow);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    DrawGroups(opaque, false);

    // Blended surfaces from the farthest to the nearest, without writing depth.
    std::stable_sort(blended.begin(), blended.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    // Blended surfaces are still tested against the opaque depth, but do not hide one another.
    glDepthMask(GL_FALSE);
    for (auto& [distance, renderer] : blended) {
        const Material& material = MaterialOf(*renderer);
        GpuMesh* mesh = Upload(*renderer->mesh);
        if (mesh->indexCount == 0) continue;
        SetBlend(material.additive);
        // Each blended mesh is a draw of its own: grouping equal meshes would break the order from
        // far to near.
        std::vector<Group> one{
            {mesh, TextureName(material.mainTexture), material.lit, {instanceOf(*renderer, material)}}};
        DrawGroups(one, false);
    }
    // Depth writing must be on again for later passes and clears.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);
}

// Resolve comes first because the shader reads the picture from resolveTexture while it writes to
// the target's own framebuffer. The source rectangle is in fractions of the target: a viewport at
// x 640, 640 wide, on a target 1280 wide gives 0.5 and 0.5.
void Renderer::ApplyGrayscale(GpuTarget& target, const Rect& viewport, const Texture2D* ramp, float offset) {
    Resolve(target);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(static_cast<GLint>(viewport.x), static_cast<GLint>(viewport.y),
               static_cast<GLsizei>(viewport.width), static_cast<GLsizei>(viewport.height));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    _grayscale.Use();
    auto w = static_cast<float>(target.width), h = static_cast<float>(target.height);
    glUniform4f(_grayscale.Uniform("uSourceRect"), viewport.x / w, viewport.y / h, viewport.width / w,
                viewport.height / h);
    glUniform1i(_grayscale.Uniform("uSource"), 0);
    glUniform1i(_grayscale.Uniform("uRamp"), 1);
    glUniform1f(_grayscale.Uniform("uRampOffset"), offset);
    glUniform1f(_grayscale.Uniform("uHasRamp"), ramp != nullptr ? 1.0f : 0.0f);
    GLuint rampName = TextureName(ramp);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, rampName);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, target.resolveTexture);
    glBindVertexArray(_quadArray);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    CountDraw(2);
    glBindVertexArray(0);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace engine::detail
