/*
 * Places a marker from its anchor's position, then sets its scale from the clock; without an
 * anchor it keeps its last pose and size.
 */
#include "world/screen_marker.h"

#include <cmath>

#include "engine/base/mathf.h"
#include "engine/base/quaternion.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace velmora::world {

void ScreenMarker::LateUpdate() {
    if (!anchor) return;
    engine::Transform& own = transform();
    const engine::Vector3 target = anchor->position();
    if (pointAtAnchor) {
        engine::Vector3 at = own.position();
        at.y = height;
        engine::Vector3 towards = target - at;
        towards.y = 0;
        own.position(at);
        // Within 0.01 units of the anchor, height ignored, there is no usable direction and the
        // old heading stays.
        if (towards.sqrMagnitude() > 1e-4f) own.rotation(engine::Quaternion::LookRotation(towards));
    } else {
        engine::Vector3 at = target + offset;
        at.y = height;
        own.SetPositionAndRotation(at, engine::Quaternion::identity());
    }
    const auto phase = static_cast<float>(engine::Time::time()) * pulseRate * 2 * engine::Mathf::PI;
    // Swings between size and size * (1 + pulse): 2 with a pulse of 0.2 runs from 2 to 2.4.
    const float swollen = size * (1 + pulse * 0.5f * (1 + std::sin(phase)));
    own.localScale({swollen, swollen, swollen});
}

}  // namespace velmora::world
