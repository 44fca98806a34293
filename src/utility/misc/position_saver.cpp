/*
 * Writes a transform's placement back from the values copied at construction or at the last Save.
 * The body forms change the state of their physics body first and then run the base Restore.
 */
#include "utility/misc/position_saver.h"

#include "engine/physics/rigidbody.h"
#include "engine/physics2d/rigidbody2d.h"

namespace Gadrin {

PositionSaver::PositionSaver(engine::Transform& transform)
    : m_transform(transform), m_parent(transform.parent()) {
    Save();
}

void PositionSaver::Save() {
    m_localScale = m_transform->localScale();
    m_localPos = m_transform->localPosition();
    m_localEuler = m_transform->localEulerAngles();
}

void PositionSaver::Restore() {
    // The saved values are local to this parent, so it has to be in place before they are written.
    // Save does not refresh it: it stays the parent found at construction.
    m_transform->SetParent(m_parent.get());
    m_transform->localScale(m_localScale);
    m_transform->localPosition(m_localPos);
    m_transform->localEulerAngles(m_localEuler);
}

RigidbodyPositionSaver::RigidbodyPositionSaver(engine::Rigidbody& body)
    : PositionSaver(body.transform()), m_body(body) {}

void RigidbodyPositionSaver::Restore() {
    m_body->velocity(engine::Vector3::zero());
    m_body->angularVelocity(engine::Vector3::zero());
    PositionSaver::Restore();
}

Rigidbody2DPositionSaver::Rigidbody2DPositionSaver(engine::Rigidbody2D& body)
    : PositionSaver(body.transform()), m_body(body) {}

void Rigidbody2DPositionSaver::Restore() {
    m_body->isKinematic(true);
    PositionSaver::Restore();
    m_body->isKinematic(false);
}

}  // namespace Gadrin
