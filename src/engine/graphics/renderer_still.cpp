// The still renderers' kept picture: what it depends on, copying it out of the screen and drawing it back.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

#include "engine/base/log.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/detail/registry.h"
#include "engine/graphics/detail/renderer.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/overlay.h"
#include "engine/graphics/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine::detail {

namespace {

/// Appends the bytes of a value, in whole words.
template <class T>
void Put(std::vector<std::uint32_t>& key, const T& value) {
    // Keys are compared word by word, so a value has to be plain bytes in a multiple of four. A
    // struct of three floats adds three words. Because bits are compared, 0.0 and -0.0 count as
    // different, which costs a redraw at worst.
    static_assert(std::is_trivially_copyable_v<T> && sizeof(T) % sizeof(std::uint32_t) == 0);
    std::size_t at = key.size();
    key.resize(at + sizeof(T) / sizeof(std::uint32_t));
    std::memcpy(key.data() + at, &value, sizeof(T));
}

// A bool is smaller than a word and would fail the template's assertion, so it takes a word of its
// own.
void Put(std::vector<std::uint32_t>& key, bool value) {
    key.push_back(value ? 1 : 0);
}

// Being an exact match that is no template, this overload wins over the one above and adds the
// sixteen elements one by one.
void Put(std::vector<std::uint32_t>& key, const Matrix4x4& matrix) {
    for (int i = 0; i < 16; ++i) Put(key, matrix.data()[i]);
}

/// Where a point lands across the target, 0..1 each way; false when it lies behind the eye.
bool Project(Vector3 p, const Matrix4x4& viewProjection, float& u, float& v) {
    // The first index of m is the column, so this is the fourth row times the point: the w that
    // the projection divides by. It is checked before dividing, since a point behind the eye would
    // come out mirrored and look valid. An x of -0.5 after the division gives u = 0.25.
    const auto& m = viewProjection.m;
    float w = m[0][3] * p.x + m[1][3] * p.y + m[2][3] * p.z + m[3][3];
    if (w <= 1e-4f) return false;
    Vector3 ndc = viewProjection.MultiplyPoint(p);
    u = (ndc.x + 1) / 2;
    v = (ndc.y + 1) / 2;
    return true;
}

/// Appends a rectangle, 0..1 across the target, as two triangles.
void AddRect(std::vector<float>& rects, float left, float bottom, float right, float top) {
    // Twelve floats for each rectangle, two for each corner. Left, bottom, right and top can be
    // read back at offsets 0, 1, 2 and 5, which DrawStill does, so the order of the corners must
    // not change on its own.
    rects.insert(rects.end(), {left, bottom, right, bottom, left, top, left, top, right, bottom, right, top});
}

}  // namespace

// Decides who goes into the kept picture, and every user must agree on it: the key, the split of
// the visible renderers and the choice of casters. Shadow reception is required because moving
// shadows are laid over the picture as a whole, with no way to leave one surface out. A missing
// material counts as opaque.
bool Renderer::IsStill(const MeshRenderer& renderer) {
    return renderer.still && renderer.receiveShadows && renderer.mesh &&
           !(renderer.sharedMaterial && renderer.sharedMaterial->transparent);
}

// Once the GPU context is gone the names are just forgotten. The cleared size makes the next
// KeepStill build new textures, and the empty key matches no key that PlanStill accepts. The
// failed flag is left alone on purpose of its users: it has to outlast a release.
void Renderer::StillPicture::Release() {
    if (GpuAlive()) {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &color);
        glDeleteTextures(1, &depth);
    }
    framebuffer = color = depth = format = 0;
    width = height = 0;
    key.clear();
}

// A colour name of 0 is what tells KeepOverlaid to create the texture and framebuffer again. As
// with the still picture, failed is not reset.
void Renderer::OverlaidPicture::Release() {
    if (GpuAlive()) {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &color);
    }
    framebuffer = color = 0;
    stillKey.clear();
    overlayKey.clear();
    vertices.clear();
}

