#pragma once
// A snapshot of a transform's local placement and parent that can be put back; the body forms also settle
// the body they move.

#include "engine/base/vector3.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

namespace engine {
class Rigidbody;
class Rigidbody2D;
}  // namespace engine

namespace Gadrin {

class PositionSaver {
public:
    /// Keeps the transform and its parent now, and saves its placement.
    explicit PositionSaver(engine::Transform& transform);
    virtual ~PositionSaver() = default;

    /// Saves the local scale, position and rotation angles.
    virtual void Save();
    /// Back under the saved parent, then the saved local scale, position and angles.
    virtual void Restore();

    engine::Vector3 localEuler() const { return m_localEuler; }
    engine::Vector3 localPos() const { return m_localPos; }
    engine::Vector3 localScale() const { return m_localScale; }
    engine::Transform* transform() const { return m_transform.get(); }
    engine::Transform* parent() const { return m_parent.get(); }

private:
    engine::Vector3 m_localEuler, m_localPos, m_localScale;
    engine::Ref<engine::Transform> m_transform;
    engine::Ref<engine::Transform> m_parent;
};

/// Restoring also stops the body.
class RigidbodyPositionSaver : public PositionSaver {
public:
    explicit RigidbodyPositionSaver(engine::Rigidbody& body);
    void Restore() override;
    engine::Rigidbody* body() const { return m_body.get(); }

private:
    engine::Ref<engine::Rigidbody> m_body;
};

/// Restoring holds the body kinematic while it is placed and leaves it dynamic; its velocity stays.
class Rigidbody2DPositionSaver : public PositionSaver {
public:
    explicit Rigidbody2DPositionSaver(engine::Rigidbody2D& body);
    void Restore() override;
    engine::Rigidbody2D* body() const { return m_body.get(); }

private:
    engine::Ref<engine::Rigidbody2D> m_body;
};

}  // namespace Gadrin
