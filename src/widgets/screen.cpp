/*
 * Moves a screen between a hidden and a visible state whose positions and scale Init fixes.
 * OnAnimate hands the same v to the position, alpha and scale steps whose flags are set, and
 * m_visible tells them which end to start from. Show and Hide run the base class first; Show then
 * reports to the canvas, so a screen needs its canvas by that time.
 */
#include "widgets/screen.h"

#include "engine/base/mathf.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "widgets/canvas.h"

namespace Morvane {

using engine::Vector2;

void MVNScreen::Init(MVNCanvas* canvas) {
    if (m_initialized) return;
    MVNAnimated::Init(canvas);
    // Without the reset, the place the screen has at this moment becomes the visible one.
    m_visiblePosition = m_resetPositionOnLoad ? Vector2() : rectTransform().anchoredPosition();
    if (m_resetPositionOnLoad) ResetPos();
    // Measured after the reset: a screen stretched to the canvas hides by its stretched width, wholly off it.
    m_hiddenPosition = GetHiddenPos();
    m_visibleScale = Vector2(rectTransform().localScale());
    if (HasAnamtionFlag(AnimationFlags::Alpha)) Group();
}

engine::CanvasGroup& MVNScreen::Group() {
    if (!m_canvasGroup) {
        m_canvasGroup = GetComponent<engine::CanvasGroup>();
        if (!m_canvasGroup) m_canvasGroup = object().Add<engine::CanvasGroup>();
        m_hasCanvasGroup = true;
    }
    return *m_canvasGroup;
}

Vector2 MVNScreen::GetHiddenPos() {
    if (m_isAnimating && m_visible) return rectTransform().anchoredPosition();
    Vector2 canvas = RequireCanvas().rectTransform().rect().size();
    float width = rectTransform().rect().width;
    switch (m_hideSide) {
        case Side::Top:
            return {0, canvas.y};
        case Side::Bottom:
            return {0, -canvas.y};
        case Side::Left:
            return {-canvas.x, 0};
        case Side::Right:
            // Half of each width is just enough when both are centred: a canvas 1000 wide and a
            // screen 400 wide give 700, where the screen's left edge (700 - 200) meets the
            // canvas's right edge (500). The other sides move by a whole canvas size.
            return {canvas.x / 2 + width / 2, 0};
    }
    return {};
}

Vector2 MVNScreen::GetVisiblePos() {
    if (m_isAnimating && !m_visible) return rectTransform().anchoredPosition();
    return {};
}

void MVNScreen::ResetPos() {
    if (m_stretchToScreenSize) rectTransform().sizeDelta(RequireCanvas().rectTransform().rect().size());
    rectTransform().anchoredPosition({});
}

void MVNScreen::Show() {
    MVNAnimated::Show();
    if (m_isScreen) RequireCanvas().SetCurrentScreen(this);
}

void MVNScreen::Hide() {
    MVNAnimated::Hide();
    showedUsingBackButton = false;
}

void MVNScreen::ShowPreviousScreen() {
    MVNScreen* previous = prevScreen.get();
    if (previous == nullptr) return;
    // Raised before Show, which can hand the screen to the canvas at once; the flag has to be up
    // by then for the screen to keep its own previous one.
    previous->showedUsingBackButton = true;
    previous->Show();
}

void MVNScreen::OnAnimationStarted() {
    // The same alpha SetAlpha gives at v = 0, so the fade's starting look is in place before the
    // first step.
    if (HasAnamtionFlag(AnimationFlags::Alpha)) Group().alpha(m_visible ? 0.0f : 1.0f);
}

void MVNScreen::OnAnimate(float v) {
    if (HasAnamtionFlag(AnimationFlags::Position)) MoveToPosition(v);
    if (HasAnamtionFlag(AnimationFlags::Alpha)) SetAlpha(v);
    if (HasAnamtionFlag(AnimationFlags::Scale)) ScaleToSize(v);
}

void MVNScreen::MoveToPosition(float v) {
    rectTransform().anchoredPosition(m_visible ? Vector2::Lerp(m_hiddenPosition, m_visiblePosition, v)
                                               : Vector2::Lerp(m_visiblePosition, m_hiddenPosition, v));
}

void MVNScreen::SetAlpha(float v) {
    // At v = 0.25 a screen being shown has alpha 0.25 and one being hidden 0.75.
    Group().alpha(m_visible ? v : 1 - v);
}

void MVNScreen::ScaleToSize(float v) {
    Vector2 scale = m_visible ? Vector2::Lerp(m_hiddenScale, m_visibleScale, v)
                              : Vector2::Lerp(m_visibleScale, m_hiddenScale, v);
    rectTransform().localScale({scale.x, scale.y, 0});
}

}  // namespace Morvane
