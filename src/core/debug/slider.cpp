/*
 * Sets the slider beside it to the default and mirrors its later changes in the label.
 */
#include "core/debug/slider.h"

#include "engine/base/format.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace velmora::awesomeNamingChoice {

void Slider::Awake() {
    if (auto* slider = GetComponent<engine::Slider>()) {
        slider->onValueChanged.AddListener(this, &Slider::OnValueChanged);
        slider->value(defaultValue);
    }
    // The direct call fills the label even when the object has no engine slider.
    OnValueChanged(defaultValue);
}

void Slider::OnValueChanged(float v) {
    if (valueText) valueText->text(engine::FormatNumber(v, "0.0"));
}

}  // namespace velmora::awesomeNamingChoice
