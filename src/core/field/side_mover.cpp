#include "core/field/side_mover.h"

#include "core/field/camera_controller.h"
#include "engine/graphics/camera.h"
#include "engine/scene/transform.h"

namespace velmora {

void SideMover::Start() {
    cam = engine::Ref<engine::Camera>(engine::Camera::main());
}

void SideMover::Update() {
    const engine::Bounds b = CameraController::BounceBounds();
    const engine::Vector3 min = b.min(), max = b.max();
    engine::Transform& t = transform();
    const engine::Vector3 p = t.position();
    const engine::Vector3 f = t.forward();

    // One edge: when the object heads outward it bounces (reflected, one unit on) or wraps to `wrapTo`;
    // moved or not, the listeners hear the move and the turn since the start of this frame.
    const auto edge = [&](engine::Vector3 outward, auto wrap) {
        if (relocate && engine::Vector3::Dot(t.forward(), outward) > 0) {
            if (bounce) {
                t.forward(engine::Vector3::Reflect(t.forward(), -outward));
                t.position(t.position() + t.forward());
            } else {
                engine::Vector3 pos = t.position();
                wrap(pos);
                t.position(pos);
            }
        }
        onReachedEdge.Invoke(t.position() - p, engine::Quaternion::FromToRotation(f, t.forward()));
    };

    if (p.z > max.z + kEdgeMargin) edge(engine::Vector3::forward(), [&](engine::Vector3& v) { v.z = min.z; });
    if (t.position().z < min.z - kEdgeMargin)
        edge(engine::Vector3::back(), [&](engine::Vector3& v) { v.z = max.z; });
    if (p.x > max.x + kEdgeMargin) edge(engine::Vector3::right(), [&](engine::Vector3& v) { v.x = min.x; });
    if (t.position().x < min.x - kEdgeMargin)
        edge(engine::Vector3::left(), [&](engine::Vector3& v) { v.x = max.x; });
}

}  // namespace velmora
