/*
 * Checks how audio clips are made from WAV bytes, from files and from float samples in code. WAV
 * input is generated in memory by a helper whose shape argument bends single header fields, so a
 * table of cases covers both odd but valid files and broken ones. Input that is refused gives a
 * null clip and one error line.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_tools.h"
#include "support/log_capture.h"

using namespace engine;
using namespace velmora::testing;

namespace {

// Binary mode keeps the bytes unchanged, and the temporary stream closes before the path is
// returned, so the file can be read at once. The caller removes it.
std::string WriteTemporary(const std::string& name, const std::string& bytes) {
    std::string path = (std::filesystem::temp_directory_path() / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

}  // namespace

TEST(AudioClipTest, AWavFileReadsBackItsShapeAndSamples) {
    std::vector<std::int16_t> stereo = {100, -100, 32767, -32768, 7, 8};
    struct Case {
        const char* what;
        std::vector<std::int16_t> samples;
        WavShape shape;
        std::vector<std::int16_t> expected;
    };
    // The extra chunk declares 3 bytes and carries "abc" plus a padding byte, since chunks are
    // aligned to two; its explicit length of 12 keeps the embedded zeros. In the streamed case
    // five stereo samples are two frames and a half, so the 5 is dropped.
    std::vector<Case> cases = {
        {"mono", {1, 2, 3}, {.channels = 1, .frequency = 22050}, {1, 2, 3}},
        {"stereo, long format chunk", stereo, {.channels = 2, .extensible = true}, stereo},
        {"odd-sized chunk before the samples",
         {5, 6},
         {.chunkBeforeData = std::string("LIST\x03\0\0\0abc\0", 12)},
         {5, 6}},
        {"streamed: the data size left too large, half a frame at the end",
         {1, 2, 3, 4, 5},
         {.channels = 2, .declaredData = 0xFFFFFFFF},
         {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        std::string path = WriteTemporary("velmora-clip.wav", Wav(c.samples, c.shape));
        std::unique_ptr<AudioClip> clip = AudioClip::LoadWav(path);
        // The clip is already in memory. Removing the file before the assertions means that a
        // failure leaves none behind.
        std::filesystem::remove(path);
        ASSERT_NE(clip, nullptr) << c.what;
        EXPECT_EQ(clip->channels(), c.shape.channels) << c.what;
        EXPECT_EQ(clip->frequency(), c.shape.frequency) << c.what;
        EXPECT_EQ(clip->data(), c.expected) << c.what;
        EXPECT_EQ(clip->name, path) << c.what;
    }
}

TEST(AudioClipTest, WhatIsNotMonoOrStereo16BitPcmGivesNoClipAndOneLogLine) {
    std::vector<std::int16_t> some = {1, 2, 3, 4};
    std::string noFormat = Wav(some);
    // The first chunk's name stands at byte 12, after "RIFF", the size and "WAVE" at four bytes
    // each.
    noFormat.replace(12, 4, "junk");
    struct Case {
        const char* what;
        std::string bytes;
    };
    // In the last case 30 bytes hold the 12-byte header, the 8-byte chunk header and only 10 bytes
    // of the format.
    std::vector<Case> cases = {
        {"empty", ""},
        {"not RIFF", "RIFX" + Wav(some).substr(4)},
        {"8-bit", Wav(some, {.bits = 8})},
        {"24-bit", Wav(some, {.bits = 24})},
        {"three channels", Wav({1, 2, 3}, {.channels = 3})},
        {"no frequency", Wav(some, {.frequency = 0})},
        {"no format chunk", noFormat},
        {"no samples", Wav({})},
        {"the format chunk cut short", Wav(some).substr(0, 30)},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_EQ(AudioClip::ParseWav("bad.wav", c.bytes), nullptr) << c.what;
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << c.what;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "bad.wav")) << c.what;
    }
    LogCapture log;
    EXPECT_EQ(AudioClip::LoadWav("/nonexistent/velmora.wav"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST(AudioClipTest, AClipMadeInCodeClipsItsSamplesAndRefusesBadShapes) {
    std::vector<float> samples = {0.0f, 0.5f, -1.0f, 2.0f, -3.0f, NAN};
    std::unique_ptr<AudioClip> clip = AudioClip::Create("made", samples, 2, 8000);
    ASSERT_NE(clip, nullptr);
    // Samples are clamped to the range -1 to 1 and scaled by 32767: 0.5 gives 16383.5, rounded to
    // 16384, while 2 becomes 32767 and -3 becomes -32767. NaN turns into silence.
    EXPECT_EQ(clip->data(), (std::vector<std::int16_t>{0, 16384, -32767, 32767, -32767, 0}));
    // Counts frames, not values: six values in two channels are three.
    EXPECT_EQ(clip->samples(), 3);
    EXPECT_FLOAT_EQ(clip->length(), 3.0f / 8000);

    LogCapture log;
    // Skipping one value leaves five, which two channels cannot share evenly.
    EXPECT_EQ(AudioClip::Create("odd", std::span<const float>(samples).subspan(1), 2, 8000), nullptr)
        << "half a frame";
    EXPECT_EQ(AudioClip::Create("surround", samples, 6, 8000), nullptr);
    EXPECT_EQ(AudioClip::Create("slow", samples, 1, 10), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
}
