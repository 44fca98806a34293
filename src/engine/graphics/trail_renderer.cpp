#include "engine/graphics/trail_renderer.h"

#include "engine/graphics/detail/registry.h"
#include "engine/scene/scene_object.h"

namespace engine {

void TrailRenderer::Advance(double now) {
    std::erase_if(_points, [&](const Point& p) { return now - p.time >= time; });
    if (!emitting) return;
    Vector3 here = transform().position();
    if (_points.empty() ||
        (here - _points.back().position).sqrMagnitude() >= minVertexDistance * minVertexDistance) {
        _points.push_back({here, now});
    }
}

void TrailRenderer::OnEnable() {
    detail::graphics().trails.Add(this);
}

void TrailRenderer::OnDisable() {
    detail::graphics().trails.Remove(this);
}

}  // namespace engine
