#pragma once
// A flat marker over the field that reads the same whichever way its owner flies: a warning sign, a health
// bar, an edge arrow.

#include "engine/base/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace velmora::world {

/// Stands at `offset` (world axes) from its anchor, upright on the screen, at a fixed height, pulsing
/// gently in size. With `pointAtAnchor` it stays where it is put and turns its nose (+z) towards the anchor
/// instead: an edge arrow that shows where its aircraft is coming from.
class ScreenMarker : public engine::Component {
public:
    engine::Ref<engine::Transform> anchor;
    engine::Vector3 offset;
    float height = 0;  ///< world height, above what it marks
    bool pointAtAnchor = false;
    float size = 1;       ///< its scale, which the pulse swells
    float pulse = 0;      ///< share of its size it swells by
    float pulseRate = 3;  ///< swells a second

    void LateUpdate() override;
};

}  // namespace velmora::world
