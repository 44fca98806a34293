/*
 * Keeps the visual state of a pressable element and runs a button's click. The pointer handlers
 * record whether the pointer is down and inside, and Refresh turns those flags and IsInteractable
 * into one state and fades the target graphic to that state's tint. Enabling and disabling add the
 * element to and take it from the current UIModule's list.
 */
#include "engine/ui/selectable.h"

#include <algorithm>
#include <optional>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_module.h"

namespace engine {

Selectable::Selectable(const Selectable& other)
    : Component(other),
      transition(other.transition),
      colors(other.colors),
      targetGraphic(other.targetGraphic),
      _interactable(other._interactable) {}

void Selectable::interactable(bool value) {
    if (value == _interactable) return;
    _interactable = value;
    if (isActiveAndEnabled()) Refresh(false);
}

bool Selectable::IsInteractable() const {
    if (!_interactable) return false;
    // The nearest enabled groups decide, read in place: this runs for every button every frame.
    for (Transform* at = &transform(); at != nullptr; at = at->parent()) {
        std::optional<bool> decided;
        at->object().VisitComponents<CanvasGroup>([&](CanvasGroup& group) {
            if (!group.enabled()) return true;
            // A group that forbids interaction settles it, and one that allows it settles it only
            // when it ignores its parents; otherwise the walk goes on upward. A button in such an
            // ignoring group stays usable inside a window whose own group is not interactable.
            if (!group.interactable)
                decided = false;
            else if (group.ignoreParentGroups)
                decided = true;
            return !decided;
        });
        if (decided) return *decided;
    }
    return true;
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    if (UIModule* module = UIModule::current()) module->_selectables.emplace_back(this);
    // OnDisable left the graphic white, so the tint must be applied again even if the state is the
    // same as before.
    _stateShown = false;
    Refresh(true);
}

void Selectable::OnDisable() {
    if (UIModule* module = UIModule::current())
        std::erase_if(module->_selectables,
                      [this](const Ref<Selectable>& s) { return s.get() == this || !s; });
    // A press or hover must not outlive the disabling, or the element would come back looking
    // pressed.
    _pointerDown = false;
    _pointerInside = false;
    if (Graphic* graphic = targetGraphic.get(); graphic != nullptr && transition == Transition::ColorTint)
        graphic->rendererColor(Color::white());
}

void Selectable::OnPointerDown(PointerEventData& /*data*/) {
    if (!IsInteractable()) return;
    _pointerDown = true;
    EventSystem::SetSelectedGameObject(&object());
    Refresh(false);
}

// Clears the press without asking IsInteractable, so an element that was switched off while held
// does not stay pressed.
void Selectable::OnPointerUp(PointerEventData& /*data*/) {
    _pointerDown = false;
    Refresh(false);
}

void Selectable::OnPointerEnter(PointerEventData& /*data*/) {
    _pointerInside = true;
    Refresh(false);
}

void Selectable::OnPointerExit(PointerEventData& /*data*/) {
    _pointerInside = false;
    Refresh(false);
}

void Selectable::Refresh(bool instant) {
    State state = State::Normal;
    if (!IsInteractable())
        state = State::Disabled;
    else if (_pointerDown && _pointerInside)
        state = State::Pressed;
    else if (_pointerInside)
        state = State::Highlighted;
    // Starting the same fade again on each call would keep restarting it.
    if (state == _state && _stateShown) return;
    _state = state;
    _stateShown = true;
    Graphic* graphic = targetGraphic.get();
    if (graphic == nullptr || transition != Transition::ColorTint) return;
    // Indexed by the number of the State, so the order here must match that enum.
    const Color* tints[4] = {&colors.normalColor, &colors.highlightedColor, &colors.pressedColor,
                             &colors.disabledColor};
    Color tint = *tints[static_cast<int>(state)] * colors.colorMultiplier;
    graphic->CrossFadeColor(tint, instant ? 0 : colors.fadeDuration, true, true);
}

void Button::OnPointerClick(PointerEventData& /*data*/) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine
