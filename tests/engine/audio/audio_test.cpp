/*
 * Plays generated tones through an audio module that mixes into memory, and measures the strength
 * of single frequencies in the result. Each clip has its own pitch, so one mix tells which sounds
 * are heard, how loud and in which channel. The usual path is to set up a source, call Play, and
 * let Listen step a frame and render some tenths of a second. Sound time advances with the
 * rendered samples, so the tests know where in a clip they are. The last tests cover a game
 * without a sound device and the game's own sound files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_module.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_tools.h"
#include "engine/scene/scene.h"
#include "support/harness.h"
#include "support/log_capture.h"

using namespace engine;
using namespace velmora::testing;

namespace {

/// 0.1 s of mix: whole cycles of every tone below.
constexpr int kWindow = kRate / 10;
/// A tone this faint counts as silence.
constexpr double kSilent = 1e-3;

// Returns a factory, not a module, so that the harness can build the module itself when it boots.
// The voice count is copied into it because the parameter is gone by then.
std::function<std::unique_ptr<Module>()> Loopback(int voices = 64) {
    return [voices] { return std::make_unique<AudioModule>(AudioModule::Loopback{kRate, voices}); };
}

/// A booted scene with a loopback mix, a listener and clips of pure tones.
class AudioTest : public ::testing::Test {
protected:
    // The clips are declared before game, so they are destroyed after it. Sources hold plain
    // pointers to them.
    std::unique_ptr<AudioClip> a440 = AudioClip::Create("a440", Sine(440, 1.0), 1, kRate);
    std::unique_ptr<AudioClip> e660 = AudioClip::Create("e660", Sine(660, 1.0), 1, kRate);
    std::unique_ptr<AudioClip> a880 = AudioClip::Create("a880", Sine(880, 1.0), 1, kRate);
    std::unique_ptr<AudioClip> blip =
        AudioClip::Create("blip", Sine(440, 0.1), 1, kRate);  ///< 44 whole cycles
    std::unique_ptr<Harness> game;

    void Boot(int voices = 64) {
        // The old game has to go first. A plain assignment would build the new one while the old
        // one and its audio module were still alive.
        game.reset();
        // Spatial sound is heard from this object, which a later test finds by its name to turn it
        // around.
        game =
            std::make_unique<Harness>([](Scene& scene) { scene.CreateObject("camera").Add<AudioListener>(); },
                                      std::vector{Loopback(voices)});
    }
    void SetUp() override { Boot(); }
    void TearDown() override { game.reset(); }

    /// A new source on a new active object, not yet playing.
    AudioSource& Speaker(AudioClip* clip, bool loop = true) {
        // The source is added to an active object before it has a clip, so a test must call Play
        // itself.
        AudioSource& source = game->scene().CreateObject("speaker").Add<AudioSource>();
        source.clip = clip;
        source.loop = loop;
        return source;
    }
    /// Ends the frame (settings reach the mix) and mixes `windows` tenths of a second.
    std::vector<float> Listen(int windows = 1) {
        game->Step();
        // The result interleaves left and right, which gives two values for each of the windows *
        // kWindow frames.
        return AudioModule::current()->Render(windows * kWindow);
    }
    /// The tone in the left channel over the last tenth of a second of `mix`.
    static double Last(const std::vector<float>& mix, double hz) {
        // Half the size is the number of frames. The mix must hold at least one window, as the
        // subtraction is unsigned. After Listen(2) the measurement starts at kWindow and leaves
        // the first tenth out.
        return Tone(mix, 0, hz, mix.size() / 2 - kWindow, kWindow);
    }
};

}  // namespace

TEST_F(AudioTest, AWavClipIsHeardInItsOwnChannelsWhilePlaying) {
    // Left 440 Hz, right 660 Hz, read from a WAV file's bytes.
    std::vector<float> left = Sine(440, 0.5), right = Sine(660, 0.5), both;
    // Puts the two tones side by side as left, right, left, right, the order in which stereo
    // samples are stored.
    for (std::size_t i = 0; i < left.size(); ++i) both.insert(both.end(), {left[i], right[i]});
    std::unique_ptr<AudioClip> stereo = AudioClip::ParseWav("stereo", Wav(Pcm(both), {.channels = 2}));
    ASSERT_NE(stereo, nullptr);
    AudioSource& source = Speaker(stereo.get(), false);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_LT(Peak(Listen()), kSilent) << "nothing plays before Play";

    source.Play();
    std::vector<float> mix = Listen(2);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.2, 0.03);
    EXPECT_GT(Last(mix, 440), 0.2);
    EXPECT_LT(Last(mix, 660), kSilent) << "the right channel stays on the right";
    EXPECT_GT(Tone(mix, 1, 660, kWindow, kWindow), 0.2);
    EXPECT_LT(Tone(mix, 1, 440, kWindow, kWindow), kSilent);

    // 0.2 s have been heard and 0.4 s follow, which passes the clip's 0.5 s.
    Listen(4);  // past the end of the clip
    // The source takes note of the end during a frame, so one more step is needed before its state
    // is read.
    game->Step();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0);
    EXPECT_LT(Peak(Listen()), kSilent);
}

TEST_F(AudioTest, AClipHandedOverIsHeldByTheDeviceAloneAndASilentGameKeepsNoSamples) {
    AudioModule::current()->HandOver(*a440);
    // A capacity of zero shows that the memory was given back and not only the size set to zero.
    EXPECT_TRUE(a440->data().empty() && a440->data().capacity() == 0);
    EXPECT_EQ(a440->samples(), kRate) << "the length stays";
    AudioSource& source = Speaker(a440.get(), false);
    source.Play();
    std::vector<float> mix = Listen(2);
    EXPECT_GT(Last(mix, 440), 0.2) << "it plays from the device's copy";
    EXPECT_NEAR(source.time(), 0.2, 0.03);

    // The booted game and its audio module are taken down before a second module is made.
    game.reset();
    // The name matches no device, so the module runs silent. Handing a clip over still frees its
    // samples, while its length is kept.
    AudioModule silent(AudioModule::Options{.device = "no such device"});
    ASSERT_FALSE(silent.hasDevice());
    silent.HandOver(*e660);
    EXPECT_TRUE(e660->data().empty());
    EXPECT_FLOAT_EQ(e660->length(), 1.0f);
}

TEST_F(AudioTest, VolumePitchAndMuteShapeTheToneAgainstAPlainOne) {
    struct Case {
        const char* what;
        std::function<void(AudioSource&)> set;
        double heardAt;  ///< where the 440 Hz clip is heard
        // Comparing two tones in one mix cancels the overall level, so no absolute loudness has to
        // be known.
        double ratio;    ///< its strength against the plain 660 Hz source beside it
    };
    std::vector<Case> cases = {
        {"plain", [](AudioSource&) {}, 440, 1.0},
        {"volume 0.5 halves the amplitude", [](AudioSource& s) { s.volume = 0.5f; }, 440, 0.5},
        {"volume beyond 1 is 1", [](AudioSource& s) { s.volume = 3; }, 440, 1.0},
        {"pitch 2 doubles the frequency", [](AudioSource& s) { s.pitch = 2; }, 880, 1.0},
        {"muted", [](AudioSource& s) { s.mute = true; }, 440, 0.0},
    };
    for (const Case& c : cases) {
        // A new boot for each case keeps the sources of the previous one out of the mix.
        Boot();
        AudioSource& reference = Speaker(e660.get());
        AudioSource& tested = Speaker(a440.get());
        reference.Play();
        tested.Play();
        // Applied after Play, so the case also shows that a setting changes a sound already
        // running; it takes effect with the step in Listen.
        c.set(tested);
        std::vector<float> mix = Listen(2);
        double plain = Last(mix, 660);
        ASSERT_GT(plain, 0.1) << c.what;
        EXPECT_NEAR(Last(mix, c.heardAt) / plain, c.ratio, 0.03) << c.what;
        // When the pitch moves the tone to 880 Hz, nothing may be left at the clip's own 440 Hz.
        if (c.heardAt != 440) {
            EXPECT_LT(Last(mix, 440), kSilent) << c.what;
        }
        EXPECT_TRUE(tested.isPlaying()) << c.what;
    }
}

TEST_F(AudioTest, AMutedSourcePlaysOnInTimeAndTheListenerVolumeScalesEverything) {
    AudioSource& source = Speaker(a440.get(), false);
    source.mute = true;
    source.Play();
    std::vector<float> muted = Listen(3);
    EXPECT_LT(Peak(muted), kSilent);
    EXPECT_NEAR(source.time(), 0.3, 0.03) << "time runs on while muted";
    source.mute = false;
    // The clip lasts one second and does not loop. After 0.3 s muted, this and the next
    // measurement take it to 0.7 s, so it cannot run out in between.
    double full = Last(Listen(2), 440);
    EXPECT_GT(full, 0.2);

    // Set on the listener and not on the source, so it scales the finished mix.
    AudioListener::volume(0.5f);
    EXPECT_NEAR(Last(Listen(2), 440) / full, 0.5, 0.03);
}

TEST_F(AudioTest, ALoopingClipWrapsAndOneThatDoesNotEnds) {
    AudioSource& looping = Speaker(blip.get(), true);
    std::unique_ptr<AudioClip> shortHigh = AudioClip::Create("e660 blip", Sine(660, 0.1), 1, kRate);
    AudioSource& once = Speaker(shortHigh.get(), false);
    looping.Play();
    once.Play();
    // 0.4 s is four times the length of either clip, and the last tenth is measured after three
    // full passes.
    std::vector<float> mix = Listen(4);
    EXPECT_GT(Last(mix, 440), 0.2) << "still heard three lengths later";
    EXPECT_LT(Last(mix, 660), kSilent);
    game->Step();
    EXPECT_TRUE(looping.isPlaying());
    // The position wraps with the clip: it stays below 0.1 s although 0.4 s were played.
    EXPECT_LT(looping.time(), 0.1f);
    EXPECT_FALSE(once.isPlaying());
}

TEST_F(AudioTest, OneShotsMixBesideTheClipAndStopEndsThemAll) {
    AudioSource& source = Speaker(a440.get());
    source.Play();
    // A one-shot sounds beside the source's clip without replacing it, and several can overlap.
    source.PlayOneShot(e660.get());
    source.PlayOneShot(a880.get(), 0.5f);
    std::vector<float> mix = Listen(2);
    double clip = Last(mix, 440);
    EXPECT_GT(clip, 0.2);
    EXPECT_NEAR(Last(mix, 660) / clip, 1.0, 0.03);
    EXPECT_NEAR(Last(mix, 880) / clip, 0.5, 0.03) << "a one-shot's volume scale";

    source.Play();  // replaces the clip, leaves the one-shots
    // A single window is enough here: the one-second one-shot has reached 0.3 s and must still be
    // sounding after the second Play.
    mix = Listen();
    EXPECT_GT(Last(mix, 660), 0.2);

    // Unlike a new Play, Stop also ends the one-shots, so the whole mix must be silent and not
    // just the 440 Hz tone.
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_LT(Peak(Listen()), kSilent);
}

TEST_F(AudioTest, DeactivatingDestroyingOrDisablingSilencesTheSource) {
    struct Case {
        const char* what;
        std::function<void(AudioSource&)> act;
    };
    std::vector<Case> cases = {
        {"deactivating the object", [](AudioSource& s) { s.object().SetActive(false); }},
        {"deactivating its parent",
         [](AudioSource& s) { s.transform().parent()->object().SetActive(false); }},
        {"destroying the object", [](AudioSource& s) { Destroy(s.object()); }},
        {"disabling the component", [](AudioSource& s) { s.enabled(false); }},
    };
    for (const Case& c : cases) {
        Boot();
        SceneObject& parent = game->scene().CreateObject("parent");
        // The source sits on a child object so that one case can deactivate the parent alone.
        AudioSource& source = game->scene().CreateObject("speaker", &parent.transform()).Add<AudioSource>();
        source.clip = a440.get();
        source.loop = true;
        // A one-shot runs along with the clip, so the silence checked below covers both.
        source.PlayOneShot(e660.get());
        source.Play();
        // Hearing the tone first makes the later silence meaningful.
        ASSERT_GT(Last(Listen(), 440), 0.2) << c.what;
        c.act(source);
        EXPECT_LT(Peak(Listen(2), kWindow), kSilent) << c.what;
    }
}

TEST_F(AudioTest, PlayOnAwakePlaysEachTimeTheObjectBecomesActiveAndCopiesStartQuiet) {
    SceneObject& object = game->scene().CreateObject("warning");
    // The object is switched off before the source is added, so that the clip is in place when it
    // first becomes active. No test line sets playOnAwake, so the sound relies on its default.
    object.SetActive(false);
    AudioSource& source = object.Add<AudioSource>();
    source.clip = a440.get();
    source.loop = true;
    EXPECT_LT(Peak(Listen()), kSilent);
    // The second round shows that the sound starts with each activation and not just with the
    // first.
    for (int round = 0; round < 2; ++round) {
        object.SetActive(true);
        EXPECT_GT(Last(Listen(), 440), 0.2) << round;
        object.SetActive(false);
        EXPECT_LT(Peak(Listen(2), kWindow), kSilent) << round;
    }

    AudioSource& playing = Speaker(e660.get());
    // Otherwise the copy would start by itself on becoming active, and nothing could be learnt
    // about whether playing is copied.
    playing.playOnAwake = false;
    playing.Play();
    AudioSource& copy = game->scene().Instantiate(playing);
    EXPECT_FALSE(copy.isPlaying());
    EXPECT_EQ(copy.clip, e660.get());
    // With the original stopped, sound still in the mix could only come from the copy.
    playing.Stop();
    EXPECT_LT(Peak(Listen()), kSilent) << "the copy plays nothing of its own";
}

TEST_F(AudioTest, PausesHoldTheSoundWhereItIs) {
    struct Case {
        const char* what;
        std::function<void(AudioSource&, bool)> hold;
        // Only the source's own pause makes isPlaying() false. Under the listener's or the
        // application's pause the source still counts as playing.
        bool playingWhileHeld;
    };
    std::vector<Case> cases = {
        {"the source's own pause", [](AudioSource& s, bool h) { h ? s.Pause() : s.UnPause(); }, false},
        {"the listener's pause", [](AudioSource&, bool h) { AudioListener::pause(h); }, true},
        {"the application's pause", [](AudioSource&, bool h) { Loop::ApplicationPause(h); }, true},
    };
    // A looping clip is held and released as a clip that ends is, though the device is not asked for its
    // state each frame.
    for (bool loop : {false, true}) {
        for (const Case& c : cases) {
            const std::string what = std::string(c.what) + (loop ? ", looping" : "");
            Boot();
            AudioSource& source = Speaker(a440.get(), loop);
            source.Play();
            source.PlayOneShot(e660.get());
            // Both tones last one second. Only 0.4 s of them is played in all, so a clip that does
            // not loop is still sounding at the end.
            Listen(2);
            c.hold(source, true);
            float heldAt = source.time();
            EXPECT_LT(Peak(Listen(3), kWindow), kSilent) << what;
            // Exact equality is meant: 0.3 s are mixed during the hold and the position may not
            // move at all.
            EXPECT_FLOAT_EQ(source.time(), heldAt) << what;
            EXPECT_EQ(source.isPlaying(), c.playingWhileHeld) << what;
            c.hold(source, false);
            std::vector<float> mix = Listen(2);
            EXPECT_GT(Last(mix, 440), 0.2) << what;
            EXPECT_GT(Last(mix, 660), 0.2) << what << ": one-shots are held and released too";
            // The sound goes on from where it was held; the time spent paused is not skipped over.
            EXPECT_NEAR(source.time(), heldAt + 0.2, 0.03) << what;
        }
    }
    AudioListener::pause(true);
    AudioSource& late = Speaker(a880.get());
    late.Play();
    EXPECT_LT(Peak(Listen()), kSilent) << "a sound started during the listener's pause starts held";
    AudioListener::pause(false);
    // The looping source of the last round is released as well, so this looks for the 880 Hz tone
    // and not for general loudness.
    EXPECT_GT(Last(Listen(), 880), 0.2);
}

TEST_F(AudioTest, ASpatialSourceIsHeardFromItsSideOfTheListener) {
    AudioSource& source = Speaker(a440.get());
    source.spatial = true;
    // Five units along x is to the right of the listener, which has not been moved or turned.
    source.transform().position(Vector3(5, 0, 0));
    source.Play();
    std::vector<float> mix = Listen(2);
    // The right channel has to be more than twice as strong as the left; the exact panning is left
    // open.
    EXPECT_GT(Tone(mix, 1, 440, kWindow, kWindow), 2 * Tone(mix, 0, 440, kWindow, kWindow)) << "right of it";

    // Turned around, the listener hears it on its left.
    Transform& ears = game->scene().Find("camera")->transform();
    // Half a turn about the vertical axis swaps the sides while the source stays where it is.
    ears.eulerAngles(Vector3(0, 180, 0));
    mix = Listen(2);
    EXPECT_GT(Tone(mix, 0, 440, kWindow, kWindow), 2 * Tone(mix, 1, 440, kWindow, kWindow));
}

TEST_F(AudioTest, AFullPoolGivesUpItsOldestOneShotFirstThenDropsWithOneLogLine) {
    // With two voices the clip takes one and the first one-shot the other. The second one-shot
    // then finds the pool full, and the oldest one-shot gives way, not the clip.
    Boot(2);
    AudioSource& source = Speaker(a440.get());
    source.Play();
    source.PlayOneShot(e660.get());
    source.PlayOneShot(a880.get());
    std::vector<float> mix = Listen(2);
    EXPECT_GT(Last(mix, 440), 0.2);
    EXPECT_LT(Last(mix, 660), kSilent) << "the older one-shot gave way";
    EXPECT_GT(Last(mix, 880), 0.2);

    LogCapture log;
    AudioSource& second = Speaker(e660.get());
    AudioSource& third = Speaker(a880.get());
    // Now both voices are held by clips and no one-shot is left to give up, so the next Play has
    // to be dropped.
    second.Play();  // takes the one-shot's voice
    third.Play();
    // A repeated attempt that is dropped as well must not add a second warning.
    third.Play();
    EXPECT_TRUE(second.isPlaying());
    EXPECT_FALSE(third.isPlaying());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST(AudioWithoutDeviceTest, TheGameRunsSilentAfterOneLogLine) {
    std::unique_ptr<AudioClip> clip = AudioClip::Create("a440", Sine(440, 0.1), 1, kRate);
    // Calls the source's whole set of controls with no sound behind them. The source must report
    // that it is not playing and stands at time 0, even after a clip was started and the time set
    // to 0.05.
    auto exercise = [&](Harness& game) {
        AudioSource& source = game.scene().CreateObject("speaker").Add<AudioSource>();
        source.clip = clip.get();
        source.Play();
        source.PlayOneShot(clip.get());
        source.Pause();
        source.UnPause();
        source.time(0.05f);
        game.Step(3);
        EXPECT_FALSE(source.isPlaying());
        EXPECT_EQ(source.time(), 0);
        source.object().SetActive(false);
    };
    {
        // The capture starts before the game is built, because the line in question is written
        // during the boot.
        LogCapture log;
        Harness game({},
                     {[] { return std::make_unique<AudioModule>(AudioModule::Options{"no such device"}); }});
        AudioModule& audio = *AudioModule::current();
        EXPECT_FALSE(audio.hasDevice());
        EXPECT_EQ(audio.voices(), 0);
        EXPECT_TRUE(audio.Render(100).empty());
        exercise(game);
        game.Reboot();
        // Two boots give two lines in total, so the calls made by exercise in between wrote
        // nothing.
        ASSERT_EQ(log.lines().size(), 2u) << "one line a boot";
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "no sound device"));
    }
    {
        Harness game;  // no audio module at all
        exercise(game);
    }
}

TEST_F(AudioTest, TheGamesSoundsLoadAndAreHeard) {
    std::vector<std::filesystem::path> files;
    // A relative path: the test has to run from the folder that contains assets.
    for (const auto& entry : std::filesystem::directory_iterator("assets/sounds")) {
        if (entry.path().extension() == ".wav") files.push_back(entry.path());
    }
    // Without this an empty folder would pass, since the loop below would have nothing to check.
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        std::unique_ptr<AudioClip> clip = AudioClip::LoadWav(file.string());
        ASSERT_NE(clip, nullptr) << file;
        AudioSource& source = Speaker(clip.get(), false);
        source.Play();
        // Only the first tenth of a second is mixed, so a file has to rise above 0.01 within that
        // time. A long silent lead-in would fail.
        EXPECT_GT(Peak(Listen(1)), 0.01) << file;
        // Ends this sound before the next file is measured, so that its peak cannot cover for a
        // silent one.
        source.Stop();
    }
}