// Writes down all that the overlay's look depends on; false means there is no overlay and the key
// is empty. The vertex count comes first, so the place where the indices begin follows from it: 1
// + count * kVertexWords.
bool Renderer::OverlayKey(const OverlayList& overlay, std::vector<std::uint32_t>& key) {
    static_assert(sizeof(OverlayVertex) == kVertexWords * sizeof(std::uint32_t));
    key.clear();
    if (overlay.empty()) return false;
    key.push_back(static_cast<std::uint32_t>(overlay.vertices.size()));
    for (const OverlayVertex& vertex : overlay.vertices) Put(key, vertex);
    key.insert(key.end(), overlay.indices.begin(), overlay.indices.end());
    for (const OverlayCommand& command : overlay.commands) {
        Put(key, command.texture);
        // The pointer alone would miss a texture whose pixels changed in place; the revision
        // catches that.
        Put(key, command.texture != nullptr ? command.texture->revision() : 0u);
        Put(key, command.clip);
        Put(key, command.clipped);
        Put(key, command.firstIndex);
        Put(key, command.indexCount);
    }
    return true;
}

// Copies the whole target at its own size and reports whether the driver accepted it. It leaves
// the target bound for both reading and drawing, so callers can go on drawing. Depth can be copied
// with GL_NEAREST alone, and a copy from a multisampled target allows no scaling.
bool Renderer::CopyTarget(const GpuTarget& target, GLuint into, GLbitfield buffers) {
    // Errors left by earlier calls are not this copy's.
    while (glGetError() != GL_NO_ERROR) {
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, into);
    bool complete = glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, target.framebuffer);
        glBlitFramebuffer(0, 0, target.width, target.height, 0, 0, target.width, target.height, buffers,
                          GL_NEAREST);
    }
    bool copied = complete && glGetError() == GL_NO_ERROR;
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    return copied;
}

// Saves the screen as it stands, with the overlay drawn over the still picture, so it must run
// before anything that moves is drawn. Once a copy has failed, the flag stops further tries.
bool Renderer::KeepOverlaid(GpuTarget& target) {
    OverlaidPicture& picture = _overlaid;
    if (picture.failed) return false;
    if (picture.color == 0) {
        glGenTextures(1, &picture.color);
        glBindTexture(GL_TEXTURE_2D, picture.color);
        // Takes its format and size from the still picture, so KeepStill must have succeeded
        // before. Both pictures are copied from the same screen, so a format that worked there
        // fits here too.
        glTexStorage2D(GL_TEXTURE_2D, 1, _stillPicture.format, _stillPicture.width, _stillPicture.height);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glGenFramebuffers(1, &picture.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, picture.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture.color, 0);
    }
    if (!CopyTarget(target, picture.framebuffer, GL_COLOR_BUFFER_BIT)) {
        Log::Warning("the driver cannot copy the screen; the overlay is drawn over all of it every frame");
        picture.Release();
        picture.failed = true;
        return false;
    }
    // The keys and vertices say what the picture was made from; they are stored after the copy
    // succeeded, so a failed copy cannot pass for a match.
    picture.stillKey = _stillPicture.key;
    picture.overlayKey = _overlayKeyBefore;
    picture.vertices = _overlayVertices;
    return true;
}

// A picture is made when the same key comes up twice running, so a moving camera does not pay for
// a copy in each frame. With key A in three frames, the first gives None, the second Keep and the
// third, if the copy worked, Kept.
Renderer::Still Renderer::PlanStill(const Camera& camera, const GpuTarget& target, int x, int y, int w, int h,
                                    const Matrix4x4& viewProjection) {
    bool wholeScreen = &target == &_screen && camera.clearFlags == CameraClearFlags::SolidColor && x == 0 &&
                       y == 0 && w == target.width && h == target.height;
    if (!wholeScreen || _stillPicture.failed || !StillKey(camera, viewProjection, _stillKey))
        return Still::None;
    Still plan = _stillKey == _stillPicture.key ? Still::Kept
                 : _stillKey == _stillKeyBefore ? Still::Keep
                                                : Still::None;
    // After the swap _stillKeyBefore holds this frame's key, which KeepStill then stores with its
    // picture. The older vector becomes the buffer for the next key and keeps its memory.
    _stillKeyBefore.swap(_stillKey);
    return plan;
}

