// The renderer's set-up, targets, uploads, the interface overlay and showing the frame.

#include "engine/graphics/detail/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <utility>

#include "engine/base/log.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/overlay.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/texture.h"

namespace engine::detail {

namespace {

/// Live renderers; GL names are freed only while one is.
int g_renderers = 0;

constexpr int kSamples = 4;
constexpr int kDotSize = 64;
constexpr const char* kAtlasOnly = "#define ATLAS_ONLY\n";

/// The attributes of an AtlasUv at `offset` in the bound vertex buffer: coordinates and layer at 1, the
/// clamp rectangle at 3.
void AtlasAttributes(GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offset + offsetof(AtlasUv, u)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offset + offsetof(AtlasUv, lowU)));
}

bool FlatUv(const Mesh& mesh) {
    auto uv = [&](std::uint32_t index) { return index < mesh.uv.size() ? mesh.uv[index] : Vector2(); };
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        Vector2 a = uv(mesh.triangles[i]);
        if (uv(mesh.triangles[i + 1]) != a || uv(mesh.triangles[i + 2]) != a) return false;
    }
    return true;
}

/// A driver may hold a released multisampled target's buffers past their deletion: the software one kept
/// the last snapshot's 8 MB for good, until the next snapshot took their place. A few clears that change
/// between two targets of one pixel with as many samples take that place instead.
void PassReleasedTargetBy(int samples) {
    constexpr int kPasses = 4;
    GLint drawn = 0, read = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawn);
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
    GLuint buffers[2] = {0, 0}, framebuffers[2] = {0, 0};
    glGenRenderbuffers(2, buffers);
    glGenFramebuffers(2, framebuffers);
    for (int i = 0; i < 2; ++i) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffers[i]);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, 1, 1);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffers[i]);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffers[i]);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    for (int pass = 0; pass < kPasses; ++pass) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffers[pass % 2]);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(2, framebuffers);
    glDeleteRenderbuffers(2, buffers);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawn));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read));
}

}  // namespace

bool GpuAlive() {
    return g_renderers > 0;
}

void ReleaseTexture(unsigned name) {
    if (g_renderers > 0 && name != 0) glDeleteTextures(1, &name);
}

