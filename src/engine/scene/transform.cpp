/*
 * Keeps each object's local pose and derives its world pose on demand. World setters convert their
 * input into the parent's space and store only local values. Each change goes through MarkChanged,
 * which raises the revision and marks the subtree's cached results stale; Refresh rebuilds them.
 * Link and Unlink edit the tree and the scene's root list but mark nothing, so their callers must
 * do so afterwards.
 */
#include "engine/scene/transform.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace engine {

// Only the local pose is copied. The parent and child links are not, so a copy has to be linked
// into a tree separately.
Transform::Transform(const Transform& other)
    : Component(other),
      _localPosition(other._localPosition),
      _localRotation(other._localRotation),
      _localScale(other._localScale) {}

void Transform::localPosition(Vector3 value) {
    _localPosition = value;
    MarkChanged();
}

void Transform::localRotation(Quaternion value) {
    _localRotation = value.normalized();
    MarkChanged();
}

void Transform::localScale(Vector3 value) {
    _localScale = value;
    MarkChanged();
}

// The parent's matrix stands on the left, so a point passes through the local pose first.
// Normalizing the product keeps rounding errors from building up down a deep chain.
void Transform::Refresh() const {
    Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
    _localToWorld = _parent != nullptr ? _parent->localToWorldMatrix() * local : local;
    _worldRotation =
        _parent != nullptr ? (_parent->rotation() * _localRotation).normalized() : _localRotation;
    _dirty = false;
}

void Transform::position(Vector3 value) {
    _localPosition = _parent != nullptr ? _parent->InverseTransformPoint(value) : value;
    MarkChanged();
}

// World rotation is parent times local, so the parent's inverse on the left leaves the local part.
void Transform::rotation(Quaternion value) {
    _localRotation =
        (_parent != nullptr ? Quaternion::Inverse(_parent->rotation()) * value : value).normalized();
    MarkChanged();
}

// Both values are converted before the single MarkChanged, so the subtree is marked once and not
// twice.
void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    _localPosition = _parent != nullptr ? _parent->InverseTransformPoint(position) : position;
    _localRotation =
        (_parent != nullptr ? Quaternion::Inverse(_parent->rotation()) * rotation : rotation).normalized();
    MarkChanged();
}

// Multiplies the local scales up the chain, axis by axis: 2 under a parent of 3 gives 6. Rotations
// between the levels play no part.
Vector3 Transform::lossyScale() const {
    Vector3 scale = _localScale;
    for (Transform* at = _parent; at != nullptr; at = at->_parent)
        scale = Vector3::Scale(scale, at->_localScale);
    return scale;
}

