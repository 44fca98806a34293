/*
 * Clears the trail on every enable and does nothing without a trail renderer.
 */
#include "world/trail_reset.h"

#include "engine/graphics/trail_renderer.h"
#include "engine/scene/scene_object.h"

namespace velmora::world {

void TrailReset::OnEnable() {
    if (auto* trail = GetComponent<engine::TrailRenderer>()) trail->Clear();
}

}  // namespace velmora::world
