#include "engine/graphics/overlay.h"

namespace engine {

void OverlayList::Clear() {
    vertices.clear();
    indices.clear();
    commands.clear();
}

void OverlayList::AddQuad(const Texture2D* texture, const OverlayVertex (&corners)[4], const Rect* clip) {
    if (corners[0].color.a == 0 && corners[1].color.a == 0 && corners[2].color.a == 0 &&
        corners[3].color.a == 0) {
        return;  // invisible quads cost nothing
    }
    auto base = static_cast<std::uint32_t>(vertices.size());
    for (const OverlayVertex& corner : corners) vertices.push_back(corner);
    bool clipped = clip != nullptr;
    Rect area = clipped ? *clip : Rect();
    if (commands.empty() || commands.back().texture != texture || commands.back().clipped != clipped ||
        (clipped && !(commands.back().clip == area))) {
        commands.push_back({texture, area, clipped, static_cast<std::uint32_t>(indices.size()), 0});
    }
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
    commands.back().indexCount += 6;
}

OverlayList& Overlay::current() {
    static OverlayList list;
    return list;
}

}  // namespace engine
