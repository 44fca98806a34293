#pragma once
// A pooled particle effect that returns to its pool by itself.

#include <string_view>

#include "core/engine_types.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game_utility/poolable.h"

namespace velmora {

/// Active from the moment it is picked until its particles have played (1.5 × the system's duration).
class PooledParticleEffect : public Poolable {
public:
    static constexpr float kReturnAfterDurations = 1.5f;

    engine::Ref<engine::ParticleSystem> ps;        ///< on its object, found when it wakes
    engine::Ref<engine::AudioSource> audioSource;  ///< added to its object when it wakes

    engine::ParticleSystem* Ps() const;
    /// Plays the named clip when the sound switch is on.
    void PlaySound(std::string_view name);
    /// Activates it and starts the return to the pool.
    void SetUpAsNew() override;
    void Deactivate() override;

    void Awake() override;

private:
    engine::Routine ReturnWhenPlayed();
};

}  // namespace velmora
