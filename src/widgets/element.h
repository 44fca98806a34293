#pragma once
// The base of every widget: a component on an interface object that is initialised against the root canvas
// above it, shows and hides, and keeps its own mirror of its object's active switch. The mirror is what the
// widget believes: SetActive writes the switch only when the mirror differs, so a switch changed by other
// means stays as it is until the widget changes its mind.

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"

namespace engine {
class RectTransform;
}

namespace Morvane {

class MVNCanvas;

class MVNElement : public engine::Component {
public:
    /// Initialise when the component wakes, against the nearest canvas on this object or above.
    bool m_initializeOnAwake = false;
    /// Hiding deactivates the object (at the end of the animation, for animated widgets).
    bool m_disableOnHide = true;
    /// Raised by the plain show and hide, not by the animated ones.
    engine::Event<> onShow;
    engine::Event<> onHide;

    MVNCanvas* parentCanvas() const;
    /// The object's rectangle; cached by Init.
    engine::RectTransform& rectTransform();
    bool isVisible() const { return m_visible; }
    bool initialized() const { return m_initialized; }

    /// Once: remembers the canvas (which may be none), caches the rectangle and takes the visibility from
    /// the object's own switch. Overrides call this first.
    virtual void Init(MVNCanvas* canvas);
    virtual void Show();
    virtual void Hide();
    virtual void OnScreenWillShowAnimated() {}
    virtual void OnScreenWillHideAnimated() {}

    /// Init with the nearest canvas on this object or above, unless already initialised.
    void Init();
    /// Shown or hidden at once, raising nothing.
    void ShowImmediately();
    void HideImmediately();
    /// Writes the object's switch only when it differs from the mirror.
    void SetActive(bool active);

    void Awake() override;

protected:
    /// The canvas given to Init; stops with a clear message for widgets that cannot do without one.
    MVNCanvas& RequireCanvas();

    bool m_visible = false;
    bool m_isActive = false;
    bool m_initialized = false;
    engine::Ref<engine::RectTransform> m_rectTransform;
    engine::Ref<MVNCanvas> m_parentCanvas;
};

}  // namespace Morvane
