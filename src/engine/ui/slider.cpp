/*
 * Keeps a value inside a range and shows it by moving the anchors of the fill and handle, or by an
 * image's fill amount. Changes to the value or its range go through Set, which clamps, refreshes
 * the visuals and then notifies listeners. Presses and drags become a fraction along the parent
 * rectangle and reach Set through normalizedValue.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/base/mathf.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine {

float Slider::Clamped(float v) const {
    // The bounds are sorted first, so a backward range such as 10 to 0 still clamps to 0..10.
    v = Mathf::Clamp(v, std::min(_min, _max), std::max(_min, _max));
    return _wholeNumbers ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    float next = Clamped(v);
    // Compared after clamping: asking for 12 in a 0..10 range that already stands at 10 raises no
    // event.
    bool changed = next != _value;
    _value = next;
    // Needed even for an unchanged value: raising the maximum from 10 to 20 moves a value of 5
    // from 0.5 to 0.25.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(_value);
}

float Slider::normalizedValue() const {
    return _min == _max ? 0 : Mathf::InverseLerp(_min, _max, _value);
}

void Slider::normalizedValue(float v) {
    value(Mathf::Lerp(_min, _max, v));
}

void Slider::minValue(float v) {
    _min = v;
    Set(_value, true);
}

void Slider::maxValue(float v) {
    _max = v;
    Set(_value, true);
}

void Slider::wholeNumbers(bool v) {
    _wholeNumbers = v;
    Set(_value, true);
}

void Slider::direction(Direction v) {
    _direction = v;
    UpdateVisuals();
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    Set(_value, false);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    int i = axis();
    if (RectTransform* fill = fillRect.get()) {
        Vector2 low(0, 0), high(1, 1);
        auto* image = fill->object().GetComponent<Image>();
        if (image != nullptr && image->type() == Image::Type::Filled) {
            image->fillAmount(n);
        } else if (reversed()) {
            // Reversed, the fill grows from the far end: n = 0.25 spans anchors 0.75 to 1.
            low[i] = 1 - n;
        } else {
            high[i] = n;
        }
        if (!(fill->anchorMin() == low)) fill->anchorMin(low);
        if (!(fill->anchorMax() == high)) fill->anchorMax(high);
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 low = handle->anchorMin(), high = handle->anchorMax();
        low[i] = high[i] = reversed() ? 1 - n : n;
        if (!(handle->anchorMin() == low)) handle->anchorMin(low);
        if (!(handle->anchorMax() == high)) handle->anchorMax(high);
    }
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) {
    // Without the threshold, UIModule::Drag starts the drag on the press itself and calls OnDrag
    // each frame while held.
    data.useDragThreshold = false;
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (!IsInteractable()) return;
    // Grabbing the handle keeps the point grabbed under the pointer; pressing elsewhere jumps there.
    _grabOffset = {};
    RectTransform* handle = handleRect.get();
    if (handle != nullptr && handle->ContainsScreenPoint(data.position)) {
        Vector2 local = handle->ScreenToLocal(data.position);
        // A handle grabbed 3 units right of its centre stores 3, which UpdateDrag subtracts so the
        // handle does not jump.
        _grabOffset = local - handle->rect().center();
    } else {
        UpdateDrag(data);
    }
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsInteractable()) UpdateDrag(data);
}

void Slider::UpdateDrag(const PointerEventData& data) {
    RectTransform* handle = handleRect.get();
    RectTransform* fill = fillRect.get();
    Transform* area = handle != nullptr ? handle->parent() : (fill != nullptr ? fill->parent() : nullptr);
    auto* container = dynamic_cast<RectTransform*>(area);
    if (container == nullptr) return;
    Rect r = container->rect();
    int i = axis();
    float length = r.size()[i];
    if (length <= 0) return;
    Vector2 local = container->ScreenToLocal(data.position) - _grabOffset;
    // With the area starting at -50 and 200 long, a local position of 0 gives 50 / 200 = 0.25.
    float n = Mathf::Clamp01((local[i] - r.min()[i]) / length);
    normalizedValue(reversed() ? 1 - n : n);
}

}  // namespace engine
