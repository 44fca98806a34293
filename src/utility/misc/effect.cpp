/*
 * Replays one copy of a particle template. Each Play form goes through Init first, so callers need
 * no set-up call, but the template must be assigned before the first use.
 */
#include "utility/misc/effect.h"

#include "engine/graphics/particle_system.h"
#include "engine/scene/scene.h"

namespace Gadrin {

void Effect::Init() {
    if (m_initialized && m_effectTransform) return;
    m_initialized = true;
    engine::SceneObject& copy = engine::Instantiate(m_effectTemplate->object());
    m_effectTransform = copy.transform();
    // References left from a lost instance are dropped before the new copy's systems are gathered.
    m_effects.clear();
    for (engine::ParticleSystem* system : copy.GetComponentsInChildren<engine::ParticleSystem>(true))
        m_effects.emplace_back(*system);
    m_effectsLength = static_cast<int>(m_effects.size());
}

void Effect::Play() {
    Init();
    for (int i = 0; i < m_effectsLength; ++i) m_effects[i]->Play(false);
}

void Effect::Play(engine::Vector3 position) {
    Init();
    // Moving comes before playing, so the restarted systems begin at the new place.
    m_effectTransform->position(position);
    Play();
}

void Effect::Play(engine::Vector3 position, engine::Vector3 normal) {
    Init();
    m_effectTransform->SetPositionAndRotation(position, engine::Quaternion::LookRotation(normal));
    Play();
}

}  // namespace Gadrin
