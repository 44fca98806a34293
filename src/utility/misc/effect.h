#pragma once
// A particle-effect data asset: one instance of its particle template, made on first use and replayed at a
// point. Playing it again while it still runs moves that same instance and restarts it.

#include <vector>

#include "engine/base/quaternion.h"
#include "engine/base/vector3.h"
#include "engine/scene/assets.h"
#include "engine/scene/ref.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

namespace Gadrin {

class Effect : public engine::Asset {
public:
    engine::Ref<engine::ParticleSystem> m_effectTemplate;        ///< the particle system to copy
    engine::Ref<engine::Transform> m_effectTransform;            ///< of the one instance
    std::vector<engine::Ref<engine::ParticleSystem>> m_effects;  ///< the instance's, its children's too
    int m_effectsLength = 0;

    /// Makes the instance once: a copy of the template's object at the scene root, where the template stands.
    /// Should that copy be gone (a new scene was built), the next use makes another.
    void Init();
    /// Starts every system of the instance where it stands.
    void Play();
    void Play(engine::Vector3 position);
    /// Moved to `position`, its forward axis along `normal`.
    void Play(engine::Vector3 position, engine::Vector3 normal);

private:
    bool m_initialized = false;
};

}  // namespace Gadrin
