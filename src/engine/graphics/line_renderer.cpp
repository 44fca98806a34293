/*
 * Registers line components while they are enabled, and keeps a separate list of timed debug lines
 * that DrawLine fills and ExpireDebugLines thins.
 */
#include "engine/graphics/line_renderer.h"

#include "engine/graphics/detail/debug_lines.h"
#include "engine/graphics/detail/registry.h"
#include "engine/scene/loop.h"
#include "engine/scene/time.h"

namespace engine {

void LineRenderer::OnEnable() {
    detail::graphics().lines.Add(this);
}

void LineRenderer::OnDisable() {
    detail::graphics().lines.Remove(this);
}

std::vector<detail::DebugLine>& detail::debugLines() {
    static std::vector<DebugLine> lines;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        Loop::AtShutdown([] { lines.clear(); });
    }
    return lines;
}

void detail::ExpireDebugLines(double now) {
    // Both conditions are needed: a line added at 5.0 s with duration 0 has until = 5.0, yet stays
    // until a frame has marked it drawn.
    std::erase_if(debugLines(), [&](const DebugLine& line) { return line.drawn && now >= line.until; });
}

void Debug::DrawLine(Vector3 start, Vector3 end, Color color, float duration) {
    detail::debugLines().push_back({start, end, color, Time::realtimeSinceStartup() + duration});
}

}  // namespace engine
