#pragma once
// An on/off button that shows its state by sprite and colour on the image of its own object. A change either
// applies at once or, with m_useAnimation, runs a squash: the toggle shrinks to nothing, takes its new state
// and look at the midpoint (where onToggleChange is raised) and grows back, in real time, stepped by the
// canvas. A squash therefore needs the toggle initialised, its object active and a canvas that collected it.

#include "engine/base/color.h"
#include "engine/scene/event.h"
#include "engine/ui/event_system.h"
#include "widgets/animated.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace Morvane {

class MVNToggle : public MVNAnimated, public engine::IPointerDownHandler {
public:
    bool m_useAnimation = false;
    /// A pointer-down flips the state; otherwise it only raises onClick.
    bool m_toggleOnClick = false;
    engine::Event<bool> m_onToggleChange;
    engine::Event<> m_onClick;
    engine::Color m_onColor = engine::Color::white();
    engine::Color m_offColor = engine::Color::white();
    /// The state as set in the scene; change it through isOn.
    bool m_isOn = false;
    const engine::Sprite* m_onSprite = nullptr;
    const engine::Sprite* m_offSprite = nullptr;

    bool isOn() const { return m_isOn; }
    /// Nothing when equal to the stored state. Otherwise stores it, shows it and raises onToggleChange with
    /// it, at once or at the squash's midpoint.
    void isOn(bool value);
    engine::Event<bool>& onToggleChange() { return m_onToggleChange; }
    /// Raised on every pointer-down.
    engine::Event<>& onClick() { return m_onClick; }

    using MVNAnimated::Init;
    /// The element's Init, then (every time) finds the image and shows the state.
    void Init(MVNCanvas* canvas) override;
    void OnAnimate(float curveValue) override;
    void OnPointerDown(engine::PointerEventData& data) override;

    void Toggle() { isOn(!m_isOn); }
    /// Stores and shows the state, raising nothing and not animating.
    void SetStateImmediatedly(bool isOn);
    /// The image takes the state's sprite and colour.
    void SetSprite();

private:
    engine::Ref<engine::Image> m_toggleGraphic;
    bool m_scalingDown = false;
    bool m_pendingValue = false;
};

}  // namespace Morvane