GpuMesh::~GpuMesh() {
    if (g_renderers == 0) return;
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

void GpuTarget::Release() {
    if (g_renderers > 0) {  // name 0 is passed over
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteFramebuffers(1, &resolveFramebuffer);
        glDeleteRenderbuffers(1, &colorBuffer);
        glDeleteRenderbuffers(1, &depthBuffer);
        glDeleteTextures(1, &resolveTexture);
        if (colorBuffer != 0 && samples > 1) PassReleasedTargetBy(samples);
    }
    width = height = samples = 0;
    window = false;
    framebuffer = colorBuffer = depthBuffer = resolveFramebuffer = resolveTexture = 0;
}

void GpuTarget::ReleaseResolve() {
    if (g_renderers > 0) {
        glDeleteFramebuffers(1, &resolveFramebuffer);
        glDeleteTextures(1, &resolveTexture);
    }
    resolveFramebuffer = resolveTexture = 0;
}

std::unique_ptr<Renderer> Renderer::Create(const std::string& shaderFolder, std::string& error) {
    std::unique_ptr<Renderer> renderer(new Renderer());
    if (!renderer->Init(shaderFolder, error)) return nullptr;
    return renderer;
}

Renderer::~Renderer() {
    _screen.Release();
    _stillPicture.Release();
    _overlaid.Release();
    GLuint buffers[] = {_instanceBuffer, _spriteBuffer, _overlayBuffer,
                        _overlayIndices, _quadBuffer,   _rectBuffer};
    glDeleteBuffers(6, buffers);
    GLuint arrays[] = {_spriteArray, _overlayArray, _quadArray, _rectArray};
    glDeleteVertexArrays(4, arrays);
    GLuint textures[] = {_white, _shadowMap};
    glDeleteTextures(2, textures);
    glDeleteFramebuffers(1, &_shadowFramebuffer);
    _atlas.Release();
    if (_counted) --g_renderers;
}

bool Renderer::Init(const std::string& shaderFolder, std::string& error) {
    if (!_lit.Load(shaderFolder, "lit", error, "#define TEXTURED\n") ||
        !_litFlat.Load(shaderFolder, "lit", error) || !_shadow.Load(shaderFolder, "shadow", error) ||
        !_sprite.Load(shaderFolder, "sprite", error) || !_overlay.Defer(shaderFolder, "overlay", error) ||
        !_overlayAtlas.Load(shaderFolder, "overlay", error, kAtlasOnly) ||
        !_grayscale.Defer(shaderFolder, "grayscale", error) || !_still.Load(shaderFolder, "still", error) ||
        !_stillDepth.Load(shaderFolder, "still", error, "#define DEPTH\n") ||
        !_stillShadows.Load(shaderFolder, "still", error, "#define SHADOWS\n")) {
        return false;
    }
    // Every shader is compiled: the compiler's own tables (several megabytes in a software driver) can go.
    glReleaseShaderCompiler();
    ++g_renderers;
    _counted = true;
    glGenBuffers(1, &_instanceBuffer);

    glGenVertexArrays(1, &_spriteArray);
    glGenBuffers(1, &_spriteBuffer);
    glBindVertexArray(_spriteArray);
    glBindBuffer(GL_ARRAY_BUFFER, _spriteBuffer);
    auto stride = static_cast<GLsizei>(sizeof(SpriteVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(SpriteVertex, x)));
    AtlasAttributes(stride, offsetof(SpriteVertex, uv));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(SpriteVertex, color)));

    glGenVertexArrays(1, &_overlayArray);
    glGenBuffers(1, &_overlayBuffer);
    glGenBuffers(1, &_overlayIndices);
    glBindVertexArray(_overlayArray);
    glBindBuffer(GL_ARRAY_BUFFER, _overlayBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _overlayIndices);
    stride = static_cast<GLsizei>(sizeof(OverlayDrawVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(OverlayDrawVertex, x)));
    AtlasAttributes(stride, offsetof(OverlayDrawVertex, uv));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(OverlayDrawVertex, color)));

    glGenVertexArrays(1, &_quadArray);
    glGenBuffers(1, &_quadBuffer);
    glBindVertexArray(_quadArray);
    glBindBuffer(GL_ARRAY_BUFFER, _quadBuffer);
    const float corners[] = {0, 0, 1, 0, 0, 1, 1, 1};
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glGenVertexArrays(1, &_rectArray);
    glGenBuffers(1, &_rectBuffer);
    glBindVertexArray(_rectArray);
    glBindBuffer(GL_ARRAY_BUFFER, _rectBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindVertexArray(0);

    const Color32 white(255, 255, 255, 255);
    _white = MakeTexture(1, 1, &white, false);
    _whitePixels = std::make_unique<Texture2D>(1, 1);
    _whitePixels->SetPixel(0, 0, white);
    // A soft round dot: the default look of a particle.
    _dotPixels = std::make_unique<Texture2D>(kDotSize, kDotSize);
    for (int y = 0; y < kDotSize; ++y) {
        for (int x = 0; x < kDotSize; ++x) {
            float dx = (static_cast<float>(x) + 0.5f) / kDotSize * 2 - 1;
            float dy = (static_cast<float>(y) + 0.5f) / kDotSize * 2 - 1;
            float r = std::sqrt(dx * dx + dy * dy);
            float a = std::clamp((1.0f - r) / 0.35f, 0.0f, 1.0f);
            _dotPixels->SetPixel(x, y, Color32(255, 255, 255, static_cast<std::uint8_t>(a * a * 255)));
        }
    }

    glGenTextures(1, &_shadowMap);
    glBindTexture(GL_TEXTURE_2D, _shadowMap);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowWidth, kShadowHeight, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &_shadowFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _shadowMap, 0);
    GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        error = "The drawing context cannot make a shadow map.";
        return false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glFrontFace(GL_CW);  // clockwise triangles face the viewer in this left-handed space

    // Whether the window's own framebuffer can take the frame: multisampled, with depth.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GLint samples = 0, depth = 0, alpha = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    glGetIntegerv(GL_DEPTH_BITS, &depth);
    glGetIntegerv(GL_ALPHA_BITS, &alpha);
    _windowSamples = depth > 0 ? samples : 0;
    _windowAlpha = alpha > 0;
    return true;
}

