/*
 * Both components subscribe to the slider on their own object at start and copy each new value
 * straight into the aircraft's engine numbers. An object without a slider stays idle, and a value
 * that arrives with no aircraft set is dropped.
 */
#include "core/debug/engine_slider.h"

#include "core/flight/aircraft.h"
#include "engine/ui/slider.h"

namespace velmora {

void EngineSlider::Start() {
    if (auto* slider = GetComponent<engine::Slider>())
        slider->onValueChanged.AddListener(this, &EngineSlider::OnChanged);
}

void EngineSlider::OnChanged(float v) {
    if (!aircraft) return;
    // Both engines, so that Prepare keeps the value.
    if (speed) {
        // With speed and damp both set, a value of 40 goes to maxSpeed only.
        aircraft->engine.maxSpeed = aircraft->defaultEngine.maxSpeed = v;
    } else if (steerSpeed) {
        aircraft->engine.steerSpeed = aircraft->defaultEngine.steerSpeed = v;
    } else if (damp) {
        aircraft->engine.steerDamp = aircraft->defaultEngine.steerDamp = v;
    }
}

void SpeedSlider::Start() {
    if (auto* slider = GetComponent<engine::Slider>())
        slider->onValueChanged.AddListener(this, &SpeedSlider::OnValueChanged);
}

void SpeedSlider::OnValueChanged(float v) {
    if (aircraft) aircraft->engine.maxSpeed = aircraft->defaultEngine.maxSpeed = v;
}

}  // namespace velmora
