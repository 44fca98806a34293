#pragma once
// A value between a minimum and a maximum, shown by a fill rectangle and a handle, and set by pressing or
// dragging along the slider's area. A filled image as the fill gets its fill amount set instead of its
// anchors.

#include "engine/scene/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Event<float> onValueChanged;

    float value() const { return _value; }
    /// Clamped (and rounded with wholeNumbers); raises onValueChanged when it changes.
    void value(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void normalizedValue(float v);
    float minValue() const { return _min; }
    void minValue(float v);
    float maxValue() const { return _max; }
    void maxValue(float v);
    bool wholeNumbers() const { return _wholeNumbers; }
    void wholeNumbers(bool v);
    Direction direction() const { return _direction; }
    void direction(Direction v);

    void OnEnable() override;
    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;

private:
    void Set(float v, bool notify);
    float Clamped(float v) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& data);
    int axis() const {
        return _direction == Direction::LeftToRight || _direction == Direction::RightToLeft ? 0 : 1;
    }
    bool reversed() const {
        return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
    }

    float _min = 0, _max = 1, _value = 0;
    bool _wholeNumbers = false;
    Direction _direction = Direction::LeftToRight;
    Vector2 _grabOffset;
};

}  // namespace engine