// Collects what the still renderers' pixels depend on; anything new that changes their look has to
// be added, or a stale picture stays on screen. Returns false when the camera's layers hold no
// still renderer, and then there is nothing to keep. Renderers outside the view count as well,
// since they may throw shadows into it.
bool Renderer::StillKey(const Camera& camera, const Matrix4x4& viewProjection,
                        std::vector<std::uint32_t>& key) {
    key.clear();
    Put(key, _screen.width);
    Put(key, _screen.height);
    Put(key, viewProjection);
    Put(key, camera.backgroundColor);
    Put(key, RenderSettings::ambientLight());
    if (const Light* sun = Light::sun()) {
        Put(key, sun->direction());
        Put(key, sun->color);
        Put(key, sun->intensity);
        Put(key, sun->shadowStrength);
        Put(key, static_cast<int>(sun->shadows));
    }
    bool any = false;
    for (MeshRenderer* renderer : graphics().renderers.items()) {
        if (!IsStill(*renderer) || !camera.cullingMask.Contains(renderer->object().layer())) continue;
        any = true;
        Put(key, renderer);
        Put(key, renderer->mesh.get());
        // Revisions stand for the contents: the pointer stays the same when a mesh or texture is
        // changed in place.
        Put(key, renderer->mesh->revision());
        Put(key, renderer->castShadows);
        Put(key, renderer->transform().localToWorldMatrix());
        if (const Material* material = renderer->sharedMaterial.get()) {
            Put(key, material->color);
            Put(key, material->emission);
            Put(key, material->lit);
            Put(key, material->mainTexture);
            Put(key, material->mainTexture != nullptr ? material->mainTexture->revision() : 0u);
        }
    }
    return any;
}

// Must run right after the still meshes were drawn, while the target holds nothing else. It also
// notes the lowest and highest point of the still boxes, between which MovingShadowRects looks for
// shadows.
bool Renderer::KeepStill(GpuTarget& target, const std::vector<MeshRenderer*>& stills) {
    StillPicture& picture = _stillPicture;
    picture.low = 1e30f;
    picture.high = -1e30f;
    for (const MeshRenderer* renderer : stills) {
        Bounds box = renderer->bounds();
        picture.low = std::min(picture.low, box.min().y);
        picture.high = std::max(picture.high, box.max().y);
    }
    // A multisampled read must land in the same formats: the window's colour may have no alpha.
    GLenum format = !target.window || _windowAlpha ? GL_RGBA8 : GL_RGB8;
    // Storage made by glTexStorage2D cannot change its size or format, so a change of either means
    // letting go of everything and building it again. Otherwise the copy goes into the existing
    // textures.
    if (picture.width != target.width || picture.height != target.height || picture.format != format) {
        picture.Release();
        picture.width = target.width;
        picture.height = target.height;
        picture.format = format;
        glGenTextures(1, &picture.color);
        glBindTexture(GL_TEXTURE_2D, picture.color);
        glTexStorage2D(GL_TEXTURE_2D, 1, format, target.width, target.height);
        glGenTextures(1, &picture.depth);
        glBindTexture(GL_TEXTURE_2D, picture.depth);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, target.width, target.height);
        for (GLuint texture : {picture.color, picture.depth}) {
            glBindTexture(GL_TEXTURE_2D, texture);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        }
        glGenFramebuffers(1, &picture.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, picture.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture.color, 0);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, picture.depth, 0);
    }
    const bool copied = CopyTarget(target, picture.framebuffer, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (copied) {
        // PlanStill has already swapped this frame's key into _stillKeyBefore. It is stored after
        // the copy, so that the next frame finds a match just when the picture is really there.
        picture.key = _stillKeyBefore;
    } else {
        Log::Warning("the driver cannot copy the screen's depth; still surfaces are drawn every frame");
        // From then on PlanStill answers None, and the still renderers are drawn with the others.
        picture.failed = true;
        picture.Release();
    }
    return copied;
}

