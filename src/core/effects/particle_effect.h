#pragma once
// A particle effect placed in the scene, and one drawn from a pool.

#include <string_view>

#include "core/effects/pooled_particle_effect.h"
#include "core/engine_types.h"
#include "engine/base/color.h"
#include "engine/base/quaternion.h"
#include "engine/base/vector3.h"
#include "engine/scene/ref.h"
#include "game_utility/object_pool.h"

namespace velmora {

/// A particle system in the scene, played with its child systems.
struct ParticleEffect {
    engine::Ref<engine::ParticleSystem> particleSystem;

    void Play();
    void Stop();
    void SetColor(engine::Color color);  ///< the start colour
    /// Moves (and turns) it, then plays it unless it is already playing.
    void Play(engine::Vector3 position);
    void Play(engine::Vector3 position, engine::Quaternion rotation);
    void Place(engine::Vector3 position);
    void Place(engine::Vector3 position, engine::Quaternion rotation);
};

using ParticleEffectPool = ObjectPool<PooledParticleEffect>;

/// An effect played from a growing pool, so that many can play at once.
struct ParticleEffectPooled {
    ParticleEffectPool pool;

    void Init(engine::Transform& parent);
    void Play(engine::Vector3 position);
    void PlayWithSound(engine::Vector3 position, std::string_view name);
};

}  // namespace velmora
