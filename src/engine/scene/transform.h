#pragma once
// Position, rotation and scale of an object relative to its parent, and the hierarchy itself.
// World values are derived and cached; every change marks the subtree and bumps `revision` so that
// systems holding a copy (physics, layout) can tell a placement from outside.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/matrix4x4.h"
#include "engine/base/quaternion.h"
#include "engine/base/vector3.h"
#include "engine/scene/component.h"

namespace engine {

enum class Space { World, Self };

class Transform : public Component {
public:
    Transform() = default;
    /// A copy keeps the local placement and none of the hierarchy; Instantiate rebuilds that.
    Transform(const Transform& other);

    Vector3 localPosition() const { return _localPosition; }
    void localPosition(Vector3 value);
    Quaternion localRotation() const { return _localRotation; }
    void localRotation(Quaternion value);
    Vector3 localScale() const { return _localScale; }
    void localScale(Vector3 value);
    Vector3 localEulerAngles() const { return _localRotation.eulerAngles(); }
    void localEulerAngles(Vector3 value) { localRotation(Quaternion::Euler(value)); }

    Vector3 position() const { return localToWorldMatrix().GetPosition(); }
    void position(Vector3 value);
    Quaternion rotation() const {
        localToWorldMatrix();
        return _worldRotation;
    }
    void rotation(Quaternion value);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void eulerAngles(Vector3 value) { rotation(Quaternion::Euler(value)); }
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    /// The world scale, exact only without rotated, non-uniformly scaled parents.
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    void forward(Vector3 value) { rotation(Quaternion::LookRotation(value)); }

    /// In line while the placement is unchanged: the game asks for positions hundreds of times a frame.
    const Matrix4x4& localToWorldMatrix() const {
        if (_dirty) Refresh();
        return _localToWorld;
    }
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vector3 TransformPoint(Vector3 point) const { return localToWorldMatrix().MultiplyPoint3x4(point); }
    Vector3 InverseTransformPoint(Vector3 point) const {
        return worldToLocalMatrix().MultiplyPoint3x4(point);
    }
    Vector3 TransformDirection(Vector3 direction) const { return rotation() * direction; }
    Vector3 InverseTransformDirection(Vector3 direction) const;

    void Translate(Vector3 translation, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulerAngles, Space relativeTo = Space::Self);
    void Rotate(Vector3 axis, float angle, Space relativeTo = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float angle);
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up());

    Transform* parent() const { return _parent; }
    /// Re-parents, keeping the world placement unless told otherwise; nullptr makes it a root.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    int childCount() const { return static_cast<int>(_children.size()); }
    Transform& GetChild(int index) const;
    const std::vector<Transform*>& children() const { return _children; }
    /// A descendant by a path of names such as "Panel/Title"; active or not; nullptr when absent.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// Grows with every change to this transform's placement or parent.
    std::uint32_t revision() const { return _revision; }

protected:
    /// Called after this transform or an ancestor changed; layouts override it to follow. A transform that
    /// overrides it calls HearAncestorsChanges() as it is made, so that every change above reaches it.
    virtual void OnTransformChanged() {}
    void HearAncestorsChanges() { _heardBelow = true; }

private:
    friend class Scene;
    friend class SceneObject;
    void MarkChanged();
    void MarkSubtreeDirty();
    /// Works out the world matrix and rotation again after a change here or above.
    void Refresh() const;
    void Unlink();
    void Link(Transform* parent, int index);

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::one();
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    mutable Matrix4x4 _localToWorld;
    mutable Quaternion _worldRotation;
    /// Whether the world matrix must be worked out again. A dirty transform's whole subtree is dirty, as
    /// working a matrix out works out its ancestors' first.
    mutable bool _dirty = true;
    /// Whether this transform or one below it hears its ancestors' changes: never cleared, so that a
    /// subtree is passed over only when nothing in it listens.
    bool _heardBelow = false;
    std::uint32_t _revision = 0;
};

}  // namespace engine
