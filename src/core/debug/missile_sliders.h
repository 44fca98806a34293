#pragma once
// Sliders that tune every missile of a pool by hand, in flight or not.

#include "core/combat/missile.h"
#include "engine/scene/component.h"

namespace velmora {

class RocketSpeedSlider : public engine::Component {
public:
    MissilePool* pool = nullptr;

    void OnChanged(float value);  ///< the engine speed of every missile

    void Start() override;
};

class MissileSizeSlider : public engine::Component {
public:
    MissilePool* pool = nullptr;

    void OnValueChanged(float v);  ///< the uniform scale of each missile's first child

    void Start() override;
};

}  // namespace velmora
