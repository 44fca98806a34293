#include "engine/audio/audio_module.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {

AudioModule* g_current = nullptr;

/// Sounds beyond this distance from the listener are heard as if there; nearer than 1 unit at full volume.
constexpr float kMaxDistance = 500;

/// One device voice and the sound it plays.
struct Voice {
    ALuint source = 0;
    const AudioSource* owner = nullptr;  ///< nullptr while free
    const AudioClip* clip = nullptr;
    bool main = false;         ///< plays the owner's `clip`; otherwise a one-shot
    float volumeScale = 1;     ///< of a one-shot
    std::uint64_t serial = 0;  ///< start order: the oldest one-shot gives way when the pool is full
    /// Playing or paused, as the last look or hold left it. A looping voice cannot end by itself, so the
    /// frame's look at the device, which takes its lock, is spared for it.
    ALint state = AL_INITIAL;
    /// The settings last handed to the device voice: every frame hands over only those that changed,
    /// since each call takes the device's lock and queues an update for its mixer.
    struct Given {
        bool known = false;
        ALfloat gain = 0, pitch = 0;
        ALint looping = AL_FALSE, relative = AL_FALSE;
        ALfloat position[3] = {0, 0, 0};
    } given;
};

ALint StateOf(const Voice& voice) {
    ALint state = AL_STOPPED;
    alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
    return state;
}

/// Our space is left-handed with z forward; OpenAL's is right-handed with -z forward.
void ToAl(Vector3 v, ALfloat* out) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = -v.z;
}

}  // namespace

struct AudioModule::Impl {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    LPALCRENDERSAMPLESSOFT render = nullptr;  ///< set for the loopback form
    int frequency = 0;
    std::vector<Voice> voices;
    std::unordered_map<const AudioClip*, ALuint> buffers;
    std::uint64_t serial = 0;
    bool applicationPaused = false;
    bool warnedFull = false;

    bool held() const { return applicationPaused || AudioListener::pause(); }

    /// Opens the context and the pool; false (with everything released) when the device refuses.
    bool Start(const ALCint* attributes, int voiceCount) {
        context = alcCreateContext(device, attributes);
        if (context == nullptr || alcMakeContextCurrent(context) == ALC_FALSE) return false;
        for (int i = 0; i < voiceCount; ++i) {
            Voice voice;
            alGenSources(1, &voice.source);
            if (alGetError() != AL_NO_ERROR) break;
            voices.push_back(voice);
        }
        if (voices.empty()) return false;
        ALCint rate = 0;
        alcGetIntegerv(device, ALC_FREQUENCY, 1, &rate);
        frequency = rate;
        return true;
    }

    void Close() {
        for (Voice& voice : voices) {
            alSourceStop(voice.source);
            alSourcei(voice.source, AL_BUFFER, 0);
            alDeleteSources(1, &voice.source);
        }
        voices.clear();
        for (auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
        buffers.clear();
        if (context != nullptr) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device != nullptr) alcCloseDevice(device);
        context = nullptr;
        device = nullptr;
    }

    void Free(Voice& voice) {
        alSourceStop(voice.source);
        alSourcei(voice.source, AL_BUFFER, 0);
        voice.owner = nullptr;
        voice.clip = nullptr;
    }

    /// The device's copy of `clip`, made on first use; 0 when the device refuses it.
    ALuint BufferOf(const AudioClip& clip) {
        if (auto found = buffers.find(&clip); found != buffers.end()) return found->second;
        ALuint buffer = 0;
        alGetError();
        alGenBuffers(1, &buffer);
        const auto& data = clip.data();
        alBufferData(buffer, clip.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, data.data(),
                     static_cast<ALsizei>(data.size() * sizeof(std::int16_t)), clip.frequency());
        if (alGetError() != AL_NO_ERROR) {
            Log::Error("audio clip {}: the sound device refused it", clip.name);
            alDeleteBuffers(1, &buffer);
            return 0;
        }
        buffers.emplace(&clip, buffer);
        return buffer;
    }

    Voice* MainVoiceOf(const AudioSource& source) {
        for (Voice& voice : voices) {
            if (voice.owner == &source && voice.main) return &voice;
        }
        return nullptr;
    }

    /// A free voice, or the oldest one-shot's; nullptr when every voice plays a source's clip.
    Voice* Claim() {
        Voice* oldest = nullptr;
        for (Voice& voice : voices) {
            if (voice.owner == nullptr) return &voice;
            if (!voice.main && (oldest == nullptr || voice.serial < oldest->serial)) oldest = &voice;
        }
        if (oldest != nullptr) Free(*oldest);
        return oldest;
    }