// Puts the kept colours on the screen and leaves the depth owed: RestoreDepth later brings it back
// just in the cells where something is drawn. Then the shadows of moving casters are laid over the
// picture. It expects the framebuffer and viewport set by BeginCamera.
void Renderer::DrawStill(const Camera& camera, const Matrix4x4& viewProjection, const Shadow& shadow) {
    _depthOwed = true;
    // Rounds up, so a last cell that is cut off by the edge still gets a place. With cells of 16
    // pixels, a width of 100 would need (100 + 15) / 16 = 7 columns.
    _depthColumns = (_stillPicture.width + kDepthCell - 1) / kDepthCell;
    _depthRows = (_stillPicture.height + kDepthCell - 1) / kDepthCell;
    _depthCells.assign(static_cast<std::size_t>(_depthColumns * _depthRows), 0);
    DrawStillQuad(_overlayMatch == Overlaid::Kept ? _overlaid.color : _stillPicture.color);
    bool overlaid = _overlayMatch == Overlaid::Kept;
    // The overlay is drawn straight over the bare still picture and the result copied. If the copy
    // fails, the still picture is drawn once more to take the overlay off, and the frame goes on
    // as if there were no overlaid picture.
    if (_overlayMatch == Overlaid::Keep) {
        StartOverlay(*_overlayShown);
        DrawOverlayRuns(nullptr);
        FinishOverlay();
        overlaid = KeepOverlaid(_screen);
        if (!overlaid) DrawStillQuad(_stillPicture.color);
    }
    _overlaidPlan = overlaid ? Overlaid::Kept : Overlaid::None;
    // With the overlay already in the colours, a cell needs more than its depth before something
    // moving is drawn there: the bare still colours have to come back as well.
    _colorOwed = overlaid;
    bool shadows = shadow.on && MovingShadowRects(camera, viewProjection);
    if (_colorOwed) {
        // Where the overlay changed since its picture, and where the shadows are laid over the still
        // picture itself, the still picture goes back, and the overlay again over it.
        if (_overlayMatch == Overlaid::Kept) {
            // Patches come in fours: left, bottom, right and top in pixels. They matter for a
            // reused picture alone; one made in this frame already holds the present overlay.
            for (std::size_t i = 0; i + 3 < _overlayPatches.size(); i += 4) {
                MarkDepth(_overlayPatches[i], _overlayPatches[i + 1], _overlayPatches[i + 2],
                          _overlayPatches[i + 3]);
            }
        }
        auto width = static_cast<float>(_stillPicture.width),
             height = static_cast<float>(_stillPicture.height);
        // Reads each rectangle back from its twelve floats and widens it by a pixel on each side,
        // kept within the picture.
        for (std::size_t i = 0; shadows && i + 11 < _shadowRects.size(); i += 12) {
            MarkDepth(static_cast<int>(std::max(std::floor(_shadowRects[i] * width) - 1, 0.0f)),
                      static_cast<int>(std::max(std::floor(_shadowRects[i + 1] * height) - 1, 0.0f)),
                      static_cast<int>(std::min(std::ceil(_shadowRects[i + 2] * width) + 1, width)),
                      static_cast<int>(std::min(std::ceil(_shadowRects[i + 5] * height) + 1, height)));
        }
        // This has to happen before the shadows are drawn, since putting the still colours back
        // afterwards would wipe them.
        RestoreDepth();
        // RestoreDepth leaves the depth test on and may have changed the textures, so both are set
        // again for the shadow rectangles.
        glDisable(GL_DEPTH_TEST);
        BindStillTextures(_stillPicture.color);
    }
    if (shadows) DrawMovingShadows(viewProjection, shadow);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
}

