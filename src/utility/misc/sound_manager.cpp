/*
 * Creates two audio sources on the main camera and plays through them. Init has to succeed before
 * the other methods are called, since they dereference both sources unchecked.
 */
#include "utility/misc/sound_manager.h"

#include "engine/base/log.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"

namespace Gadrin {

void SoundManager::Init() {
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) {
        engine::Log::Error("{}: no main camera to carry the sound sources", object().name);
        return;
    }
    m_musicSource = camera->object().Add<engine::AudioSource>();
    m_effectSource = camera->object().Add<engine::AudioSource>();
    m_musicSource->playOnAwake = m_effectSource->playOnAwake = false;
}

void SoundManager::Play(engine::AudioClip* clip, float clipVolume) {
    m_effectSource->PlayOneShot(clip, volume * clipVolume);
}

void SoundManager::PlayMusic(engine::AudioClip* clip, float clipVolume) {
    m_musicSource->clip = clip;
    // The product is taken once, so changing `volume` later does not by itself alter music that is
    // already playing; the next PlayMusic picks it up.
    m_musicSource->volume = volume * clipVolume;
    m_musicSource->loop = true;
    m_musicSource->Play();
}

void SoundManager::Mute(bool mute) {
    m_musicSource->mute = mute;
    m_effectSource->mute = mute;
}

}  // namespace Gadrin
