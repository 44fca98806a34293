#include "world/altitude.h"

#include "core/flight/aircraft.h"
#include "engine/base/mathf.h"
#include "engine/scene/transform.h"

namespace velmora::world {

void Altitude::LateUpdate() {
    if (!aircraft || !aircraft->meshTransform) return;
    engine::Transform& model = *aircraft->meshTransform;
    const float descent = engine::Mathf::InverseLerp(1, kLandedScale, model.localScale().x);
    const float y = engine::Mathf::Lerp(height, landedHeight, descent);
    model.localPosition({0, y, 0});
}

}  // namespace velmora::world