    /// Gives the voice its source's settings, and holds or releases it; `state` is the voice's as it is now.
    void Apply(Voice& voice, ALint state) {
        const AudioSource& owner = *voice.owner;
        Voice::Given& given = voice.given;
        const bool all = !given.known;
        given.known = true;
        const ALfloat gain = owner.mute ? 0.0f : std::clamp(owner.volume, 0.0f, 1.0f) * voice.volumeScale;
        if (all || gain != given.gain) alSourcef(voice.source, AL_GAIN, given.gain = gain);
        const ALfloat pitch = std::max(owner.pitch, 0.0f);
        if (all || pitch != given.pitch) alSourcef(voice.source, AL_PITCH, given.pitch = pitch);
        const ALint looping = voice.main && owner.loop ? AL_TRUE : AL_FALSE;
        if (all || looping != given.looping) alSourcei(voice.source, AL_LOOPING, given.looping = looping);
        const ALint relative = owner.spatial ? AL_FALSE : AL_TRUE;
        if (all || relative != given.relative)
            alSourcei(voice.source, AL_SOURCE_RELATIVE, given.relative = relative);
        ALfloat position[3] = {0, 0, 0};
        if (owner.spatial) ToAl(owner.transform().position(), position);
        if (all || !std::equal(position, position + 3, given.position)) {
            std::copy(position, position + 3, given.position);
            alSourcefv(voice.source, AL_POSITION, position);
        }
        bool hold = owner.paused() || held();
        if (hold && state == AL_PLAYING) {
            alSourcePause(voice.source);
            state = AL_PAUSED;
        } else if (!hold && state == AL_PAUSED) {
            alSourcePlay(voice.source);
            state = AL_PLAYING;
        }
        voice.state = state;
    }

    /// The voice's state now: asked of the device unless the voice loops, whose state only a hold or its
    /// release changes while it has an owner, and both go through Apply.
    static ALint StateNow(const Voice& voice) {
        return voice.given.known && voice.given.looping == AL_TRUE ? voice.state : StateOf(voice);
    }

    void PlaceListener() {
        alListenerf(AL_GAIN, AudioListener::volume());
        ALfloat position[3] = {0, 0, 0};
        ALfloat orientation[6] = {0, 0, -1, 0, 1, 0};
        if (AudioListener* listener = AudioListener::current()) {
            Transform& at = listener->transform();
            ToAl(at.position(), position);
            ToAl(at.forward(), orientation);
            ToAl(at.up(), orientation + 3);
        }
        alListenerfv(AL_POSITION, position);
        alListenerfv(AL_ORIENTATION, orientation);
    }
};

AudioModule::AudioModule(Options options) : _impl(std::make_unique<Impl>()) {
    g_current = this;
    Impl& s = *_impl;
    s.device = alcOpenDevice(options.device.empty() ? nullptr : options.device.c_str());
    if (s.device != nullptr) {
        // No effect sends: the mix uses none, and each voice of the device would keep room for them.
        const ALCint attributes[] = {
            ALC_MONO_SOURCES, options.voices, ALC_STEREO_SOURCES, 0, ALC_MAX_AUXILIARY_SENDS, 0, 0};
        if (s.Start(attributes, options.voices)) return;
    }
    s.Close();
    Log::Warning("audio: no sound device{}; the game runs silent",
                 options.device.empty() ? std::string() : " named " + options.device);
}

AudioModule::AudioModule(Loopback loopback) : _impl(std::make_unique<Impl>()) {
    g_current = this;
    Impl& s = *_impl;
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    s.render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (open != nullptr && s.render != nullptr) s.device = open(nullptr);
    if (s.device != nullptr) {
        // Float samples without the limiter or head-related filters: the mix is the plain sum of the sounds.
        const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                     ALC_STEREO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT,
                                     ALC_FREQUENCY,
                                     loopback.frequency,
                                     ALC_HRTF_SOFT,
                                     ALC_FALSE,
                                     ALC_OUTPUT_LIMITER_SOFT,
                                     ALC_FALSE,
                                     ALC_MONO_SOURCES,
                                     loopback.voices,
                                     ALC_STEREO_SOURCES,
                                     0,
                                     ALC_MAX_AUXILIARY_SENDS,
                                     0,
                                     0};
        if (s.Start(attributes, loopback.voices)) return;
    }
    s.Close();
    s.render = nullptr;
    Log::Warning("audio: the loopback device cannot be opened; the game runs silent");
}

