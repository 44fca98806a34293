/*
 * Collects the interface's quads in one shared list, grouping neighbours with the same texture and
 * clip into one command.
 */
#include "engine/graphics/overlay.h"

#include <iterator>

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
    // Appended four and six at a time: the interface adds hundreds of quads a frame.
    vertices.insert(vertices.end(), std::begin(corners), std::end(corners));
    bool clipped = clip != nullptr;
    Rect area = clipped ? *clip : Rect();
    // Looks at the last command alone: joining an earlier one would change the drawing order. The
    // clip is compared by value, so the caller's rectangle need not be the same object.
    if (commands.empty() || commands.back().texture != texture || commands.back().clipped != clipped ||
        (clipped && !(commands.back().clip == area))) {
        commands.push_back({texture, area, clipped, static_cast<std::uint32_t>(indices.size()), 0});
    }
    // Two triangles share the diagonal: from base 4 the indices are 4, 5, 6 and 4, 6, 7.
    const std::uint32_t corner[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
    indices.insert(indices.end(), std::begin(corner), std::end(corner));
    commands.back().indexCount += 6;
}

OverlayList& Overlay::current() {
    static OverlayList list;
    return list;
}

}  // namespace engine
