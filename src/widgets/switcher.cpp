/*
 * Treats the handle's anchored x as the measure of the switch's look and derives the fill from it.
 * Pointer down records where a drag began, Update moves the handle and measures the drag, and
 * pointer up turns that measure into a new state or none. Init must come first, since the handle's
 * ends, the fill and the drag share depend on the travel width it reads.
 */
#include "widgets/switcher.h"

#include <cmath>
#include <limits>

#include "engine/base/mathf.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "utility/misc/helper.h"
#include "widgets/canvas.h"
#include "widgets/pointer.h"

namespace Morvane {

using engine::Vector2;
using engine::Vector3;

namespace {
constexpr float kGlideSeconds = 2;
constexpr float kGlideRate = 10;
constexpr float kTapShare = 0.1f;
constexpr float kFlipShare = 0.5f;
}  // namespace

void MVNSwitcher::Init(MVNCanvas* canvas) {
    MVNElement::Init(canvas);
    m_fill->type(engine::Image::Type::Filled);
    m_fill->fillMethod(engine::Image::FillMethod::Horizontal);
    m_travelAreaWidth = m_handleTravelArea->rect().width;
    SetStateImmediately(m_isOn);
}

void MVNSwitcher::SetIsOn(bool isOn) {
    m_isOn = isOn;
    m_isAnimating = true;
    m_animationTime = 0;
    m_onValueChanged.Invoke(isOn);
}

void MVNSwitcher::SetStateImmediately(bool isOn) {
    // Listeners run before the state is stored: their argument is the new state while isOn() still
    // gives the old one.
    m_onValueChanged.Invoke(isOn);
    m_isOn = isOn;
    MoveHandle(std::numeric_limits<float>::max());
}

void MVNSwitcher::MoveHandle(float t) {
    Vector2 position = m_handle->anchoredPosition();
    Vector2 target(m_isOn ? 0 : -m_travelAreaWidth, position.y);
    m_handle->anchoredPosition(Vector2::Lerp(position, target, t));
    FillFrom(m_handle->anchoredPosition().x);
}

void MVNSwitcher::FillFrom(float handleX) {
    m_fill->fillAmount(Gadrin::Helper::Remap(handleX, -m_travelAreaWidth, 0, m_fillStart, m_fillEnd));
}

void MVNSwitcher::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Space)) SetIsOn(!m_isOn);
    if (m_isAnimating) {
        float delta = engine::Time::deltaTime();
        m_animationTime += delta;
        if (m_animationTime > kGlideSeconds) m_isAnimating = false;
        // Covers a share of the distance left, so the glide slows towards the end: at 0.02 s a
        // frame the share is a fifth, and 100 units to go become 80, then 64.
        MoveHandle(delta * kGlideRate);
    }
    if (m_isDragging) {
        Vector2 moved = m_pressedMouse - Pointer::Position();
        float z = m_handle->position().z;
        m_handle->position(Vector3(m_pressedHandle.x - moved.x, m_pressedHandle.y, z));
        Vector2 anchored = m_handle->anchoredPosition();
        anchored.x = engine::Mathf::Clamp(anchored.x, -m_travelAreaWidth, 0.0f);
        m_handle->anchoredPosition(anchored);
        FillFrom(anchored.x);
        // Measured on the pointer's travel, not on the clamped handle: a switch dragged further towards the
        // end it already stands at must not read as a tap and flip.
        float canvasScale = RequireCanvas().rectTransform().localScale().x;
        // Rightward travel is negative, because moved points from the pointer back to the press.
        // With a canvas scale of 2 and W = 100, 120 pixels to the right give -120 / 2 / 100 =
        // -0.6, beyond kFlipShare, so the release turns the switch on.
        m_dragDelta = moved.x / canvasScale / m_travelAreaWidth;
    }
}

void MVNSwitcher::OnPointerDown(engine::PointerEventData& data) {
    // A second press during a drag leaves the first one's starting points in force.
    if (m_isDragging) return;
    m_pressedHandle = Vector2(m_handle->position());
    m_pressedMouse = data.position;
    m_isDragging = true;
}

void MVNSwitcher::OnPointerUp(engine::PointerEventData& /*data*/) {
    m_isDragging = false;
    if (std::fabs(m_dragDelta) < kTapShare)
        SetIsOn(!m_isOn);
    else if (std::fabs(m_dragDelta) > kFlipShare)
        SetIsOn(m_dragDelta < 0);
}

}  // namespace Morvane
