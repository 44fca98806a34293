#pragma once
// The height a flying thing is seen at.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace velmora {
class Aircraft;
}

namespace velmora::world {

/// Bodies fly in the ground plane; this lifts the visible model of its Aircraft to `height` above it, so
/// that the model's shadow falls beside it. As a landing shrinks the model (from full size to half), the
/// model comes down with it onto the pad. It runs after the frame's steering, before drawing, so a model
/// the craft has just taken on stands at its height in the same frame.
class Altitude : public engine::Component {
public:
    static constexpr float kLandedScale = 0.5f;  ///< the model's scale at the end of a landing

    float height = 0;
    float landedHeight = 0;  ///< where the model sits once landed
    engine::Ref<Aircraft> aircraft;

    void LateUpdate() override;
};

}  // namespace velmora::world
