/*
 * Turns pointer events into a scale effect and a click event. The press shrinks the button, and
 * the release goes through Press, which restores the scale and then invokes one of the two events.
 */
#include "meta/screens/rhomb_button.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"

namespace velmora {

void RhombButton::Awake() {
    Init();
}

void RhombButton::Init() {
    // A second run during a press would take the shrunken scale for the rest scale.
    if (inited) return;
    inited = true;
    m_clickEvent.AddListener(std::function<void()>([] {}));
    m_rectTransform = dynamic_cast<engine::RectTransform*>(&transform());
    scale = transform().localScale();
}

engine::RectTransform* RhombButton::rect() {
    // Looked up on demand, so a caller may ask before Init has run.
    if (!m_rectTransform) m_rectTransform = dynamic_cast<engine::RectTransform*>(&transform());
    return m_rectTransform.get();
}

void RhombButton::AddButtonListener(std::function<void(const std::string&)> action, std::string text) {
    m_clickEventParam.AddListener(std::move(action));
    parameter = std::move(text);
}

void RhombButton::OnPointerDown(engine::PointerEventData&) {
    // Computed from the rest scale, so repeated presses don't shrink the button further.
    if (animate) transform().localScale(scale * kPressedScale);
}

void RhombButton::OnPointerUp(engine::PointerEventData&) {
    Press();
}

void RhombButton::Press() {
    if (animate) transform().localScale(scale);
    // Tests whether a parameter was set, not its content: an empty text also silences the plain
    // listeners.
    if (parameter) {
        m_clickEventParam.Invoke(*parameter);
    } else {
        m_clickEvent.Invoke();
    }
}

}  // namespace velmora
