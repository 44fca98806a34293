#pragma once
// Sounds to play and ways to read a mix: sine waves, WAV bytes, and the strength of one tone in one channel.

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace velmora::testing {

constexpr int kRate = 44100;

/// `seconds` of a sine at `hz`, mono. Whole cycles at these rates make the clips loop without a click.
inline std::vector<float> Sine(double hz, double seconds, float amplitude = 0.5f, int rate = kRate) {
    std::vector<float> samples(static_cast<std::size_t>(std::lround(seconds * rate)));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = amplitude * static_cast<float>(std::sin(2 * M_PI * hz * static_cast<double>(i) / rate));
    return samples;
}

/// The amplitude of the tone at `hz` in one channel (0 left, 1 right) of a stereo mix, from frame `begin`
/// for `count` frames. Windows of whole cycles read the tone exactly.
inline double Tone(const std::vector<float>& stereo, int channel, double hz, std::size_t begin = 0,
                   std::size_t count = 0, int rate = kRate) {
    std::size_t frames = stereo.size() / 2;
    if (count == 0 || begin + count > frames) count = frames - begin;
    double re = 0, im = 0;
    for (std::size_t i = 0; i < count; ++i) {
        double x = stereo[2 * (begin + i) + static_cast<std::size_t>(channel)];
        double phase = 2 * M_PI * hz * static_cast<double>(i) / rate;
        re += x * std::cos(phase);
        im -= x * std::sin(phase);
    }
    return 2 * std::sqrt(re * re + im * im) / static_cast<double>(count);
}

/// The loudest sample of a stretch of the mix, in either channel.
inline float Peak(const std::vector<float>& stereo, std::size_t beginFrame = 0) {
    float peak = 0;
    for (std::size_t i = 2 * beginFrame; i < stereo.size(); ++i) peak = std::max(peak, std::abs(stereo[i]));
    return peak;
}

inline void PutU32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
inline void PutU16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

struct WavShape {
    int channels = 1;
    int frequency = kRate;
    int bits = 16;
    bool extensible = false;      ///< the format chunk in its long form
    std::string chunkBeforeData;  ///< an extra chunk, such as "LIST" with an odd length, before the samples
    std::int64_t declaredData = -1;  ///< the data chunk's size as written; -1 for the true size
};

/// A WAV file of interleaved 16-bit samples.
inline std::string Wav(const std::vector<std::int16_t>& samples, WavShape shape = {}) {
    std::string format;
    PutU16(format, shape.extensible ? 0xFFFE : 1);
    PutU16(format, static_cast<std::uint16_t>(shape.channels));
    PutU32(format, static_cast<std::uint32_t>(shape.frequency));
    int block = shape.channels * shape.bits / 8;
    PutU32(format, static_cast<std::uint32_t>(shape.frequency * block));
    PutU16(format, static_cast<std::uint16_t>(block));
    PutU16(format, static_cast<std::uint16_t>(shape.bits));
    if (shape.extensible) {
        PutU16(format, 22);
        PutU16(format, static_cast<std::uint16_t>(shape.bits));
        PutU32(format, shape.channels == 2 ? 3 : 4);
        PutU16(format, 1);  // PCM, then the rest of the format GUID
        format += std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    }
    std::string body = "WAVE";
    body += "fmt ";
    PutU32(body, static_cast<std::uint32_t>(format.size()));
    body += format;
    body += shape.chunkBeforeData;
    body += "data";
    std::uint32_t size = static_cast<std::uint32_t>(samples.size() * 2);
    PutU32(body, shape.declaredData >= 0 ? static_cast<std::uint32_t>(shape.declaredData) : size);
    for (std::int16_t s : samples) PutU16(body, static_cast<std::uint16_t>(s));
    std::string file = "RIFF";
    PutU32(file, static_cast<std::uint32_t>(body.size()));
    return file + body;
}

inline std::vector<std::int16_t> Pcm(const std::vector<float>& samples) {
    std::vector<std::int16_t> pcm;
    for (float s : samples) pcm.push_back(static_cast<std::int16_t>(std::lround(s * 32767.0f)));
    return pcm;
}

}  // namespace velmora::testing
