/*
 * Works out the transform's local position from anchors, pivot, anchored position and size delta,
 * and takes outside moves of that position back into the anchored one. The setters store their
 * value, raise _version and call Sync, which writes the local position and records what it was
 * derived from. OnTransformChanged and Relayout compare against that record to tell a new parent,
 * an outside move or a resized parent from a rectangle that stands as it was. A rectangle's own
 * size is not stored but worked out through its parents, so layout has to run from parent to
 * child.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>

#include "engine/base/mathf.h"

#include "engine/scene/scene_object.h"

namespace engine {

// _synced is not copied and starts out false, so the copy is placed from its anchored values at
// its next layout, whatever parent it has by then.
RectTransform::RectTransform(const RectTransform& other)
    : Transform(other),
      _anchorMin(other._anchorMin),
      _anchorMax(other._anchorMax),
      _pivot(other._pivot),
      _anchoredPosition(other._anchoredPosition),
      _sizeDelta(other._sizeDelta),
      _syncedLocal(other.localPosition()) {
    HearAncestorsChanges();
}

void RectTransform::anchorMin(Vector2 value) {
    _anchorMin = value;
    Changed();
}

void RectTransform::anchorMax(Vector2 value) {
    _anchorMax = value;
    Changed();
}

void RectTransform::pivot(Vector2 value) {
    _pivot = value;
    Changed();
}

// Unlike the other setters this does not sync the children: their anchors are measured on this
// rectangle's size and pivot, which a move leaves alone.
void RectTransform::anchoredPosition(Vector2 value) {
    _anchoredPosition = value;
    ++_version;
    Sync();
}

void RectTransform::sizeDelta(Vector2 value) {
    _sizeDelta = value;
    Changed();
}

// Moves the lower-left corner while the upper-right one stays. With pivot 0.5, sizeDelta 100 and
// anchoredPosition 0, offsetMin is -50; setting -30 makes sizeDelta 80 and anchoredPosition 10,
// and offsetMax is still 10 + 40 = 50.
void RectTransform::offsetMin(Vector2 value) {
    Vector2 offset = value - offsetMin();
    _sizeDelta -= offset;
    _anchoredPosition += Vector2::Scale(offset, Vector2::one() - _pivot);
    Changed();
}

void RectTransform::offsetMax(Vector2 value) {
    Vector2 offset = value - offsetMax();
    _sizeDelta += offset;
    _anchoredPosition += Vector2::Scale(offset, _pivot);
    Changed();
}

RectTransform* RectTransform::parentRect() const {
    return parent() != nullptr ? parent()->As<RectTransform>() : nullptr;
}

Vector2 RectTransform::parentSize() const {
    RectTransform* p = parentRect();
    return p != nullptr ? p->size() : Vector2();
}

// In a parent 400 wide, anchors 0 and 1 with a sizeDelta of -20 give 400 - 20 = 380. Without a
// parent rectangle, parentSize() is zero and sizeDelta alone is the size.
Vector2 RectTransform::SizeIn(Vector2 parentSize) const {
    return Vector2::Scale(parentSize, _anchorMax - _anchorMin) + _sizeDelta;
}

Vector2 RectTransform::size() const {
    return SizeIn(parentSize());
}

Rect RectTransform::rect() const {
    Vector2 s = size();
    return Rect(-Vector2::Scale(_pivot, s), s);
}

void RectTransform::GetLocalCorners(Vector3 (&corners)[4]) const {
    Rect r = rect();
    corners[0] = Vector3(r.xMin(), r.yMin(), 0);
    corners[1] = Vector3(r.xMin(), r.yMax(), 0);
    corners[2] = Vector3(r.xMax(), r.yMax(), 0);
    corners[3] = Vector3(r.xMax(), r.yMin(), 0);
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
    GetLocalCorners(corners);
    const Matrix4x4& toWorld = localToWorldMatrix();
    for (Vector3& corner : corners) corner = toWorld.MultiplyPoint3x4(corner);
}

Rect RectTransform::worldRect() const {
    Vector3 corners[4];
    GetWorldCorners(corners);
    Vector2 low = corners[0], high = corners[0];
    for (const Vector3& corner : corners) {
        low = Vector2::Min(low, corner);
        high = Vector2::Max(high, corner);
    }
    return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float length) {
    int i = axis == Axis::Horizontal ? 0 : 1;
    Vector2 delta = _sizeDelta;
    delta[i] = length - parentSize()[i] * (_anchorMax[i] - _anchorMin[i]);
    sizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float length) {
    int i = edge == Edge::Left || edge == Edge::Right ? 0 : 1;
    bool far = edge == Edge::Right || edge == Edge::Top;
    float anchor = far ? 1.0f : 0.0f;
    _anchorMin[i] = anchor;
    _anchorMax[i] = anchor;
    _sizeDelta[i] = length;
    // The far edges count inward, hence the minus. Inset 10, length 100 and pivot 0.5 put the
    // pivot at -60 from the right edge, or at 60 from the left.
    _anchoredPosition[i] = far ? -inset - length * (1 - _pivot[i]) : inset + length * _pivot[i];
    Changed();
}

Vector2 RectTransform::ScreenToLocal(Vector2 screenPoint) const {
    // The point of the rectangle's own plane that lies under the screen point, looking along z. Only the x
    // and y columns of the placement take part, so a rectangle flattened to a depth scale of 0 (as a squash
    // animation leaves it) still takes pointers; one scaled to nothing is under no point.
    const glm::mat4& m = localToWorldMatrix().m;
    float a = m[0][0], b = m[1][0], c = m[0][1], d = m[1][1];
    float determinant = a * d - b * c;
    // There is no inverse to apply. Infinity fails the upper bound tests in ContainsScreenPoint,
    // which then answers false.
    if (determinant == 0) return {Mathf::Infinity, Mathf::Infinity};
    float x = screenPoint.x - m[3][0], y = screenPoint.y - m[3][1];
    return {(d * x - b * y) / determinant, (a * y - c * x) / determinant};
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    Rect r = rect();
    Vector2 local = ScreenToLocal(screenPoint);
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Vector2 RectTransform::AnchorReference() const {
    RectTransform* p = parentRect();
    if (p == nullptr) return {};
    Rect parentArea = p->rect();
    // Between stretched anchors the pivot picks the point: anchors 0 and 1 with pivot 0.25 give
    // 0.25, which in a parent reaching from -100 to 100 is -50.
    Vector2 anchor = _anchorMin + Vector2::Scale(_anchorMax - _anchorMin, _pivot);
    return parentArea.min() + Vector2::Scale(parentArea.size(), anchor);
}

void RectTransform::Sync() {
    Vector3 local = localPosition();
    Vector2 wanted = AnchorReference() + _anchoredPosition;
    if (local.x != wanted.x || local.y != wanted.y) {
        // Keeps OnTransformChanged from taking this write for an outside move and adding it to
        // _anchoredPosition a second time.
        _syncing = true;
        localPosition(Vector3(wanted.x, wanted.y, local.z));
        _syncing = false;
    }
    _synced = true;
    _syncedParent = parent();
    _syncedLocal = localPosition();
    _parentSizeSeen = parentSize();
}

void RectTransform::Changed() {
    ++_version;
    Sync();
    SyncChildren();
}

void RectTransform::SyncChildren() {
    for (Transform* child : children()) {
        auto* rectChild = child->As<RectTransform>();
        if (rectChild == nullptr) continue;
        ++rectChild->_version;
        rectChild->Sync();
        // A stretched child changes size with this one, and its own children then follow it.
        if (rectChild->_anchorMin.x != rectChild->_anchorMax.x ||
            rectChild->_anchorMin.y != rectChild->_anchorMax.y)
            rectChild->SyncChildren();
    }
}

void RectTransform::EnsureLayout() {
    EnsureLayout(parentSize());
}

void RectTransform::Relayout(Vector2 parentSize) {
    if (!_synced || parent() != _syncedParent) {
        OnTransformChanged();
        return;
    }
    if (!(parentSize == _parentSizeSeen)) {
        ++_version;
        Sync();
    }
}

void RectTransform::OnTransformChanged() {
    ++_version;
    if (_syncing) return;
    Vector3 local = localPosition();
    if (!_synced || parent() != _syncedParent) {
        // A new parent with the world placement kept moved the local position: adopt it. Otherwise the
        // anchored values hold under the new parent.
        if (_synced && !(local == _syncedLocal)) _anchoredPosition = Vector2(local) - AnchorReference();
        Sync();
        return;
    }
    // Something other than Sync moved the transform, so the anchored position takes the same step:
    // a local x going from 30 to 35 turns an anchored x of 10 into 15. A change in z alone, or in
    // an ancestor, only raises _version.
    if (local.x != _syncedLocal.x || local.y != _syncedLocal.y) {
        _anchoredPosition += Vector2(local) - Vector2(_syncedLocal);
        _syncedLocal = local;
    }
}

}  // namespace engine