GLuint Renderer::MakeTexture(int width, int height, const void* rgba, bool smooth) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

GLuint Renderer::TextureName(const Texture2D* texture) {
    if (texture == nullptr) return _white;
    // The GPU copy is a cache of the pixels, so a const texture may still be uploaded.
    auto& t = const_cast<Texture2D&>(*texture);
    if (t.gpuHandle() != 0 && !t.dirty()) return t.gpuHandle();
    const std::vector<Color32>& pixels = texture->pixels();
    if (static_cast<int>(pixels.size()) != t.width() * t.height() || t.width() <= 0) return _white;
    if (t.gpuHandle() == 0) {
        t.gpuHandle() = MakeTexture(t.width(), t.height(), pixels.data(), t.smooth);
    } else {
        glBindTexture(GL_TEXTURE_2D, t.gpuHandle());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width(), t.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.data());
        GLint filter = t.smooth ? GL_LINEAR : GL_NEAREST;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    }
    GLint wrap = t.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    t.dirty(false);
    // A texture drawn from both (a glyph page under 3D text and the interface) needed its pixels only for
    // this upload: where they may go, they go back to the atlas's copy.
    if (_atlas.Holds(t)) t.CopiedToAtlas();
    return t.gpuHandle();
}

GpuMesh* Renderer::Upload(Mesh& mesh) {
    if (mesh.gpu() == nullptr) {
        auto gpu = std::make_unique<GpuMesh>();
        glGenVertexArrays(1, &gpu->vertexArray);
        glGenBuffers(1, &gpu->vertexBuffer);
        glGenBuffers(1, &gpu->indexBuffer);
        mesh.gpu(std::move(gpu));
    }
    GpuMesh* gpu = mesh.gpu();
    if (gpu->revision == mesh.revision()) return gpu;
    if (mesh.vertices.empty() && mesh.remake) mesh.remake(mesh);
    gpu->revision = mesh.revision();

    struct Vertex {
        float position[3];
        float normal[3];
        Color32 color;
        float uv[2];
    };
    std::vector<Vertex> vertices(mesh.vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        Vector3 p = mesh.vertices[i];
        Vector3 n = i < mesh.normals.size() ? mesh.normals[i] : Vector3::up();
        Vector2 uv = i < mesh.uv.size() ? mesh.uv[i] : Vector2();
        vertices[i] = {{p.x, p.y, p.z},
                       {n.x, n.y, n.z},
                       i < mesh.colors.size() ? mesh.colors[i] : Color32(255, 255, 255, 255),
                       {uv.x, uv.y}};
    }
    bool valid = std::all_of(mesh.triangles.begin(), mesh.triangles.end(),
                             [&](std::uint32_t index) { return index < vertices.size(); });
    if (!valid) Log::Warning("mesh '{}' has indices past its vertices; it is not drawn", mesh.name);
    gpu->indexCount = valid ? static_cast<int>(mesh.triangles.size() / 3 * 3) : 0;
    gpu->flatUv = valid && FlatUv(mesh);

    glBindVertexArray(gpu->vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gpu->vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu->indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.triangles.size() * sizeof(std::uint32_t)),
                 mesh.triangles.data(), GL_STATIC_DRAW);
    auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glBindVertexArray(0);
    if (!mesh.keepArrays) mesh.ReleaseArrays();
    return gpu;
}

