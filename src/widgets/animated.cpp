#include "widgets/animated.h"

namespace Morvane {

bool MVNAnimated::HasAnamtionFlag(AnimationFlags opt) const {
    return (m_animationFlags & opt) == opt;
}

void MVNAnimated::Show() {
    if (!hasAnimation()) return MVNElement::Show();
    if (m_visible) return;
    OnScreenWillShowAnimated();
    SetActive(true);
    m_visible = true;
    StartAnimation();
}

void MVNAnimated::Hide() {
    if (!hasAnimation()) return MVNElement::Hide();
    if (!m_visible) return;
    OnScreenWillHideAnimated();
    m_visible = false;
    StartAnimation();
}

void MVNAnimated::StartAnimation() {
    if (!m_isActive) return;
    m_animTime = m_animationSettings.curveStart();
    OnAnimationStarted();
    m_isAnimating = true;
}

void MVNAnimated::ProcessAnimation(float delta) {
    if (!m_isAnimating) return;
    if (m_animTime <= m_animationSettings.curveEnd()) {
        m_animTime += m_animationSettings.speed * delta * AnimationSettings::MAX_SPEED;
        OnAnimate(m_animationSettings.curve.Evaluate(m_animTime));
        return;
    }
    OnAnimationEnded();
    m_isAnimating = false;
    if (!m_visible && m_disableOnHide) SetActive(false);
}

}  // namespace Morvane
