#include "engine/graphics/trail_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/detail/registry.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace engine {

namespace {

/// The frame rate a trail's room is taken for when the loop is not paced.
constexpr int kUnpacedFrameRate = 60;

}  // namespace

void TrailRenderer::Advance(double now) {
    const auto faded = [&](const Point& p) { return now - p.time >= time; };
    // In time order the faded points are the first ones, found without asking the rest; a clock set back
    // (a new run) leaves them out of order, and then each is asked.
    if (_ordered)
        _points.erase(_points.begin(), std::find_if_not(_points.begin(), _points.end(), faded));
    else
        std::erase_if(_points, faded);
    if (!emitting) return;
    Vector3 here = transform().position();
    if (_points.empty() ||
        (here - _points.back().position).sqrMagnitude() >= minVertexDistance * minVertexDistance) {
        Reserve();
        _ordered = _points.empty() || (_ordered && now >= _points.back().time);
        _points.push_back({here, now});
    }
}

void TrailRenderer::Reserve() {
    // At most a point a frame: room for the whole trail, taken once, so that a flying trail allocates no
    // more.
    if (_points.capacity() != 0) return;
    const int rate = Time::targetFrameRate() > 0 ? Time::targetFrameRate() : kUnpacedFrameRate;
    _points.reserve(static_cast<std::size_t>(std::ceil(time * static_cast<float>(rate))) + 2);
}

void TrailRenderer::OnEnable() {
    // Pooled copies are switched on once as they are made: their room is taken then, not as they first fly.
    Reserve();
    detail::graphics().trails.Add(this);
}

void TrailRenderer::OnDisable() {
    detail::graphics().trails.Remove(this);
}

}  // namespace engine
