#pragma once
// A view that moves its content inside a viewport by dragging or the wheel, with inertia after a release and
// an elastic pull back when dragged past the content's edges. Put a RectMask2D on the viewport to clip.

#include "engine/base/vector2.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/ui/event_system.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    /// The visible area; this object's rectangle when empty.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    /// Seconds the elastic pull back takes, roughly.
    float elasticity = 0.1f;
    bool inertia = true;
    /// The share of the speed kept after one second.
    float decelerationRate = 0.135f;
    /// Canvas units per wheel step.
    float scrollSensitivity = 1;
    /// Raised with normalizedPosition whenever the content moved.
    Event<Vector2> onValueChanged;

    Vector2 velocity() const { return _velocity; }
    void velocity(Vector2 value) { _velocity = value; }
    /// 0 to 1 on each axis: 0 shows the content's left or bottom edge, 1 its right or top edge.
    Vector2 normalizedPosition();
    void normalizedPosition(Vector2 value);
    float verticalNormalizedPosition() { return normalizedPosition().y; }
    void verticalNormalizedPosition(float value) { SetNormalized(value, 1); }

    void OnEnable() override;
    void OnDisable() override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

private:
    friend class UIModule;
    struct Bounds {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
        friend bool operator==(const Bounds&, const Bounds&) = default;
    };
    /// One frame of inertia and elasticity, in real time.
    void Step(float dt);
    RectTransform* View() const;
    void UpdateBounds();
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentPosition(Vector2 position);
    void SetNormalized(float value, int axis);
    void Notify();

    Bounds _view, _content, _previousView, _previousContent;
    Vector2 _velocity;
    Vector2 _previousPosition;
    Vector2 _pointerStart;
    Vector2 _contentStart;
    bool _dragging = false;
};

}  // namespace engine