// Uses the rotation alone, so scale does not change the length of the direction.
Vector3 Transform::InverseTransformDirection(Vector3 direction) const {
    return Quaternion::Inverse(rotation()) * direction;
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
    position(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(Vector3 eulerAngles, Space relativeTo) {
    Quaternion turn = Quaternion::Euler(eulerAngles);
    // A turn on the right acts about the object's own axes, one on the left about the world's.
    if (relativeTo == Space::Self)
        localRotation(_localRotation * turn);
    else
        rotation(turn * rotation());
}

void Transform::Rotate(Vector3 axis, float angle, Space relativeTo) {
    if (relativeTo == Space::Self) axis = TransformDirection(axis);
    rotation(Quaternion::AngleAxis(angle, axis) * rotation());
}

// The offset from the point is turned along with the object: at x = 3, a half turn about the
// vertical axis through x = 1 takes the offset from 2 to -2 and the object to x = -1.
void Transform::RotateAround(Vector3 point, Vector3 axis, float angle) {
    Quaternion turn = Quaternion::AngleAxis(angle, axis);
    SetPositionAndRotation(point + turn * (position() - point), turn * rotation());
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    Vector3 direction = worldPosition - position();
    // At the target itself there is no direction to face, so the rotation stays as it is.
    if (direction.sqrMagnitude() > 0) rotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    // The walk starts at the new parent itself, so an object cannot become its own parent either.
    // A loop would keep every walk up the parents from ending.
    for (Transform* at = parent; at != nullptr; at = at->_parent) {
        if (at == this) {
            Log::Error("{} cannot become a child of its own descendant", object().name);
            return;
        }
    }
    bool isTemplate = object().isTemplate();
    if (parent != nullptr && parent->object().isTemplate() != isTemplate) {
        Log::Error("{} cannot move between a template and the scene", object().name);
        return;
    }
    // The world pose has to be read before Unlink clears the parent it depends on.
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();
    Unlink();
    Link(parent, -1);
    if (worldPositionStays) {
        Vector3 parentScale = parent != nullptr ? parent->lossyScale() : Vector3::one();
        // Divides out the new parent's scale: a world scale of 6 under a parent of 2 becomes a
        // local 3. A parent axis of 0 has no inverse, so that axis becomes 0.
        _localScale = {parentScale.x != 0 ? worldScale.x / parentScale.x : 0,
                       parentScale.y != 0 ? worldScale.y / parentScale.y : 0,
                       parentScale.z != 0 ? worldScale.z / parentScale.z : 0};
        SetPositionAndRotation(worldPosition, worldRotation);
    } else {
        MarkChanged();
    }
    // Comes last, so that callbacks woken or silenced by the new parent's state see the final
    // place and pose.
    object().RefreshActivation();
}

Transform& Transform::root() {
    Transform* at = this;
    while (at->_parent != nullptr) at = at->_parent;
    return *at;
}

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Fatal("child index " + std::to_string(index) + " out of range for " + object().name);
    }
    return *_children[static_cast<std::size_t>(index)];
}

// Takes one name per level, and the first child with that name wins: with two children called
// Menu, "Menu/Play" searches only the first. An empty path gives this transform, a missing name
// null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty() && at != nullptr) {
        std::size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : at->_children) {
            if (child->object().name == name) {
                next = child;
                break;
            }
        }
        at = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>& siblings =
        _parent != nullptr ? _parent->_children : object().scene().roots();
    auto at = std::find(siblings.begin(), siblings.end(), this);
    // The root of a template is in no sibling list, so it reports 0.
    return at == siblings.end() ? 0 : static_cast<int>(at - siblings.begin());
}

// The index counts places after this transform has been taken out: moving A to 1 in A, B, C gives
// B, A, C. A negative index, or one past the end, puts a child last.
void Transform::SetSiblingIndex(int index) {
    Transform* parent = _parent;
    if (parent == nullptr && object().isTemplate()) return;
    Unlink();
    Link(parent, index);
    MarkChanged();
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(-1);
}

void Transform::MarkChanged() {
    ++_revision;
    MarkSubtreeDirty();
}

void Transform::MarkSubtreeDirty() {
    _dirty = true;
    OnTransformChanged();
    // A child still dirty from an earlier change has a dirty subtree already: unless something in it
    // hears every change, there is nothing to tell it. A moving aircraft is marked several times a frame.
    for (Transform* child : _children) {
        // The skip relies on a dirty transform having only dirty descendants, so a change must
        // mark the whole subtree and never just one node.
        if (!child->_dirty || child->_heardBelow) child->MarkSubtreeDirty();
    }
}

void Transform::Unlink() {
    if (_parent != nullptr) {
        std::erase(_parent->_children, this);
        _parent = nullptr;
    } else if (!object().isTemplate()) {
        object().scene().RemoveRoot(*this);
    }
}

void Transform::Link(Transform* parent, int index) {
    _parent = parent;
    // Passes the flag up so that marking from above still reaches a listener in this subtree. The
    // climb can stop at the first ancestor that has it, since those above it were flagged at the
    // same time or earlier.
    if (_heardBelow) {
        for (Transform* at = parent; at != nullptr && !at->_heardBelow; at = at->_parent)
            at->_heardBelow = true;
    }
    if (parent == nullptr) {
        if (!object().isTemplate()) object().scene().AddRoot(*this, index);
        return;
    }
    auto& siblings = parent->_children;
    if (index < 0 || index >= static_cast<int>(siblings.size()))
        siblings.push_back(this);
    else
        siblings.insert(siblings.begin() + index, this);
}

}  // namespace engine
