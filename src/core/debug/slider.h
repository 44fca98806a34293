#pragma once
// A slider with a label that shows its value.

#include "core/engine_types.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace velmora::awesomeNamingChoice {

/// Starts at defaultValue and shows every value with one decimal ("0.0").
class Slider : public engine::Component {
public:
    float defaultValue = 0;
    engine::Ref<engine::Text> valueText;

    void Awake() override;

private:
    void OnValueChanged(float v);
};

}  // namespace velmora::awesomeNamingChoice
