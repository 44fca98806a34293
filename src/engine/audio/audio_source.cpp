/*
 * Forwards playback calls to the running audio module, passing the source itself, and keeps only
 * the pause flag here. Each call looks the module up afresh; when none runs, commands start
 * nothing and the queries answer false or 0. Sound begins in Play or PlayOneShot, and both
 * OnDisable and the destructor end it through the module's Stop.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_module.h"

namespace engine {

// _paused is not copied, so the copy of a paused source starts unpaused.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip(other.clip),
      volume(other.volume),
      pitch(other.pitch),
      loop(other.loop),
      mute(other.mute),
      playOnAwake(other.playOnAwake),
      spatial(other.spatial) {}

AudioSource::~AudioSource() {
    if (AudioModule* audio = AudioModule::current()) audio->Stop(*this);
}

void AudioSource::Play() {
    AudioModule* audio = AudioModule::current();
    if (audio == nullptr || clip == nullptr || !isActiveAndEnabled()) return;
    // Cleared only past the checks above, so a refused Play leaves a pause in place.
    _paused = false;
    audio->Play(*this, *clip, true, 1);
}

void AudioSource::Stop() {
    _paused = false;
    if (AudioModule* audio = AudioModule::current()) audio->Stop(*this);
}

void AudioSource::Pause() {
    // The flag changes first, because Refresh receives nothing but the source to learn the new
    // state from.
    _paused = true;
    if (AudioModule* audio = AudioModule::current()) audio->Refresh(*this);
}

void AudioSource::UnPause() {
    _paused = false;
    if (AudioModule* audio = AudioModule::current()) audio->Refresh(*this);
}

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
    AudioModule* audio = AudioModule::current();
    if (audio == nullptr || oneShot == nullptr || !isActiveAndEnabled()) return;
    // Unlike Play, this leaves _paused as it is.
    audio->Play(*this, *oneShot, false, volumeScale);
}

bool AudioSource::isPlaying() const {
    AudioModule* audio = AudioModule::current();
    return audio != nullptr && audio->IsPlaying(*this);
}

float AudioSource::time() const {
    AudioModule* audio = AudioModule::current();
    return audio != nullptr ? audio->Time(*this) : 0.0f;
}

void AudioSource::time(float seconds) {
    if (AudioModule* audio = AudioModule::current()) audio->Seek(*this, seconds);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine
