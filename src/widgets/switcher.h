#pragma once
// A sliding on/off switch: a handle that travels the width W of its travel area (anchored x from −W when
// off to 0 when on) over a horizontally filled bar. A tap flips it; a drag of more than half of W turns it on
// to the right and off to the left; between a tenth and a half it stays where it was let go. State changes
// glide the handle to its end over 2 s of game time. The Space key flips every switcher (a test key).

#include "engine/base/vector2.h"
#include "engine/scene/event.h"
#include "engine/ui/event_system.h"
#include "widgets/element.h"

namespace engine {
class Image;
}

namespace Morvane {

class MVNSwitcher : public MVNElement, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    bool m_isOn = false;
    engine::Ref<engine::RectTransform> m_handle;
    /// Its width is the travel W.
    engine::Ref<engine::RectTransform> m_handleTravelArea;
    engine::Ref<engine::Image> m_fill;
    /// The fill amount with the handle at the off end and at the on end.
    float m_fillStart = 0.22f;
    float m_fillEnd = 0.779f;
    engine::Event<bool> m_onValueChanged;

    engine::Event<bool>& onValueChanged() { return m_onValueChanged; }
    bool isOn() const { return m_isOn; }
    void isOn(bool value) { SetIsOn(value); }
    /// The drag of the last dragging frame as a signed share of W (negative to the right).
    float dragDelta() const { return m_dragDelta; }
    bool isAnimating() const { return m_isAnimating; }

    using MVNElement::Init;
    /// Makes the fill horizontal, reads W and puts the handle at the state's end.
    void Init(MVNCanvas* canvas) override;
    /// Stores the state, raises onValueChanged (even when unchanged) and starts the glide again.
    void SetIsOn(bool isOn);
    /// Raises onValueChanged, stores the state and puts the handle at its end at once.
    void SetStateImmediately(bool isOn);
    void Toggle() { SetIsOn(!m_isOn); }
    /// Moves the handle the share t (clamped to 0..1) of the way to the state's end, and the fill with it.
    void MoveHandle(float t);

    void Update() override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

private:
    void FillFrom(float handleX);

    engine::Vector2 m_pressedMouse;
    engine::Vector2 m_pressedHandle;
    bool m_isDragging = false;
    float m_travelAreaWidth = 0;
    float m_dragDelta = 0;
    bool m_isAnimating = false;
    float m_animationTime = 0;
};

}  // namespace Morvane
