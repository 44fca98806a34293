#pragma once
// What the renderer keeps on the GPU for a mesh or a render target. Only the renderer's files include
// this; the objects release their GL names when they go.

#include <cstdint>
#include <vector>

#include "engine/base/color.h"

namespace engine {
class Texture2D;
}

namespace engine::detail {

struct GpuMesh {
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    std::uint32_t revision = 0;
    int indexCount = 0;
    /// Every triangle has one texture coordinate at all three corners, so a texture is the same all over
    /// each face and can be read at the vertices.
    bool flatUv = false;
    ~GpuMesh();
};

/// A multisampled colour and depth target and the plain colour texture it resolves into.
struct GpuTarget {
    int width = 0;
    int height = 0;
    int samples = 0;
    unsigned framebuffer = 0;
    unsigned colorBuffer = 0;
    unsigned depthBuffer = 0;
    unsigned resolveFramebuffer = 0;
    unsigned resolveTexture = 0;
    /// Drawn straight into the window's own multisampled framebuffer (name 0); the resolve pair is then
    /// made on the first read.
    bool window = false;
    /// Frees the GL names and forgets the size.
    void Release();
    ~GpuTarget() { Release(); }
};

/// Frees a texture name; used by Texture2D when it goes.
void ReleaseTexture(unsigned name);
/// Frees the place of a texture's copy in the renderer's atlas; used by Texture2D when it goes.
void ForgetAtlasTexture(const Texture2D* texture);
/// Reads a texture's pixels back from the renderer's atlas, for one whose pixels were left to it; false
/// when no atlas holds them.
bool ReadAtlasTexture(const Texture2D* texture, std::vector<Color32>& pixels);
/// False once the drawing context is gone, so that late destructors touch no GL.
bool GpuAlive();

}  // namespace engine::detail
