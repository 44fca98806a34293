/*
 * Turns a change of selection into changes on the image and the overlay. Clicks, Toggle, Select
 * and SetSelectedImmediately all store isSelected and end in Apply, which draws from that field.
 * Init runs before the state is stored, so the unselected sprite and scale are read before a
 * selection overwrites them.
 */
#include "widgets/selectable.h"

#include "engine/base/mathf.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "utility/scheduler/invoker.h"

namespace Morvane {

void MVNSelectable::Init() {
    if (m_initialized) return;
    if (engine::Image* image = m_selectionImage.get()) {
        m_defaultSprite = image->sprite();
        m_defaultScale = image->transform().localScale();
    }
    // Set before the call below, which runs Init again: with the flag still down the two would
    // call each other without end.
    m_initialized = true;
    isSelected = m_selectedByDefault;
    SetSelectedImmediately(m_selectedByDefault);
}

void MVNSelectable::SetSelectedImmediately(bool select) {
    Init();
    isSelected = select;
    Apply(false);
}

void MVNSelectable::Select(bool select) {
    // A selection made before Awake initialises here, so the later Awake finds the work done and
    // does not put the default selection back.
    Init();
    isSelected = select;
    Apply(m_selectionSettings.animatedTransition);
}

void MVNSelectable::Toggle() {
    Select(!isSelected);
}

void MVNSelectable::OnPointerClick(engine::PointerEventData& /*data*/) {
    Toggle();
}

void MVNSelectable::Apply(bool animated) {
    const SelectionSettings& settings = m_selectionSettings;
    engine::Image* image = m_selectionImage.get();
    float duration = animated ? settings.transitionDuration : 0;
    // Methods combine as bits: Color with Scale is 1 | 8 = 9, and the tests below each look at
    // their own bit. The sprite changes at once even when animated.
    if (HasMethod(SelectionMethod::SpriteSwap) && image != nullptr)
        image->sprite(isSelected ? settings.selectedSprite : m_defaultSprite);
    if (HasMethod(SelectionMethod::OverlayObject)) {
        if (engine::Image* overlay = settings.overlayImage.get())
            overlay->CrossFadeAlpha(isSelected ? 1.0f : 0.0f, duration, true);
    }
    // The colour is always the rendered tint, so that a selection shown at once and one shown animated
    // never leave each other's colour behind.
    if (HasMethod(SelectionMethod::Color) && image != nullptr)
        image->CrossFadeColor(isSelected ? settings.selectedColor : settings.basicColor, duration, true,
                              true);
    if (HasMethod(SelectionMethod::Scale) && image != nullptr) {
        if (animated)
            Gadrin::Invoker::StartRoutine({this, &MVNSelectable::ScaleTowards}, duration, false);
        else
            image->transform().localScale(isSelected ? settings.selectedScale : m_defaultScale);
    }
}

void MVNSelectable::ScaleTowards(float n) {
    engine::Image* image = m_selectionImage.get();
    if (image == nullptr) return;
    n = engine::Mathf::Clamp01(n);
    // Starts from the opposite state's scale, not from the present one: between 1 and 1.1, n = 0.5
    // gives 1.05 in either direction.
    image->transform().localScale(
        isSelected ? engine::Vector3::Lerp(m_defaultScale, m_selectionSettings.selectedScale, n)
                   : engine::Vector3::Lerp(m_selectionSettings.selectedScale, m_defaultScale, n));
}

}  // namespace Morvane
