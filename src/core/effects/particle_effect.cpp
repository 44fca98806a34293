/*
 * Drives a single scene particle system directly, or picks an instance from a pool for each pooled
 * play. Init must give the pool its parent before the first pooled play. Picked instances are not
 * kept here, since they return to the pool by themselves.
 */
#include "core/effects/particle_effect.h"

#include "core/effects/pooled_particle_effect.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/transform.h"

namespace velmora {

void ParticleEffect::Play() {
    particleSystem->Play(true);
}

void ParticleEffect::Stop() {
    particleSystem->Stop();
}

void ParticleEffect::SetColor(engine::Color color) {
    particleSystem->main.startColor = color;
}

void ParticleEffect::Play(engine::Vector3 position) {
    Place(position);
    // A running system is only moved, not restarted, so this can be called repeatedly to make an
    // effect follow something. The overload without a position has no such check.
    if (!particleSystem->isPlaying()) particleSystem->Play(true);
}

void ParticleEffect::Play(engine::Vector3 position, engine::Quaternion rotation) {
    Place(position, rotation);
    if (!particleSystem->isPlaying()) particleSystem->Play(true);
}

void ParticleEffect::Place(engine::Vector3 position) {
    particleSystem->transform().position(position);
}

void ParticleEffect::Place(engine::Vector3 position, engine::Quaternion rotation) {
    particleSystem->transform().SetPositionAndRotation(position, rotation);
}

void ParticleEffectPooled::Init(engine::Transform& parent) {
    pool.Init(&parent);
}

void ParticleEffectPooled::Play(engine::Vector3 position) {
    PooledParticleEffect& effect = pool.Pick();
    if (engine::ParticleSystem* ps = effect.Ps()) ps->Play();
    effect.transform().position(position);
}

void ParticleEffectPooled::PlayWithSound(engine::Vector3 position, std::string_view name) {
    PooledParticleEffect& effect = pool.Pick();
    if (engine::ParticleSystem* ps = effect.Ps()) ps->Play();
    effect.transform().position(position);
    // PlaySound checks the sound switch itself, so the particles show even when sound is off.
    effect.PlaySound(name);
}

}  // namespace velmora
