/*
 * Scrolls a content rectangle inside a view by moving the content's anchoredPosition. UpdateBounds
 * measures both rectangles in the view's local space, and CalculateOffset tells from those bounds
 * how far the content must go back to cover the view, so the bounds have to be fresh before it is
 * asked. The drag and wheel handlers move the content at once; Step then runs the glide and the
 * pull back, measures the drag's speed and raises onValueChanged.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/base/mathf.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_module.h"

namespace engine {

namespace {

/// How far an over-stretched drag shows: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    // The result approaches viewSize but never reaches it: in a view of 200, an overstretch of 100
    // shows as (1 - 1 / 1.275) * 200, about 43.
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           Mathf::Sign(overStretching);
}

}  // namespace

RectTransform* ScrollRect::View() const {
    if (RectTransform* view = viewport.get()) return view;
    return transform().As<RectTransform>();
}

void ScrollRect::OnEnable() {
    if (UIModule* module = UIModule::current()) module->_scrollRects.emplace_back(this);
    UpdateBounds();
    // Starting from the present state keeps the first Step from reporting a change when nothing
    // has moved since.
    _previousView = _view;
    _previousContent = _content;
    if (RectTransform* moved = content.get()) _previousPosition = moved->anchoredPosition();
}

void ScrollRect::OnDisable() {
    if (UIModule* module = UIModule::current())
        std::erase_if(module->_scrollRects,
                      [this](const Ref<ScrollRect>& s) { return s.get() == this || !s; });
    _dragging = false;
    _velocity = {};
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = View();
    RectTransform* moved = content.get();
    if (view == nullptr) return;
    Rect area = view->rect();
    _view = {area.min(), area.max()};
    if (moved == nullptr) {
        // With equal bounds there is nothing to pull back and nothing hidden to scroll to.
        _content = _view;
        return;
    }
    Vector3 corners[4];
    moved->GetWorldCorners(corners);
    Vector2 low(Mathf::Infinity, Mathf::Infinity), high(-Mathf::Infinity, -Mathf::Infinity);
    for (const Vector3& corner : corners) {
        Vector2 local = view->InverseTransformPoint(corner);
        low = Vector2::Min(low, local);
        high = Vector2::Max(high, local);
    }
    // Content smaller than the view counts as the view's size, placed by the content's pivot.
    Vector2 size = high - low, position = (low + high) * 0.5f;
    Vector2 excess = _view.size() - size;
    Vector2 pivot = moved->pivot();
    for (int i = 0; i < 2; ++i) {
        if (excess[i] > 0) {
            // Take a view from -100 to 100 and content from 0 to 100 with pivot 1. The excess is
            // 100, so the centre goes from 50 to 0 and the size becomes 200: content resting at
            // the top counts as filling the view and is not pulled.
            position[i] -= excess[i] * (pivot[i] - 0.5f);
            size[i] = _view.size()[i];
        }
    }
    _content = {position - size * 0.5f, position + size * 0.5f};
}

// Returns the correction needed once the content has moved by delta. With a view from -100 to 100
// and content from -150 to 150, a delta of 80 brings the left edge to -70, so the offset is -30.
// UpdateBounds makes the content at least as large as the view, so an axis has a gap on one side
// at most.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Vector2 low = _content.min + delta, high = _content.max + delta;
    if (horizontal) {
        if (low.x > _view.min.x)
            offset.x = _view.min.x - low.x;
        else if (high.x < _view.max.x)
            offset.x = _view.max.x - high.x;
    }
    if (vertical) {
        if (high.y < _view.max.y)
            offset.y = _view.max.y - high.y;
        else if (low.y > _view.min.y)
            offset.y = _view.min.y - low.y;
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* moved = content.get();
    if (moved == nullptr) return;
    Vector2 current = moved->anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    // Skipping an unchanged position avoids raising the content's layout version for nothing.
    if (position.x == current.x && position.y == current.y) return;
    moved->anchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*data*/) {
    _velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    RectTransform* view = View();
    if (view == nullptr || content.get() == nullptr) return;
    UpdateBounds();
    _pointerStart = view->ScreenToLocal(data.position);
    _contentStart = content->anchoredPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    RectTransform* view = View();
    if (!_dragging || view == nullptr || content.get() == nullptr) return;
    UpdateBounds();
    // Measured from where the drag began rather than from the last event, so clamping on the way
    // does not make the content lose the pointer.
    Vector2 position = _contentStart + (view->ScreenToLocal(data.position) - _pointerStart);
    // _content describes the content where it stands now, so the delta is taken from its current
    // position and not from _contentStart.
    Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        for (int i = 0; i < 2; ++i) {
            // The offset was added in full above, and a softened part of the overstretch is given
            // back here. Dragged 30 too far in a view of 200, the content shows about 15 past the
            // edge.
            if (offset[i] != 0) position[i] -= RubberDelta(offset[i], _view.size()[i]);
        }
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& /*data*/) {
    _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (content.get() == nullptr) return;
    UpdateBounds();
    Vector2 delta = data.scrollDelta;
    // A vertical wheel moves a horizontal-only view sideways.
    if (!vertical && horizontal && std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    // Turning the wheel away (positive) shows what lies above: the content moves down.
    Vector2 position = content->anchoredPosition() + Vector2(-delta.x, -delta.y) * scrollSensitivity;
    // Elastic content may overshoot here; Step pulls it back.
    if (movementType == MovementType::Clamped)
        position += CalculateOffset(position - content->anchoredPosition());
    SetContentPosition(position);
}

void ScrollRect::Step(float dt) {
    RectTransform* moved = content.get();
    if (moved == nullptr) return;
    UpdateBounds();
    Vector2 offset = CalculateOffset({});
    if (!_dragging && dt > 0 && (offset.sqrMagnitude() > 0 || _velocity.sqrMagnitude() > 0)) {
        Vector2 position = moved->anchoredPosition();
        for (int i = 0; i < 2; ++i) {
            if (movementType == MovementType::Elastic && offset[i] != 0) {
                float speed = _velocity[i];
                position[i] = Mathf::SmoothDamp(position[i], position[i] + offset[i], speed, elasticity, dt);
                // SmoothDamp updates speed in place. Cutting off values under 1 lets the motion
                // come to rest.
                _velocity[i] = std::fabs(speed) < 1 ? 0 : speed;
            } else if (inertia) {
                // The power of dt makes the decay independent of the frame rate: at 0.135, half a
                // second keeps about 0.37 of the speed however many steps it is split into.
                _velocity[i] *= std::pow(decelerationRate, dt);
                if (std::fabs(_velocity[i]) < 1) _velocity[i] = 0;
                position[i] += _velocity[i] * dt;
            } else {
                _velocity[i] = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            UpdateBounds();
            position += CalculateOffset(position - moved->anchoredPosition());
        }
        SetContentPosition(position);
    }
    // The drag's speed is gathered here so that the glide has it after the release. At a dt of
    // 0.02 each step goes a fifth of the way to the measured speed, so holding the pointer still
    // before letting go lets the speed die down.
    if (_dragging && inertia && dt > 0) {
        Vector2 measured = (moved->anchoredPosition() - _previousPosition) / dt;
        _velocity = Vector2::Lerp(_velocity, measured, dt * 10);
    }
    if (!(_view == _previousView) || !(_content == _previousContent) ||
        !(moved->anchoredPosition() == _previousPosition)) {
        Notify();
        // Stored after the handlers have run, so a position that a handler sets through
        // normalizedPosition is not reported again by the next Step.
        _previousView = _view;
        _previousContent = _content;
        _previousPosition = moved->anchoredPosition();
    }
}

void ScrollRect::Notify() {
    onValueChanged.Invoke(normalizedPosition());
}

Vector2 ScrollRect::normalizedPosition() {
    UpdateBounds();
    Vector2 result;
    for (int i = 0; i < 2; ++i) {
        float hidden = _content.size()[i] - _view.size()[i];
        // Nothing is hidden, so dividing would blow up; the answer is then just 0 or 1.
        if (hidden <= 0.001f)
            result[i] = _view.min[i] > _content.min[i] + 0.001f ? 1.0f : 0.0f;
        else
            result[i] = (_view.min[i] - _content.min[i]) / hidden;
    }
    return result;
}

void ScrollRect::normalizedPosition(Vector2 value) {
    SetNormalized(value.x, 0);
    SetNormalized(value.y, 1);
}

void ScrollRect::SetNormalized(float value, int axis) {
    RectTransform* moved = content.get();
    if (moved == nullptr) return;
    UpdateBounds();
    float hidden = _content.size()[axis] - _view.size()[axis];
    // Inverts normalizedPosition: with the view's lower edge at -100 and 200 hidden, a value of 1
    // wants the content's lower edge at -300. The value is not clamped.
    float wantedMin = _view.min[axis] - value * hidden;
    Vector2 position = moved->anchoredPosition();
    position[axis] += wantedMin - _content.min[axis];
    if (std::fabs(moved->anchoredPosition()[axis] - position[axis]) > 0.01f) {
        moved->anchoredPosition(position);
        UpdateBounds();
        // Otherwise a glide still under way would carry the content off the position just set.
        _velocity[axis] = 0;
    }
}

}  // namespace engine
