#pragma once
// The 2D interface's drawing, handed to the renderer as one list of textured, coloured triangles in screen
// pixels from the bottom left. The interface refills it each frame; the renderer draws it over the scene in
// order, one draw call per run of the same clip (textures too big for its atlas break runs too), and skips
// it when it holds nothing visible.

#include <cstdint>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/rect.h"
#include "engine/base/vector2.h"

namespace engine {

class Texture2D;

struct OverlayVertex {
    Vector2 position;
    Vector2 uv;
    Color32 color;
};

struct OverlayCommand {
    const Texture2D* texture = nullptr;  ///< nullptr: plain colour
    Rect clip;                           ///< in screen pixels
    bool clipped = false;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

class OverlayList {
public:
    std::vector<OverlayVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<OverlayCommand> commands;

    void Clear();
    /// Corners in the order bottom left, top left, top right, bottom right; merges into the last command
    /// when texture and clip match.
    void AddQuad(const Texture2D* texture, const OverlayVertex (&corners)[4], const Rect* clip = nullptr);
    bool empty() const { return indices.empty(); }
};

namespace Overlay {
/// The list the interface fills for the frame being drawn.
OverlayList& current();
}  // namespace Overlay

}  // namespace engine