void Renderer::EnsureTarget(GpuTarget& target, int width, int height) {
    if (target.framebuffer != 0 && target.width == width && target.height == height) return;
    target.Release();
    target.width = width;
    target.height = height;
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    target.samples = std::min(kSamples, static_cast<int>(maxSamples));

    glGenRenderbuffers(1, &target.colorBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, target.colorBuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, target.samples, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &target.depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, target.depthBuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, target.samples, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target.colorBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depthBuffer);

    MakeResolve(target);

    // A new target starts black and clear, whatever the driver left in it.
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

bool Renderer::DrawsInWindow() const {
    return _windowSamples > 0 && _drawableWidth == Screen::width() && _drawableHeight == Screen::height();
}

void Renderer::EnsureScreen() {
    int width = Screen::width(), height = Screen::height();
    if (!DrawsInWindow()) {
        if (_screen.window) _screen.Release();
        EnsureTarget(_screen, width, height);
        return;
    }
    if (_screen.window && _screen.width == width && _screen.height == height) return;
    _screen.Release();
    _screen.window = true;
    _screen.width = width;
    _screen.height = height;
    _screen.samples = _windowSamples;
}

void Renderer::MakeResolve(GpuTarget& target) {
    // A multisampled read must land in the same format, and the window's may have no alpha.
    GLenum format = !target.window || _windowAlpha ? GL_RGBA8 : GL_RGB8;
    glGenTextures(1, &target.resolveTexture);
    glBindTexture(GL_TEXTURE_2D, target.resolveTexture);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, target.width, target.height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &target.resolveFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.resolveFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.resolveTexture, 0);
}

GpuTarget& Renderer::Target(RenderTexture* texture) {
    if (texture == nullptr) {
        if (_screen.width == 0) EnsureScreen();
        return _screen;
    }
    if (texture->gpu() == nullptr) texture->gpu(std::make_unique<GpuTarget>());
    EnsureTarget(*texture->gpu(), texture->width(), texture->height());
    return *texture->gpu();
}

