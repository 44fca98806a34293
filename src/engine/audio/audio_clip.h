#pragma once
// A sound: 16-bit PCM samples, mono or stereo, read from a WAV file or made in code. A clip is an asset and
// never changes; the audio module copies it to the sound device the first time it is played, or as it is
// handed over (AudioModule::HandOver), which lets the clip's own samples go.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/assets.h"

namespace engine {

class AudioClip : public Asset {
public:
    /// `samples` interleaved (left, right, left, ... for stereo); `channels` is 1 or 2.
    AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int frequency);
    ~AudioClip() override;
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    /// A clip of samples in -1..1 (beyond is clipped), interleaved as above; nullptr (and one log line) when
    /// the channel count or frequency is out of range or the samples do not fill whole frames.
    static std::unique_ptr<AudioClip> Create(std::string name, std::span<const float> samples, int channels,
                                             int frequency);
    /// A mono or stereo 16-bit PCM WAV file; nullptr (and one log line) when it cannot be read or is of
    /// another kind.
    static std::unique_ptr<AudioClip> LoadWav(const std::string& path);
    /// The same from the bytes of a file; `name` names the clip and the log line.
    static std::unique_ptr<AudioClip> ParseWav(std::string name, std::string_view bytes);

    int channels() const { return _channels; }
    /// Sample frames per second.
    int frequency() const { return _frequency; }
    /// Sample frames: samples per channel.
    int samples() const { return _frames; }
    /// Seconds.
    float length() const { return static_cast<float>(samples()) / static_cast<float>(_frequency); }
    /// Empty once the samples are let go.
    const std::vector<std::int16_t>& data() const { return _samples; }
    /// Gives back the samples' room; the length stays. Only the audio module calls it, once the sound
    /// device holds its own copy or when there is no device to play it.
    void ReleaseSamples() { std::vector<std::int16_t>().swap(_samples); }

    static constexpr int kMinFrequency = 1000;
    static constexpr int kMaxFrequency = 192000;

private:
    std::vector<std::int16_t> _samples;
    int _frames;
    int _channels;
    int _frequency;
};

}  // namespace engine