// The units must agree with the numbers DrawMovingShadows gives its samplers: colour on 0, depth
// on 1, shadow map on 2. Unit 0 is left active.
void Renderer::BindStillTextures(GLuint color) {
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, _shadowMap);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, _stillPicture.depth);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, color);
}

void Renderer::UseStill(GLuint color) {
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    BindStillTextures(color);
    _still.Use();
    glUniform1i(_still.Uniform("uColor"), 0);
}

// With the depth test off, OpenGL writes no depth either, which is why the depth of the still
// surfaces is still owed after this.
void Renderer::DrawStillQuad(GLuint color) {
    UseStill(color);
    glBindVertexArray(_quadArray);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    CountDraw(2);
    glBindVertexArray(0);
}

// Projects the eight corners and marks the cells under the rectangle that holds them all. If a
// corner lies behind the eye, the others give no usable rectangle, so the whole picture is marked.
void Renderer::AddDepthRect(const Bounds& box, const Matrix4x4& viewProjection) {
    float left = 1, bottom = 1, right = 0, top = 0;
    for (int i = 0; i < 8; ++i) {
        Vector3 corner{i & 1 ? box.max().x : box.min().x, i & 2 ? box.max().y : box.min().y,
                       i & 4 ? box.max().z : box.min().z};
        float u = 0, v = 0;
        if (!Project(corner, viewProjection, u, v)) {
            AddDepthEverywhere();
            return;
        }
        left = std::min(left, u), right = std::max(right, u);
        bottom = std::min(bottom, v), top = std::max(top, v);
    }
    // Out to whole pixels and one more, so that every sample of a pixel the box touches is in.
    auto width = static_cast<float>(_stillPicture.width), height = static_cast<float>(_stillPicture.height);
    // With a width of 1000, left = 0.25 and right = 0.5 become 249 and 501. The clamping is needed
    // because MarkDepth does not check its range.
    MarkDepth(static_cast<int>(std::max(std::floor(left * width) - 1, 0.0f)),
              static_cast<int>(std::max(std::floor(bottom * height) - 1, 0.0f)),
              static_cast<int>(std::min(std::ceil(right * width) + 1, width)),
              static_cast<int>(std::min(std::ceil(top * height) + 1, height)));
}

void Renderer::AddDepthEverywhere() {
    MarkDepth(0, 0, _stillPicture.width, _stillPicture.height);
}

// Right and top are exclusive: with cells of 16 pixels, 0 to 16 marks column 0 alone, as (16 - 1)
// / 16 is 0. The coordinates must lie within the picture, or the loop would write outside
// _depthCells. Taking the maximum leaves a cell in a higher state as it is.
void Renderer::MarkDepth(int left, int bottom, int right, int top) {
    if (left >= right || bottom >= top) return;
    for (int row = bottom / kDepthCell; row <= (top - 1) / kDepthCell; ++row) {
        auto* cells = &_depthCells[static_cast<std::size_t>(row * _depthColumns)];
        for (int column = left / kDepthCell; column <= (right - 1) / kDepthCell; ++column)
            cells[column] = std::max(cells[column], kDepthWanted);
    }
}

// Moves each cell found from state to next while it collects the rectangles, so a second call with
// the same state finds just what was marked since. Cells 2, 3 and 4 of a row become one rectangle
// from 2 to 5, cut off at the picture's edge.
void Renderer::CellRects(std::uint8_t state, std::uint8_t next) {
    // A rectangle for each run of such cells along a row.
    _depthRects.clear();
    auto width = static_cast<float>(_stillPicture.width), height = static_cast<float>(_stillPicture.height);
    for (int row = 0; row < _depthRows; ++row) {
        auto* cells = &_depthCells[static_cast<std::size_t>(row * _depthColumns)];
        for (int column = 0; column < _depthColumns; ++column) {
            if (cells[column] != state) continue;
            int end = column;
            while (end < _depthColumns && cells[end] == state) cells[end++] = next;
            AddRect(_depthRects, static_cast<float>(column * kDepthCell) / width,
                    static_cast<float>(row * kDepthCell) / height,
                    std::min(static_cast<float>(end * kDepthCell), width) / width,
                    std::min(static_cast<float>((row + 1) * kDepthCell), height) / height);
            // The loop's own step then skips the cell at end, which is known not to be in the
            // state or lies past the row.
            column = end;
        }
    }
}