void Renderer::Resolve(GpuTarget& target) {
    if (target.resolveFramebuffer == 0) MakeResolve(target);
    if (&target == &_screen) _screenResolved = true;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.resolveFramebuffer);
    glBlitFramebuffer(0, 0, target.width, target.height, 0, 0, target.width, target.height,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer::CountDraw(int triangles) {
    ++_stats.drawCalls;
    _stats.triangles += triangles;
}

void Renderer::BeginFrame(int drawableWidth, int drawableHeight) {
    _stats = {};
    _drawableWidth = drawableWidth;
    _drawableHeight = drawableHeight;
    EnsureScreen();
    // A frame drawn in the window needs its copy only for an effect or a read; one that went a whole frame
    // unread (the greyscale theme left, a picture taken) is let go, and made again at the next read.
    if (_screen.window && !_screenResolved) _screen.ReleaseResolve();
    _atlas.Trim();
    _screenResolved = false;
    _screenCleared = false;
    _screenDepthPartial = false;
    _overlayMatch = _overlaidPlan = Overlaid::None;
    _overlayPrepared = false;
}

void Renderer::PlanOverlay(const OverlayList& overlay, bool alone) {
    _overlayMatch = Overlaid::None;
    _overlayPatches.clear();
    // Steady: laid out as in the frame before, its quads perhaps moved or recoloured.
    bool steady = OverlayKey(overlay, _overlayKey) && SameLayout(_overlayKey, _overlayKeyBefore);
    _overlayKeyBefore.swap(_overlayKey);
    if (!alone || !steady || _stillPicture.key.empty() || _stillPicture.failed) return;
    // Prepared now, the overlay places nothing new in the atlas: it placed all of it the frame before.
    _overlayPrepared = PrepareOverlay(overlay);
    if (!_overlayPrepared) return;
    _overlayShown = &overlay;
    _overlayMatch = PatchOverlaid(overlay) ? Overlaid::Kept : Overlaid::Keep;
}

bool Renderer::SameLayout(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    if (a.empty() || a.size() != b.size() || a[0] != b[0]) return false;
    std::size_t vertices = 1 + std::size_t{a[0]} * kVertexWords;
    return std::equal(a.begin() + static_cast<std::ptrdiff_t>(vertices), a.end(),
                      b.begin() + static_cast<std::ptrdiff_t>(vertices));
}

bool Renderer::PatchOverlaid(const OverlayList& overlay) {
    const std::vector<std::uint32_t>& now = _overlayKeyBefore;
    const std::vector<std::uint32_t>& then = _overlaid.overlayKey;
    if (!SameLayout(now, then) || _overlaid.vertices.size() != _overlayVertices.size()) return false;
    auto changed = [&](std::uint32_t vertex) {
        std::size_t at = 1 + std::size_t{vertex} * kVertexWords;
        return !std::equal(now.begin() + static_cast<std::ptrdiff_t>(at),
                           now.begin() + static_cast<std::ptrdiff_t>(at + kVertexWords),
                           then.begin() + static_cast<std::ptrdiff_t>(at)) ||
               std::memcmp(&_overlaid.vertices[vertex], &_overlayVertices[vertex],
                           sizeof(OverlayDrawVertex)) != 0;
    };
    // Where a triangle with a changed corner lay in the picture and lies now, in whole pixels and one more.
    auto patch = [&](const std::vector<std::uint32_t>& key, const std::uint32_t* corners) {
        float left = 1e30f, bottom = 1e30f, right = -1e30f, top = -1e30f;
        for (int i = 0; i < 3; ++i) {
            float x = 0, y = 0;
            std::memcpy(&x, &key[1 + std::size_t{corners[i]} * kVertexWords], sizeof(float));
            std::memcpy(&y, &key[2 + std::size_t{corners[i]} * kVertexWords], sizeof(float));
            left = std::min(left, x), right = std::max(right, x), bottom = std::min(bottom, y),
            top = std::max(top, y);
        }
        auto width = static_cast<float>(_screen.width), height = static_cast<float>(_screen.height);
        _overlayPatches.push_back(static_cast<int>(std::clamp(std::floor(left) - 1, 0.0f, width)));
        _overlayPatches.push_back(static_cast<int>(std::clamp(std::floor(bottom) - 1, 0.0f, height)));
        _overlayPatches.push_back(static_cast<int>(std::clamp(std::ceil(right) + 1, 0.0f, width)));
        _overlayPatches.push_back(static_cast<int>(std::clamp(std::ceil(top) + 1, 0.0f, height)));
    };
    for (std::size_t i = 0; i + 2 < overlay.indices.size(); i += 3) {
        const std::uint32_t* corners = &overlay.indices[i];
        if (!changed(corners[0]) && !changed(corners[1]) && !changed(corners[2])) continue;
        // Many changes: a picture taken again costs less than putting them all right.
        if (_overlayPatches.size() >= kOverlayPatches * 8) return false;
        patch(then, corners);
        patch(now, corners);
    }
    return true;
}

void Renderer::ClearScreen(bool byCamera) {
    if (_screenCleared) return;
    _screenCleared = true;
    if (byCamera) return;
    glBindFramebuffer(GL_FRAMEBUFFER, _screen.framebuffer);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, _screen.width, _screen.height);
    glClearColor(0, 0, 0, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

bool Renderer::ReadPixels(RenderTexture* source, int x, int y, int width, int height,
                          std::vector<Color32>& out) {
    GpuTarget& target = Target(source);
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > target.width ||
        y + height > target.height) {
        return false;
    }
    if (source == nullptr) ClearScreen();
    Resolve(target);
    out.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.resolveFramebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return true;
}

Rect Renderer::Letterbox(int drawableWidth, int drawableHeight) const {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    float scale = std::min(static_cast<float>(drawableWidth) / w, static_cast<float>(drawableHeight) / h);
    float shownW = std::round(w * scale), shownH = std::round(h * scale);
    return {std::floor((static_cast<float>(drawableWidth) - shownW) * 0.5f),
            std::floor((static_cast<float>(drawableHeight) - shownH) * 0.5f), shownW, shownH};
}

void Renderer::PresentTo(int drawableWidth, int drawableHeight) {
    GpuTarget& screen = Target(nullptr);
    ClearScreen();
    if (screen.window && drawableWidth == screen.width && drawableHeight == screen.height) return;
    Resolve(screen);
    Rect box = Letterbox(drawableWidth, drawableHeight);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, drawableWidth, drawableHeight);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (_windowSamples == 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, screen.resolveFramebuffer);
        glBlitFramebuffer(0, 0, screen.width, screen.height, static_cast<GLint>(box.x),
                          static_cast<GLint>(box.y), static_cast<GLint>(box.xMax()),
                          static_cast<GLint>(box.yMax()), GL_COLOR_BUFFER_BIT, GL_LINEAR);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return;
    }
    // A multisampled window takes no blit of another size, so the frame goes in as one textured quad.
    if (!_overlay.Ready()) return;
    const Color32 white(255, 255, 255, 255);
    auto corner = [&](float x, float y, float u, float v) {
        OverlayDrawVertex vertex{box.x + x * box.width, box.y + y * box.height, {}, white};
        vertex.uv.u = u;
        vertex.uv.v = v;
        return vertex;
    };
    const OverlayDrawVertex corners[] = {corner(0, 0, 0, 0), corner(1, 0, 1, 0), corner(0, 1, 0, 1),
                                         corner(1, 1, 1, 1)};
    const std::uint32_t order[] = {0, 1, 2, 2, 1, 3};
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    UseAtlas(_overlay);
    glUniform2f(_overlay.Uniform("uScreenSize"), static_cast<float>(drawableWidth),
                static_cast<float>(drawableHeight));
    BindOwn(screen.resolveTexture);
    glBindVertexArray(_overlayArray);
    glBindBuffer(GL_ARRAY_BUFFER, _overlayBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(order), order, GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    glEnable(GL_DEPTH_TEST);
}

