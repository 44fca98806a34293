/*
 * Rewrites the model's whole local position in late update, zeroing x and z.
 */
#include "world/altitude.h"

#include "core/flight/aircraft.h"
#include "engine/scene/transform.h"

namespace velmora::world {

void Altitude::LateUpdate() {
    if (aircraft && aircraft->meshTransform) aircraft->meshTransform->localPosition({0, height, 0});
}

}  // namespace velmora::world