// The depth test has to be on, since OpenGL writes no depth without it; GL_ALWAYS lets every
// fragment through. Colour writing stays off afterwards, so the caller must turn it on again.
void Renderer::WriteDepthOnly() {
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    glDepthMask(GL_TRUE);
}

// Works on the rectangles left in _depthRects by the last CellRects. A depth range with both ends
// equal gives every fragment the same depth, whatever the shader puts out; the full range is set
// again right after.
void Renderer::MaskCells(float depth) {
    WriteDepthOnly();
    glDepthRangef(depth, depth);
    _still.Use();
    DrawRects(_depthRects);
    glDepthRangef(0, 1);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

// Fills the wanted cells and marks them as back. No cell is filled twice, which would wipe what
// was drawn there in between, so calls must come before the drawing that needs the cells.
// Afterwards the depth test is on with GL_LEQUAL, unless there was nothing to do.
void Renderer::RestoreDepth() {
    if (!_depthOwed) return;
    CellRects(kDepthWanted, kDepthBack);
    if (_depthRects.empty()) return;
    // Colour goes first because UseStill turns the depth test off; WriteDepthOnly then sets up the
    // state for the second round over the same rectangles.
    if (_colorOwed) {
        UseStill(_stillPicture.color);
        DrawRects(_depthRects);
    }
    WriteDepthOnly();
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, _stillPicture.depth);
    glActiveTexture(GL_TEXTURE0);
    _stillDepth.Use();
    glUniform1i(_stillDepth.Uniform("uDepth"), 1);
    DrawRects(_depthRects);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthFunc(GL_LEQUAL);
}

// Needs a sun, which shadow.on guarantees, and the textures from BindStillTextures.
void Renderer::DrawMovingShadows(const Matrix4x4& viewProjection, const Shadow& shadow) {
    // On flat ground a shadow takes the sun's share of the light away, as the lit surfaces do it.
    Light* sun = Light::sun();
    float facing = std::max(-sun->direction().y, 0.0f);
    Color light = sun->color * sun->intensity, ambient = RenderSettings::ambientLight();
    float shaded[3];
    for (int i = 0; i < 3; ++i) {
        // With ambient 0.3, light 1, facing 0.7 and strength 0.5, full is 1.0 and dim 0.65, so a
        // shaded pixel keeps 0.65 of its colour. Each channel has its own share, so shadows take
        // on the ambient tint. A channel with no light at all keeps 1 and avoids a division by
        // zero.
        float full = (&ambient.r)[i] + (&light.r)[i] * facing;
        float dim = (&ambient.r)[i] + (&light.r)[i] * facing * (1.0f - shadow.strength);
        shaded[i] = full > 0 ? dim / full : 1.0f;
    }
    _stillShadows.Use();
    glUniform1i(_stillShadows.Uniform("uColor"), 0);
    glUniform1i(_stillShadows.Uniform("uDepth"), 1);
    glUniform1i(_stillShadows.Uniform("uShadowMap"), 2);
    glUniform2f(_stillShadows.Uniform("uSize"), static_cast<float>(_stillPicture.width),
                static_cast<float>(_stillPicture.height));
    // The inverse leads from a pixel and its stored depth back to the world point, which the
    // light's matrix then takes into the shadow map.
    glUniformMatrix4fv(_stillShadows.Uniform("uClipToWorld"), 1, GL_FALSE, viewProjection.inverse().data());
    glUniformMatrix4fv(_stillShadows.Uniform("uLightViewProjection"), 1, GL_FALSE,
                       shadow.viewProjection.data());
    // The bias runs from 0.0015 with the sun overhead to 0.0055 at the horizon, as slanting light
    // makes a surface's depth vary more within one shadow texel.
    glUniform1f(_stillShadows.Uniform("uBias"), 0.0015f + 0.004f * (1.0f - facing));
    glUniform3f(_stillShadows.Uniform("uShaded"), shaded[0], shaded[1], shaded[2]);
    DrawRects(_shadowRects);
}

