/*
 * Runs one use of a pooled effect, from activation to its timed return. Awake finds the particle
 * system and adds the audio source that PlaySound later uses.
 */
#include "core/effects/pooled_particle_effect.h"

#include "core/effects/audio_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/scene_object.h"

namespace velmora {

engine::ParticleSystem* PooledParticleEffect::Ps() const {
    return ps.get();
}

void PooledParticleEffect::PlaySound(std::string_view name) {
    if (!AudioManager::IsEffectsOn() || !audioSource) return;
    audioSource->clip = AudioManager::GetAudioClipByName(name);
    audioSource->Play();
}

void PooledParticleEffect::SetUpAsNew() {
    object().SetActive(true);
    // The object is activated before the routine that will return it is started.
    StartRoutine(ReturnWhenPlayed());
}

void PooledParticleEffect::Deactivate() {
    object().SetActive(false);
}

void PooledParticleEffect::Awake() {
    ps = engine::Ref<engine::ParticleSystem>(GetComponent<engine::ParticleSystem>());
    engine::AudioSource& source = object().Add<engine::AudioSource>();
    // Keeps the new source silent until PlaySound starts it.
    source.playOnAwake = false;
    audioSource = engine::Ref<engine::AudioSource>(source);
}

engine::Routine PooledParticleEffect::ReturnWhenPlayed() {
    // A system lasting 2 seconds is returned after 3; without a system the wait is 0.
    const float duration = ps ? ps->main.duration : 0;
    co_await engine::Seconds(duration * kReturnAfterDurations);
    ReturnToPool();
}

}  // namespace velmora
