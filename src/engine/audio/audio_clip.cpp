/*
 * Builds clips from float samples or WAV bytes and refuses malformed input before a clip exists.
 * LoadWav reads the whole file and passes it to ParseWav, which walks the chunks, takes the shape
 * from the format chunk and then copies the samples. Create and ParseWav report bad input with a
 * log line and nullptr, while the constructor treats it as fatal, so they check first.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>

#include "engine/audio/detail/clip_buffers.h"
#include "engine/base/log.h"

namespace engine {

namespace {

// Callers test this before they take a remainder by `channels`; a count of 0 fails here, and the
// division is not reached.
bool ValidShape(int channels, int frequency) {
    return (channels == 1 || channels == 2) && frequency >= AudioClip::kMinFrequency &&
           frequency <= AudioClip::kMaxFrequency;
}

// Little-endian whatever the machine: the bytes 44 AC 00 00 give 44100. The step through unsigned
// char keeps bytes from 80 up from being sign-extended. The caller makes sure that four bytes are
// there.
std::uint32_t ReadU32(std::string_view bytes, std::size_t at) {
    auto byte = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i]));
    };
    return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
}

std::uint16_t ReadU16(std::string_view bytes, std::size_t at) {
    auto byte = [&](std::size_t i) {
        return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at + i]));
    };
    return static_cast<std::uint16_t>(byte(0) | byte(1) << 8);
}

struct WavFormat {
    int channels = 0;
    int frequency = 0;
};

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kExtensible = 0xFFFE;

/// The format chunk's shape, or the reason it is not 16-bit PCM of one or two channels.
std::optional<WavFormat> ReadFormat(std::string_view chunk, std::string& why) {
    if (chunk.size() < 16) {
        why = "its format chunk is too short";
        return std::nullopt;
    }
    std::uint16_t tag = ReadU16(chunk, 0);
    // The extensible form names the real format in the first two bytes of its sub-format.
    if (tag == kExtensible && chunk.size() >= 26) tag = ReadU16(chunk, 24);
    // The rate is capped before it becomes an int, so a huge value cannot turn negative; the cap
    // is itself far above kMaxFrequency, so such a file is still refused.
    WavFormat format{ReadU16(chunk, 2),
                     static_cast<int>(std::min<std::uint32_t>(ReadU32(chunk, 4), 1u << 30))};
    int bits = ReadU16(chunk, 14);
    int blockAlign = ReadU16(chunk, 12);
    if (tag != kPcm || bits != 16) {
        why = "it is not 16-bit PCM";
        return std::nullopt;
    }
    // A frame must be exactly its samples, 2 bytes for mono and 4 for stereo, because the data is
    // later read with no gaps.
    if (!ValidShape(format.channels, format.frequency) || blockAlign != format.channels * 2) {
        why = "it has " + std::to_string(format.channels) + " channels at " +
              std::to_string(format.frequency) + " Hz; clips are mono or stereo at 1000 to 192000 Hz";
        return std::nullopt;
    }
    return format;
}

}  // namespace

AudioClip::AudioClip(std::string clipName, std::vector<std::int16_t> samples, int channels, int frequency)
    : _samples(std::move(samples)), _frames(0), _channels(channels), _frequency(frequency) {
    if (!ValidShape(channels, frequency) || _samples.size() % static_cast<std::size_t>(channels) != 0)
        Fatal("an audio clip is mono or stereo at 1000 to 192000 Hz, in whole sample frames");
    // Worked out after the check, since `channels` may be 0 before it. It reads `_samples`, as the
    // parameter has been moved from.
    _frames = static_cast<int>(_samples.size()) / channels;
    name = std::move(clipName);
}

AudioClip::~AudioClip() {
    // The audio module keeps voices and device buffers by the clip's address. Left behind, they
    // would point at a dead clip, and a new clip at the same address would play the old sound.
    detail::ForgetClip(*this);
}

std::unique_ptr<AudioClip> AudioClip::Create(std::string name, std::span<const float> samples, int channels,
                                             int frequency) {
    if (!ValidShape(channels, frequency) || samples.size() % static_cast<std::size_t>(channels) != 0) {
        Log::Error("audio clip {}: {} samples of {} channels at {} Hz is not a clip", name, samples.size(),
                   channels, frequency);
        return nullptr;
    }
    std::vector<std::int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](float s) {
        // Clamp lets NaN through, and rounding it has no defined result, so it becomes silence.
        // The scale is the same on both sides: 1 gives 32767, -1 gives -32767 and 0.5 gives 16384.
        float clipped = std::isnan(s) ? 0.0f : std::clamp(s, -1.0f, 1.0f);
        return static_cast<std::int16_t>(std::lround(clipped * 32767.0f));
    });
    return std::make_unique<AudioClip>(std::move(name), std::move(pcm), channels, frequency);
}

std::unique_ptr<AudioClip> AudioClip::LoadWav(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error("audio clip {}: cannot be opened", path);
        return nullptr;
    }
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) {
        Log::Error("audio clip {}: cannot be read", path);
        return nullptr;
    }
    return ParseWav(path, bytes);
}

std::unique_ptr<AudioClip> AudioClip::ParseWav(std::string name, std::string_view bytes) {
    // Uses `name` by reference, so the name may be moved away only on the path that succeeds.
    auto fail = [&](std::string_view why) {
        Log::Error("audio clip {}: {}", name, why);
        return nullptr;
    };
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        return fail("not a WAV file");
    std::optional<WavFormat> format;
    std::string why;
    // Chunks follow one another, each padded to an even length; unknown ones are skipped.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        std::string_view id = bytes.substr(at, 4);
        std::size_t size = ReadU32(bytes, at + 4);
        std::size_t body = at + 8;
        // The stated size may run past the end of the bytes; chunk reads stay within what is
        // there.
        std::size_t available = std::min(size, bytes.size() - body);
        if (id == "fmt ") {
            format = ReadFormat(bytes.substr(body, available), why);
            if (!format) return fail(why);
        } else if (id == "data") {
            // The frame size comes from the format chunk, so samples met before it cannot be
            // divided into frames.
            if (!format) return fail("its samples come before their format");
            // Writers that stream leave the size too large; take the whole frames that are there.
            std::size_t frame = static_cast<std::size_t>(format->channels) * 2;
            // A partial last frame is dropped: 10 bytes of stereo make 2 frames, which is 4
            // samples, and the last 2 bytes are left out.
            std::size_t frames = available / frame;
            if (frames == 0) return fail("it has no samples");
            std::vector<std::int16_t> samples(frames * static_cast<std::size_t>(format->channels));
            for (std::size_t i = 0; i < samples.size(); ++i)
                samples[i] = static_cast<std::int16_t>(ReadU16(bytes, body + 2 * i));
            return std::make_unique<AudioClip>(std::move(name), std::move(samples), format->channels,
                                               format->frequency);
        }
        // A skipped chunk that claims more than is left ends the walk, as no chunk can follow it.
        // The subtraction cannot wrap, because the loop's condition keeps `body` within the bytes.
        if (size > bytes.size() - body) break;
        // An odd size has one padding byte after it: a chunk at 12 with 5 bytes has its body at
        // 20, and the next chunk starts at 26.
        at = body + size + (size & 1);
    }
    return fail(format ? "it has no samples" : "it has no format chunk");
}

}  // namespace engine
