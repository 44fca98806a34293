/*
 * Each component listens to the slider on its own object and writes the new value straight into
 * the pool's missiles. Nothing is stored, so a missile the pool gains later is untouched until the
 * slider moves again.
 */
#include "core/debug/missile_sliders.h"

#include "core/combat/missile.h"
#include "engine/scene/transform.h"
#include "engine/ui/slider.h"
#include "utility/pools/pool.h"

namespace velmora {

namespace {

template <typename F>
void EachMissile(MissilePool* pool, F apply) {
    if (!pool || !pool->pool()) return;
    for (Missile* missile : pool->pool()->GetObjects()) apply(*missile);
}

}  // namespace

void RocketSpeedSlider::Start() {
    if (auto* slider = GetComponent<engine::Slider>())
        slider->onValueChanged.AddListener(this, &RocketSpeedSlider::OnChanged);
}

void RocketSpeedSlider::OnChanged(float value) {
    EachMissile(pool, [&](Missile& m) { m.engine.speed = value; });
}

void MissileSizeSlider::Start() {
    if (auto* slider = GetComponent<engine::Slider>())
        slider->onValueChanged.AddListener(this, &MissileSizeSlider::OnValueChanged);
}

void MissileSizeSlider::OnValueChanged(float v) {
    EachMissile(pool, [&](Missile& m) {
        // Missiles without children are skipped; the missile's own transform keeps its scale.
        if (m.transform().childCount() > 0) m.transform().GetChild(0).localScale({v, v, v});
    });
}

}  // namespace velmora