AudioModule::~AudioModule() {
    _impl->Close();
    if (g_current == this) g_current = nullptr;
}

AudioModule* AudioModule::current() {
    return g_current;
}

bool AudioModule::hasDevice() const {
    return _impl->context != nullptr;
}

int AudioModule::frequency() const {
    return _impl->frequency;
}

void AudioModule::HandOver(AudioClip& clip) {
    Impl& s = *_impl;
    if (s.voices.empty() || s.BufferOf(clip) != 0) clip.ReleaseSamples();
}

int AudioModule::voices() const {
    return static_cast<int>(_impl->voices.size());
}

std::vector<float> AudioModule::Render(int frames) {
    if (_impl->render == nullptr || frames <= 0) return {};
    std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
    _impl->render(_impl->device, samples.data(), frames);
    return samples;
}

void AudioModule::EndFrame() {
    Impl& s = *_impl;
    if (!hasDevice()) return;
    s.PlaceListener();
    for (Voice& voice : s.voices) {
        if (voice.owner == nullptr) continue;
        const ALint state = Impl::StateNow(voice);
        if (state == AL_STOPPED)
            s.Free(voice);
        else
            s.Apply(voice, state);
    }
}

void AudioModule::ApplicationPause(bool paused) {
    _impl->applicationPaused = paused;
    EndFrame();
}

void AudioModule::Play(const AudioSource& source, const AudioClip& clip, bool main, float volumeScale) {
    Impl& s = *_impl;
    if (!hasDevice()) return;
    ALuint buffer = s.BufferOf(clip);
    if (buffer == 0) return;
    Voice* voice = main ? s.MainVoiceOf(source) : nullptr;
    if (voice != nullptr)
        s.Free(*voice);
    else
        voice = s.Claim();
    if (voice == nullptr) {
        if (!s.warnedFull)
            Log::Warning("audio: all {} voices are playing; further sounds are dropped", voices());
        s.warnedFull = true;
        return;
    }
    voice->owner = &source;
    voice->clip = &clip;
    voice->main = main;
    voice->volumeScale = std::max(volumeScale, 0.0f);
    voice->serial = ++s.serial;
    voice->given.known = false;
    alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(voice->source, AL_REFERENCE_DISTANCE, 1);
    alSourcef(voice->source, AL_MAX_DISTANCE, kMaxDistance);
    alSourcePlay(voice->source);
    s.Apply(*voice, StateOf(*voice));
}

void AudioModule::Stop(const AudioSource& source) {
    for (Voice& voice : _impl->voices) {
        if (voice.owner == &source) _impl->Free(voice);
    }
}

void AudioModule::Refresh(const AudioSource& source) {
    for (Voice& voice : _impl->voices) {
        if (voice.owner == &source) _impl->Apply(voice, StateOf(voice));
    }
}

bool AudioModule::IsPlaying(const AudioSource& source) const {
    for (const Voice& voice : _impl->voices) {
        if (voice.owner != &source) continue;
        ALint state = StateOf(voice);
        if (state == AL_PLAYING || (state == AL_PAUSED && !source.paused())) return true;
    }
    return false;
}

float AudioModule::Time(const AudioSource& source) const {
    Voice* voice = _impl->MainVoiceOf(source);
    if (voice == nullptr || StateOf(*voice) == AL_STOPPED) return 0;
    ALfloat seconds = 0;
    alGetSourcef(voice->source, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void AudioModule::Seek(const AudioSource& source, float seconds) {
    Voice* voice = _impl->MainVoiceOf(source);
    if (voice == nullptr || StateOf(*voice) == AL_STOPPED) return;
    // The last sample frame is the latest place to move to.
    float last =
        static_cast<float>(voice->clip->samples() - 1) / static_cast<float>(voice->clip->frequency());
    alSourcef(voice->source, AL_SEC_OFFSET, std::clamp(seconds, 0.0f, last));
}

void AudioModule::Forget(const AudioClip& clip) {
    Impl& s = *_impl;
    for (Voice& voice : s.voices) {
        if (voice.clip == &clip) s.Free(voice);
    }
    if (auto found = s.buffers.find(&clip); found != s.buffers.end()) {
        alDeleteBuffers(1, &found->second);
        s.buffers.erase(found);
    }
}

void detail::ForgetClip(const AudioClip& clip) {
    if (g_current != nullptr) g_current->Forget(clip);
}

}  // namespace engine
