#pragma once
// Plays clips on its object. Its settings are plain fields, read again every frame, so a change is heard by
// the end of the frame. Deactivating or destroying the object, or disabling the component, silences it.
// Without a sound device (or an AudioModule) everything here is silent and harmless.

#include "engine/scene/component.h"

namespace engine {

class AudioClip;

class AudioSource : public Component {
public:
    AudioClip* clip = nullptr;  ///< what Play plays; an asset, so it outlives the scene
    float volume = 1;           ///< 0..1
    float pitch = 1;            ///< playback speed: 2 is an octave higher and twice as fast; 0 holds still
    bool loop = false;          ///< `clip` starts over at its end; one-shots never loop
    bool mute = false;          ///< silent, but playing on in time, so unmuting resumes where it would be
    bool playOnAwake = true;    ///< plays `clip` each time the component becomes active
    bool spatial = false;       ///< placed at the object relative to the listener; otherwise heard centred

    AudioSource() = default;
    /// Copies the settings; the copy plays nothing until it is played (or becomes active with playOnAwake).
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    /// Plays `clip` from its start, replacing what Play played before; one-shots go on. Nothing happens while
    /// the component is not active and enabled, or without a clip.
    void Play();
    /// Stops `clip` and every one-shot.
    void Stop();
    /// Holds `clip` and the one-shots where they are, until UnPause.
    void Pause();
    void UnPause();
    /// Plays `oneShot` once beside whatever plays, at `volume` x `volumeScale`; Stop ends it too.
    void PlayOneShot(AudioClip* oneShot, float volumeScale = 1);

    /// Something of this source sounds, or would but for the listener's (or the application's) pause.
    bool isPlaying() const;
    /// Seconds into `clip`; 0 when it is not playing.
    float time() const;
    /// Moves `clip` to `seconds` (clamped to its length) when it is playing or paused.
    void time(float seconds);

    void OnEnable() override;
    void OnDisable() override;

    /// Pause was called and neither UnPause, Play nor Stop since.
    bool paused() const { return _paused; }

private:
    bool _paused = false;
};

}  // namespace engine
