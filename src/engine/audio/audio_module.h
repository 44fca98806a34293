#pragma once
// Mixes the scene's audio sources on the sound device, from a pool of device voices. At the end of every
// frame it hands each playing sound its source's current settings and frees the voices of sounds that ended.
// Without a device it writes one log line and the game runs silent.
//
// For tests, the loopback form mixes into memory on demand instead of to a device:
//
//     AudioModule* audio = ...;                    // booted with AudioModule::Loopback{}
//     std::vector<float> stereo = audio->Render(4410);   // 0.1 s: left, right, left, ...

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/detail/clip_buffers.h"
#include "engine/scene/module.h"

namespace engine {

class AudioClip;
class AudioSource;

class AudioModule : public Module {
public:
    struct Options {
        std::string device;  ///< empty: the system's default device
        int voices = 64;     ///< the most sounds heard at once
    };
    struct Loopback {
        int frequency = 44100;
        int voices = 64;
    };

    explicit AudioModule(Options options);
    explicit AudioModule(Loopback loopback);
    AudioModule() : AudioModule(Options{}) {}
    ~AudioModule() override;
    AudioModule(const AudioModule&) = delete;
    AudioModule& operator=(const AudioModule&) = delete;

    /// The running module, or nullptr.
    static AudioModule* current();

    bool hasDevice() const;
    /// Sample frames per second of the mix.
    int frequency() const;
    /// Voices in the pool (0 without a device).
    int voices() const;
    /// Makes the sound device's copy of `clip` now and lets the clip's own samples go, so that a sound is
    /// held once and its first play copies nothing; without a device the samples go at once, as nothing
    /// plays them. A copy the device refuses leaves the clip as it was.
    void HandOver(AudioClip& clip);
    /// Loopback only: mixes the next `frames` sample frames, stereo interleaved in -1..1. Empty otherwise.
    std::vector<float> Render(int frames);

    void EndFrame() override;
    void ApplicationPause(bool paused) override;

private:
    friend class AudioSource;
    friend void detail::ForgetClip(const AudioClip&);
    struct Impl;

    void Play(const AudioSource& source, const AudioClip& clip, bool main, float volumeScale);
    void Stop(const AudioSource& source);
    /// Gives the source's voices its settings now, holding or releasing them.
    void Refresh(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;
    float Time(const AudioSource& source) const;
    void Seek(const AudioSource& source, float seconds);
    void Forget(const AudioClip& clip);

    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
