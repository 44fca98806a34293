#pragma once
// The transform of an interface element: a rectangle placed against its parent's rectangle. The anchors are
// fractions of the parent's rectangle (a point when anchorMin equals anchorMax, a stretch otherwise); the
// pivot is the fraction of this rectangle that stands at the anchor plus anchoredPosition; sizeDelta is the
// size beyond what the anchors span. The local position follows from these and stays in step with them:
// moving the transform by other means moves anchoredPosition with it.

#include <cstdint>

#include "engine/base/rect.h"
#include "engine/base/vector2.h"
#include "engine/scene/transform.h"

namespace engine {

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform() { HearAncestorsChanges(); }
    RectTransform(const RectTransform& other);

    Vector2 anchorMin() const { return _anchorMin; }
    void anchorMin(Vector2 value);
    Vector2 anchorMax() const { return _anchorMax; }
    void anchorMax(Vector2 value);
    Vector2 pivot() const { return _pivot; }
    void pivot(Vector2 value);
    Vector2 anchoredPosition() const { return _anchoredPosition; }
    void anchoredPosition(Vector2 value);
    Vector2 sizeDelta() const { return _sizeDelta; }
    void sizeDelta(Vector2 value);
    /// The lower-left corner's offset from the lower-left anchor.
    Vector2 offsetMin() const { return _anchoredPosition - Vector2::Scale(_sizeDelta, _pivot); }
    void offsetMin(Vector2 value);
    /// The upper-right corner's offset from the upper-right anchor.
    Vector2 offsetMax() const {
        return _anchoredPosition + Vector2::Scale(_sizeDelta, Vector2::one() - _pivot);
    }
    void offsetMax(Vector2 value);

    /// The rectangle in local coordinates: the pivot is at the origin.
    Rect rect() const;
    /// Corners in world space (screen pixels under an overlay canvas): lower left, upper left, upper right,
    /// lower right.
    void GetWorldCorners(Vector3 (&corners)[4]) const;
    void GetLocalCorners(Vector3 (&corners)[4]) const;
    /// The world corners' bounding box.
    Rect worldRect() const;
    /// Makes the rectangle `size` long on an axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Anchors to one edge of the parent, `inset` from it, `size` long.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    /// A screen point in local coordinates (as rect() uses).
    Vector2 ScreenToLocal(Vector2 screenPoint) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;

    /// Grows whenever this rectangle may have changed in size or place, its own doing or an ancestor's.
    std::uint32_t layoutVersion() const { return _version; }
    /// Brings the local position up to date with a parent that changed since; the interface calls it each
    /// frame from the root down, so copies and new parents settle without anyone asking.
    void EnsureLayout();

protected:
    void OnTransformChanged() override;

private:
    friend class UIModule;
    /// EnsureLayout as the interface's walk calls it, knowing the parent's size already: working it out
    /// here would climb to the root again for every rectangle.
    /// In line: the walks ask it of every rectangle in every frame, and most stand as they were.
    void EnsureLayout(Vector2 parentSize) {
        if (!_synced || parent() != _syncedParent || !(parentSize == _parentSizeSeen)) Relayout(parentSize);
    }
    /// EnsureLayout's work, where the parent or its size changed or nothing was laid out yet.
    void Relayout(Vector2 parentSize);
    /// The size this rectangle has inside a parent of `parentSize`.
    Vector2 SizeIn(Vector2 parentSize) const;
    Vector2 size() const;
    Vector2 parentSize() const;
    RectTransform* parentRect() const;
    Vector2 AnchorReference() const;
    /// Sets the local position from the anchored one.
    void Sync();
    /// After this rectangle's size or pivot changed: children follow at once.
    void Changed();
    void SyncChildren();

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta{100, 100};
    std::uint32_t _version = 1;
    // What the local position was last derived from.
    bool _synced = false;
    bool _syncing = false;
    Transform* _syncedParent = nullptr;
    Vector3 _syncedLocal;
    Vector2 _parentSizeSeen;
};

}  // namespace engine