Renderer::Source Renderer::SourceOf(const Texture2D* texture) {
    const Texture2D& pixels = texture != nullptr ? *texture : *_whitePixels;
    Source source{_atlas.Place(pixels), 0};
    if (!source.place.inAtlas()) source.own = TextureName(texture != nullptr ? texture : _whitePixels.get());
    return source;
}

void Renderer::UseAtlas(Program& program) {
    program.Use();
    glUniform1i(program.Uniform("uAtlas"), 0);
    glUniform1i(program.Uniform("uTexture"), 1);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D_ARRAY, _atlas.name());
}

void Renderer::UseFor(GLuint texture, const Program& atlasOnly, const Program& both) {
    (texture == 0 ? atlasOnly : both).Use();
    BindOwn(texture);
}

void Renderer::BindOwn(GLuint texture) {
    if (texture == 0) return;
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, texture);
    glActiveTexture(GL_TEXTURE0);
}

bool Renderer::PrepareOverlay(const OverlayList& overlay) {
    _overlayRuns.clear();
    _overlayVertices.resize(overlay.vertices.size());
    for (const OverlayCommand& command : overlay.commands) {
        std::uint32_t first = command.firstIndex, end = first + command.indexCount;
        if (command.indexCount == 0 || end > overlay.indices.size()) continue;
        bool visible = false, inRange = true;
        for (std::uint32_t i = first; i < end; ++i) {
            std::uint32_t index = overlay.indices[i];
            if (index >= overlay.vertices.size()) {
                inRange = false;
                break;
            }
            const OverlayVertex& vertex = overlay.vertices[index];
            visible = visible || vertex.color.a != 0;
        }
        if (!inRange || !visible) continue;

        Source source = SourceOf(command.texture);
        float left = 1e30f, bottom = 1e30f, right = -1e30f, top = -1e30f;
        for (std::uint32_t i = first; i < end; ++i) {
            std::uint32_t index = overlay.indices[i];
            const OverlayVertex& vertex = overlay.vertices[index];
            _overlayVertices[index] = {vertex.position.x, vertex.position.y, source.place.At(vertex.uv),
                                       vertex.color};
            left = std::min(left, vertex.position.x), right = std::max(right, vertex.position.x);
            bottom = std::min(bottom, vertex.position.y), top = std::max(top, vertex.position.y);
        }

        // Commands follow one another in the index list, so a run that takes this one grows over it.
        if (!_overlayRuns.empty()) {
            OverlayRun& last = _overlayRuns.back();
            bool sameClip = last.clipped == command.clipped && (!last.clipped || last.clip == command.clip);
            bool sameTexture = source.own == 0 || last.texture == 0 || last.texture == source.own;
            if (last.firstIndex + last.indexCount == first && sameClip && sameTexture) {
                last.indexCount += command.indexCount;
                if (source.own != 0) last.texture = source.own;
                last.left = std::min(last.left, left), last.bottom = std::min(last.bottom, bottom);
                last.right = std::max(last.right, right), last.top = std::max(last.top, top);
                continue;
            }
        }
        _overlayRuns.push_back(
            {source.own, command.clipped, command.clip, first, command.indexCount, left, bottom, right, top});
    }
    return !_overlayRuns.empty();
}

