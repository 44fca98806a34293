// The still renderers' kept picture: what it depends on, copying it out of the screen and drawing it back.

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "engine/base/log.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/detail/registry.h"
#include "engine/graphics/detail/renderer.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine::detail {

namespace {

/// Appends the bytes of a value, in whole words.
template <class T>
void Put(std::vector<std::uint32_t>& key, const T& value) {
    static_assert(std::is_trivially_copyable_v<T> && sizeof(T) % sizeof(std::uint32_t) == 0);
    std::size_t at = key.size();
    key.resize(at + sizeof(T) / sizeof(std::uint32_t));
    std::memcpy(key.data() + at, &value, sizeof(T));
}

void Put(std::vector<std::uint32_t>& key, bool value) {
    key.push_back(value ? 1 : 0);
}

void Put(std::vector<std::uint32_t>& key, const Matrix4x4& matrix) {
    for (int i = 0; i < 16; ++i) Put(key, matrix.data()[i]);
}

}  // namespace

bool Renderer::IsStill(const MeshRenderer& renderer) {
    return renderer.still && renderer.mesh &&
           !(renderer.sharedMaterial && renderer.sharedMaterial->transparent);
}

void Renderer::StillPicture::Release() {
    if (GpuAlive()) {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &color);
        glDeleteTextures(1, &depth);
    }
    framebuffer = color = depth = 0;
    width = height = 0;
    shown = false;
}

Renderer::Still Renderer::PlanStill(const Camera& camera, const GpuTarget& target, int x, int y, int w, int h,
                                    const Matrix4x4& viewProjection) {
    bool wholeScreen = &target == &_screen && camera.clearFlags == CameraClearFlags::SolidColor && x == 0 &&
                       y == 0 && w == target.width && h == target.height;
    if (!wholeScreen || _stillPicture.failed || !StillKey(camera, viewProjection, _stillKey))
        return Still::None;
    Still plan = _stillPicture.shown && _stillKey == _stillPicture.key ? Still::Kept
                 : _stillKey == _stillKeyBefore                        ? Still::Keep
                                                                       : Still::None;
    _stillKeyBefore.swap(_stillKey);
    return plan;
}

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
        Put(key, renderer->mesh->revision());
        Put(key, renderer->castShadows);
        Put(key, renderer->receiveShadows);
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

bool Renderer::KeepStill(GpuTarget& target) {
    StillPicture& picture = _stillPicture;
    if (picture.width != target.width || picture.height != target.height) {
        picture.Release();
        picture.width = target.width;
        picture.height = target.height;
        // A multisampled read must land in the same formats: the window's colour may have no alpha.
        GLenum format = !target.window || _windowAlpha ? GL_RGBA8 : GL_RGB8;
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
    // Errors left by earlier calls are not this copy's.
    while (glGetError() != GL_NO_ERROR) {
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, picture.framebuffer);
    bool complete = glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, target.framebuffer);
        glBlitFramebuffer(0, 0, target.width, target.height, 0, 0, target.width, target.height,
                          GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    }
    picture.shown = complete && glGetError() == GL_NO_ERROR;
    if (picture.shown) picture.key = _stillKeyBefore;
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    if (!picture.shown) {
        Log::Warning("the driver cannot copy the screen's depth; still surfaces are drawn every frame");
        picture.failed = true;
        picture.Release();
    }
    return picture.shown;
}

void Renderer::DrawStill(const Matrix4x4& viewProjection, const Shadow& shadow) {
    // On flat ground a shadow takes the sun's share of the light away, as the lit surfaces do it.
    Light* sun = Light::sun();
    float facing = sun ? std::max(-sun->direction().y, 0.0f) : 0.0f;
    Color light = sun ? sun->color * sun->intensity : Color::black();
    Color ambient = RenderSettings::ambientLight();
    float shaded[3];
    for (int i = 0; i < 3; ++i) {
        float full = (&ambient.r)[i] + (&light.r)[i] * facing;
        float dim = (&ambient.r)[i] + (&light.r)[i] * facing * (1.0f - shadow.strength);
        shaded[i] = full > 0 ? dim / full : 1.0f;
    }

    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    glDepthMask(GL_TRUE);
    _still.Use();
    glUniform2f(_still.Uniform("uSize"), static_cast<float>(_stillPicture.width),
                static_cast<float>(_stillPicture.height));
    glUniformMatrix4fv(_still.Uniform("uClipToWorld"), 1, GL_FALSE, viewProjection.inverse().data());
    glUniformMatrix4fv(_still.Uniform("uLightViewProjection"), 1, GL_FALSE, shadow.viewProjection.data());
    glUniform1f(_still.Uniform("uShadowsOn"), shadow.on ? 1.0f : 0.0f);
    glUniform1f(_still.Uniform("uBias"), 0.0015f + 0.004f * (1.0f - facing));
    glUniform3f(_still.Uniform("uShaded"), shaded[0], shaded[1], shaded[2]);
    glUniform1i(_still.Uniform("uColor"), 0);
    glUniform1i(_still.Uniform("uDepth"), 1);
    glUniform1i(_still.Uniform("uShadowMap"), 2);
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, _shadowMap);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, _stillPicture.depth);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _stillPicture.color);
    glBindVertexArray(_quadArray);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    CountDraw(2);
    glBindVertexArray(0);
    glDepthFunc(GL_LEQUAL);
}

}  // namespace engine::detail
