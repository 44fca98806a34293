/*
 * Passes the value of the slider on the same object to target and then to targets as a uniform
 * scale, skipping empty references.
 */
#include "core/debug/scale_changer.h"

#include "engine/scene/transform.h"
#include "engine/ui/slider.h"

namespace velmora {

void ScaleChanger::Start() {
    if (auto* slider = GetComponent<engine::Slider>())
        slider->onValueChanged.AddListener(this, &ScaleChanger::OnScaleChanged);
}

void ScaleChanger::OnScaleChanged(float v) {
    if (target) target->localScale({v, v, v});
    for (auto& t : targets)
        if (t) t->localScale({v, v, v});
}

}  // namespace velmora
