/*
 * Initialises components, switches their objects on and off, and copies a transform's position and
 * angles into a state record and back. Awake and InstantiateWithId both lead to Init, which fills
 * the cached fields that SetActive depends on.
 */
#include "utility/misc/base_behaviour.h"

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace Gadrin {

void TransfromState::Save(BaseBehaviour& behaviour) {
    position = behaviour.transform().position();
    euler = behaviour.transform().eulerAngles();
}

void TransfromState::Load(BaseBehaviour& behaviour) const {
    behaviour.transform().position(position);
    behaviour.transform().eulerAngles(euler);
}

void BaseBehaviour::Init() {
    m_transfrom = &transform();
    m_activeSelf = object().activeSelf();
}

void BaseBehaviour::Awake() {
    if (!initOnAwake || initialized) return;
    Init();
    initialized = true;
}

BaseBehaviour& BaseBehaviour::InstantiateWithId(int id, const BaseBehaviour& original) {
    BaseBehaviour& copy = engine::Instantiate(original);
    // This call neither checks nor sets the initialized flag, so an Init override must tolerate
    // running twice on one copy.
    copy.Init();
    copy.m_id = id;
    return copy;
}

void BaseBehaviour::SetActive(bool active) {
    // The comparison uses the recorded switch, so a change made directly on the object goes
    // unnoticed until Init runs again.
    if (active == m_activeSelf) return;
    object().SetActive(active);
    m_activeSelf = active;
}

}  // namespace Gadrin