void Renderer::DrawOverlay(const OverlayList& overlay) {
    bool prepared = std::exchange(_overlayPrepared, false);
    Overlaid plan = std::exchange(_overlaidPlan, Overlaid::None);
    _overlayMatch = Overlaid::None;
    if (overlay.empty() || !(prepared || PrepareOverlay(overlay))) return;
    bool overlaid = plan == Overlaid::Kept;
    if (overlaid) {
        // Over the overlaid picture the overlay is drawn again only in the cells where the still picture
        // went back. Their samples, and those alone, are marked in the depth with the same rectangles that
        // put its colour back (a scissor's edge falls on other samples), the overlay is drawn on the marks,
        // and the marks are taken away.
        CellRects(kDepthBack, kDepthBack);
        if (_depthRects.empty()) return;
        glBindFramebuffer(GL_FRAMEBUFFER, _screen.framebuffer);
        glViewport(0, 0, _screen.width, _screen.height);
        MaskCells(0);
    }
    StartOverlay(overlay);
    if (!overlaid) {
        DrawOverlayRuns(nullptr);
        FinishOverlay();
        return;
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_EQUAL);
    glDepthMask(GL_FALSE);
    glDepthRangef(0, 0);
    // The marks keep the overlay to the cells; a scissor around each band of rows with cells in it spares
    // the rasteriser the rest of the screen. Bands a row apart or more do not overlap, even with the
    // half cell more around each that leaves the marks, not the scissor's edge, to decide every sample.
    FindOverlayBands();
    constexpr int kHalf = kDepthCell / 2;
    for (const Band& band : _overlayBands) {
        const int box[4] = {band.left * kDepthCell - kHalf, band.bottom * kDepthCell - kHalf,
                            band.right * kDepthCell + kHalf, band.top * kDepthCell + kHalf};
        DrawOverlayRuns(box);
    }
    glDepthRangef(0, 1);
    FinishOverlay();
    MaskCells(1);
    glDepthFunc(GL_LEQUAL);
}

