#pragma once
// Sliders that tune an aircraft's engine by hand.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace velmora {

class Aircraft;

/// Writes the slider's value into one engine number of both the working and the default engine, so that
/// Prepare keeps it: the first set flag of speed, steerSpeed, damp decides which.
class EngineSlider : public engine::Component {
public:
    bool speed = false;
    bool steerSpeed = false;
    bool damp = false;
    engine::Ref<Aircraft> aircraft;

    void OnChanged(float v);

    void Start() override;
};

/// Writes the slider's value into the maximum speed of both engines.
class SpeedSlider : public engine::Component {
public:
    engine::Ref<Aircraft> aircraft;

    void Start() override;

private:
    void OnValueChanged(float v);
};

}  // namespace velmora