// The caller must have its program in use. A rectangle of 12 floats is 6 corners and counts as 2
// triangles.
void Renderer::DrawRects(const std::vector<float>& rects) {
    glBindVertexArray(_rectArray);
    glBindBuffer(GL_ARRAY_BUFFER, _rectBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(rects.size() * sizeof(float)), rects.data(),
                 GL_STREAM_DRAW);
    auto corners = static_cast<GLsizei>(rects.size() / 2);
    glDrawArrays(GL_TRIANGLES, 0, corners);
    CountDraw(corners / 3);
    glBindVertexArray(0);
}

// Fills _shadowRects with the parts of the picture that moving casters may shade, and returns
// false when there are none. Rectangles may be too large but should not miss a shadow, so doubtful
// cases end in one rectangle over everything.
bool Renderer::MovingShadowRects(const Camera& camera, const Matrix4x4& viewProjection) {
    _shadowRects.clear();
    Vector3 sun = Light::sun()->direction();
    // A sun this low throws shadows across the whole picture.
    bool everywhere = sun.y > -0.05f;
    // A shadow on a still surface lands between their lowest and highest points, along the sun from the
    // caster: the caster's box moved along the sun to those two heights holds it.
    float low = _stillPicture.low, high = _stillPicture.high;
    // A pixel or two more on each side for the map's soft edge.
    float marginX = 3.0f / static_cast<float>(_stillPicture.width);
    float marginY = 3.0f / static_cast<float>(_stillPicture.height);
    for (MeshRenderer* renderer : graphics().renderers.items()) {
        if (everywhere) break;
        // The casters skipped are those that ShadowPass leaves out for Casters::Moving; the two
        // filters have to stay in step, or a shadow in the map would get no rectangle.
        if (!renderer->castShadows || IsStill(*renderer) || !renderer->mesh) continue;
        if ((renderer->sharedMaterial && renderer->sharedMaterial->transparent) ||
            !camera.cullingMask.Contains(renderer->object().layer()))
            continue;
        Bounds box = renderer->bounds();
        float left = 1, bottom = 1, right = 0, top = 0;
        bool behind = false;
        for (int i = 0; i < 8 && !behind; ++i) {
            Vector3 corner{i & 1 ? box.max().x : box.min().x, i & 2 ? box.max().y : box.min().y,
                           i & 4 ? box.max().z : box.min().z};
            for (float level : {low, high}) {
                // A corner at height 5 with a level of 1 and a sun of (0.6, -0.8, 0) travels 4 /
                // 0.8 = 5 along the sun and lands 3 further along x. Corners at or below the level
                // stay where they are. The check for a low sun keeps the divisor at 0.05 or more.
                Vector3 p = corner.y > level ? corner + sun * ((corner.y - level) / -sun.y) : corner;
                float u = 0, v = 0;
                if (!Project(p, viewProjection, u, v)) {
                    behind = true;
                    break;
                }
                left = std::min(left, u - marginX);
                right = std::max(right, u + marginX);
                bottom = std::min(bottom, v - marginY);
                top = std::max(top, v + marginY);
            }
        }
        if (behind) {
            everywhere = true;
            break;
        }
        // Cutting to the picture turns a rectangle that lies wholly outside into an empty one,
        // which is dropped.
        left = std::max(left, 0.0f), bottom = std::max(bottom, 0.0f);
        right = std::min(right, 1.0f), top = std::min(top, 1.0f);
        if (left >= right || bottom >= top) continue;
        AddRect(_shadowRects, left, bottom, right, top);
    }
    // One rectangle replaces those already collected, so that no pixel is shaded twice over.
    if (everywhere) {
        _shadowRects.clear();
        AddRect(_shadowRects, 0, 0, 1, 1);
    }
    return !_shadowRects.empty();
}

}  // namespace engine::detail