void Renderer::FindOverlayBands() {
    _overlayBands.clear();
    for (int row = 0; row < _depthRows; ++row) {
        const auto* cells = &_depthCells[static_cast<std::size_t>(row * _depthColumns)];
        int left = _depthColumns, right = 0;
        for (int column = 0; column < _depthColumns; ++column) {
            if (cells[column] != kDepthBack) continue;
            left = std::min(left, column);
            right = column + 1;
        }
        if (left >= right) continue;
        if (!_overlayBands.empty() && _overlayBands.back().top == row) {
            Band& band = _overlayBands.back();
            band.top = row + 1, band.left = std::min(band.left, left),
            band.right = std::max(band.right, right);
        } else {
            _overlayBands.push_back({left, row, right, row + 1});
        }
    }
    // Each band costs a call for each run it holds: while there are too many, the two nearest are joined.
    while (_overlayBands.size() > kOverlayBands) {
        std::size_t nearest = 0;
        for (std::size_t i = 1; i + 1 < _overlayBands.size(); ++i) {
            if (_overlayBands[i + 1].bottom - _overlayBands[i].top <
                _overlayBands[nearest + 1].bottom - _overlayBands[nearest].top) {
                nearest = i;
            }
        }
        Band& low = _overlayBands[nearest];
        const Band& high = _overlayBands[nearest + 1];
        low = {std::min(low.left, high.left), low.bottom, std::max(low.right, high.right), high.top};
        _overlayBands.erase(_overlayBands.begin() + static_cast<std::ptrdiff_t>(nearest) + 1);
    }
}

void Renderer::StartOverlay(const OverlayList& overlay) {
    GpuTarget& screen = Target(nullptr);
    ClearScreen();
    glBindFramebuffer(GL_FRAMEBUFFER, screen.framebuffer);
    glViewport(0, 0, screen.width, screen.height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The program that also reads a texture of its own is linked when a run first draws from one.
    const bool own =
        std::ranges::any_of(_overlayRuns, [](const OverlayRun& run) { return run.texture != 0; });
    for (Program* program : {&_overlayAtlas, own && _overlay.Ready() ? &_overlay : nullptr}) {
        if (program == nullptr) continue;
        UseAtlas(*program);
        glUniform2f(program->Uniform("uScreenSize"), static_cast<float>(screen.width),
                    static_cast<float>(screen.height));
    }
    glBindVertexArray(_overlayArray);
    glBindBuffer(GL_ARRAY_BUFFER, _overlayBuffer);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(_overlayVertices.size() * sizeof(OverlayDrawVertex)),
                 _overlayVertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(overlay.indices.size() * sizeof(std::uint32_t)),
                 overlay.indices.data(), GL_STREAM_DRAW);
}

void Renderer::DrawOverlayRuns(const int* box) {
    for (const OverlayRun& run : _overlayRuns) {
        // Within the run's clip and the box (left, bottom, right, top in pixels), when there is one.
        int left = 0, bottom = 0, right = _screen.width, top = _screen.height;
        if (run.clipped) {
            left = static_cast<int>(std::floor(run.clip.x));
            bottom = static_cast<int>(std::floor(run.clip.y));
            right = left + static_cast<int>(std::ceil(std::max(0.0f, run.clip.width)));
            top = bottom + static_cast<int>(std::ceil(std::max(0.0f, run.clip.height)));
        }
        if (box != nullptr) {
            left = std::max(left, box[0]), bottom = std::max(bottom, box[1]);
            right = std::min(right, box[2]), top = std::min(top, box[3]);
            if (left >= right || bottom >= top || run.right < static_cast<float>(left) ||
                run.left > static_cast<float>(right) || run.top < static_cast<float>(bottom) ||
                run.bottom > static_cast<float>(top)) {
                continue;
            }
        }
        if (box == nullptr && !run.clipped) {
            glDisable(GL_SCISSOR_TEST);
        } else {
            glEnable(GL_SCISSOR_TEST);
            glScissor(left, bottom, std::max(0, right - left), std::max(0, top - bottom));
        }
        UseFor(run.texture, _overlayAtlas, _overlay);
        glDrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_INT,
            reinterpret_cast<void*>(static_cast<std::uintptr_t>(run.firstIndex) * sizeof(std::uint32_t)));
        CountDraw(static_cast<int>(run.indexCount / 3));
    }
}

void Renderer::FinishOverlay() {
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

}  // namespace engine::detail
