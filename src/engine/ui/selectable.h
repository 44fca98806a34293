#pragma once
// The base of the interactive controls: interactable or not (by its own switch and the groups above), and
// tinted by state (normal, highlighted under the pointer, pressed, disabled) with a cross-fade of its
// target graphic in real time.

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"
#include "engine/ui/event_system.h"

namespace engine {

class Graphic;

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.961f, 0.961f, 0.961f, 1};
    Color pressedColor{0.784f, 0.784f, 0.784f, 1};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;  ///< seconds of real time
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint };
    enum class State { Normal, Highlighted, Pressed, Disabled };

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    /// Tinted by state; the graphic on the same object when left empty.
    Ref<Graphic> targetGraphic;

    bool interactable() const { return _interactable; }
    void interactable(bool value);
    /// Its own switch, and no group above that forbids interaction.
    bool IsInteractable() const;
    State currentState() const { return _state; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

protected:
    Selectable() = default;
    Selectable(const Selectable& other);

private:
    friend class UIModule;
    /// Moves to the state the pointer and the groups call for; once a frame, and at once when enabled.
    void Refresh(bool instant);

    bool _interactable = true;
    bool _pointerInside = false;
    bool _pointerDown = false;
    State _state = State::Normal;
    bool _stateShown = false;
};

/// A push button: clicked by a press released over it.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& data) override;
};

}  // namespace engine
