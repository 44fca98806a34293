#pragma once
// The height a flying thing is seen at.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace velmora {
class Aircraft;
}

namespace velmora::world {

/// Keeps the visible model of its Aircraft `height` above the body's flight plane, whatever model it shows:
/// the craft takes on its character's model at its own origin. It runs after the frame's steering, before
/// drawing, so a model just taken on stands at its height in the same frame.
class Altitude : public engine::Component {
public:
    float height = 0;
    engine::Ref<Aircraft> aircraft;

    void LateUpdate() override;
};

}  // namespace velmora::world
