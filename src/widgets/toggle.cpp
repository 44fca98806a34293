/*
 * Changes the toggle's state and look together, either straight away in isOn or halfway through
 * the squash in OnAnimate.
 */
#include "widgets/toggle.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Morvane {

void MVNToggle::Init(MVNCanvas* canvas) {
    MVNAnimated::Init(canvas);
    m_toggleGraphic = GetComponent<engine::Image>();
    SetSprite();
}

void MVNToggle::isOn(bool value) {
    if (value == m_isOn) return;
    if (!m_useAnimation) {
        m_isOn = value;
        SetSprite();
        m_onToggleChange.Invoke(m_isOn);
        return;
    }
    StartAnimation();
    m_scalingDown = true;
    // m_isOn keeps the old state until the midpoint, so a Toggle in the first half asks for this
    // same value again.
    m_pendingValue = value;
}

void MVNToggle::SetStateImmediatedly(bool isOn) {
    m_isOn = isOn;
    SetSprite();
}

void MVNToggle::SetSprite() {
    engine::Image* graphic = m_toggleGraphic.get();
    if (graphic == nullptr) return;
    graphic->sprite(m_isOn ? m_onSprite : m_offSprite);
    graphic->color = m_isOn ? m_onColor : m_offColor;
}

void MVNToggle::OnAnimate(float v) {
    float s = 0.5f - v;
    if (v >= 0.5f) {
        // Holds for just the first step at or past 0.5, so later steps do not raise the event
        // again.
        if (m_scalingDown) {
            m_scalingDown = false;
            m_isOn = m_pendingValue;
            SetSprite();
            m_onToggleChange.Invoke(m_isOn);
        }
        s = v - 0.5f;
    }
    // Doubling gives full size at both ends: v = 0.25 gives 0.5, v = 0.5 gives 0 and v = 1 gives
    // 1.
    rectTransform().localScale({2 * s, 2 * s, 0});
}

void MVNToggle::OnPointerDown(engine::PointerEventData& /*data*/) {
    m_onClick.Invoke();
    if (m_toggleOnClick) isOn(!m_isOn);
}

}  // namespace Morvane
