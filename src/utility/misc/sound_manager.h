#pragma once
// One music and one effect source on the main camera, under a common volume.

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Gadrin {

class SoundManager : public engine::Component {
public:
    engine::Ref<engine::AudioSource> m_musicSource;
    engine::Ref<engine::AudioSource> m_effectSource;
    float volume = 0;

    /// Adds the two sources to the main camera's object, music first.
    void Init();
    /// Once on the effect source, at volume × `clipVolume`.
    void Play(engine::AudioClip* clip, float clipVolume);
    /// Looping on the music source, at volume × `clipVolume`.
    void PlayMusic(engine::AudioClip* clip, float clipVolume);
    void Mute(bool mute);
};

}  // namespace Gadrin
