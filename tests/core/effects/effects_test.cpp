// Floating texts released one at a time, pooled effects that park themselves once played, and the result
// sounds under the sound switch.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/effects/audio_manager.h"
#include "core/effects/effect_manager.h"
#include "core/effects/pooled_particle_effect.h"
#include "core/effects/rising_text.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "support/harness.h"

namespace velmora::testing {
namespace {

// Runs an effect manager or an audio manager in a small scene and checks at chosen moments which
// objects are active or which clip is set. The text test steps in frames of this length, which
// fixes the frame on which each text may appear; the particle test runs by seconds, and the sound
// test needs only one step.
constexpr double kFrame = 0.06;

// Counts by activeInHierarchy, so a parked text adds nothing even if the search returns it.
int ActiveTexts() {
    int active = 0;
    for (RisingText* text : engine::FindObjectsOfType<RisingText>())
        active += text->object().activeInHierarchy();
    return active;
}

TEST(Effects, TextsAskedForTogetherRiseOneByOneMoreThanAFifthOfASecondApart) {
    engine::Ref<EffectManager> effects;
    Harness game([&](engine::Scene& scene) {
        engine::SceneObject& text = scene.CreateTemplate("Text");
        EffectManager& manager = scene.CreateObject("Effects").Add<EffectManager>();
        manager.risingTextPool.template_ = text.Add<RisingText>();
        manager.risingTextPool.capacity = 5;
        effects = manager;
    });
    game.Step(1, kFrame);
    // All five requests fall between two frames and the pool has room for all five, so only the
    // spacing of the releases can hold a text back.
    for (int i = 0; i < 5; ++i) effects->SpawnRisingText({0, 0, 0}, "+1");

    // Released every fourth frame (0.24 s; three are only 0.18 s); each rises for about 1 s.
    struct Moment {
        int frames;  ///< to step before looking
        int active;
    };
    // The steps add up to frames 1, 4, 5, 8, 9 and 13, with releases on 1, 5, 9 and 13. At frame
    // 13 the first text has risen for 12 * 0.06 = 0.72 s, so none has finished and the count only
    // grows.
    const Moment moments[] = {{1, 1}, {3, 1}, {1, 2}, {3, 2}, {1, 3}, {4, 4}};
    int stepped = 0;
    for (const Moment& m : moments) {
        game.Step(m.frames, kFrame);
        stepped += m.frames;
        EXPECT_EQ(ActiveTexts(), m.active) << "after " << stepped << " frames";
    }
}

TEST(Effects, APooledEffectGoesBackToItsPoolHalfAsLongAgainAfterItsParticlesPlay) {
    engine::Ref<EffectManager> effects;
    Harness game([&](engine::Scene& scene) {
        engine::SceneObject& flash = scene.CreateTemplate("Flash");
        flash.Add<engine::ParticleSystem>().main.duration = 2;
        EffectManager& manager = scene.CreateObject("Effects").Add<EffectManager>();
        manager.novaYellow.pool.template_ = flash.Add<PooledParticleEffect>();
        manager.novaYellow.pool.capacity = 1;
        effects = manager;
    });
    game.Step();
    effects->novaYellow.Play({10, 0, 0});
    // The pool holds one effect, so its front is the one just played.
    PooledParticleEffect& played = *effects->novaYellow.pool.pool.front();
    EXPECT_TRUE(played.object().activeSelf());
    EXPECT_EQ(played.transform().position(), engine::Vector3(10, 0, 0));
    // A duration of 2 s gives 2 * 1.5 = 3 s until the return; the checks at 2.9 s and 3.1 s lie on
    // either side of it.
    game.Run(2.9);
    EXPECT_TRUE(played.object().activeSelf());
    game.Run(0.2);
    EXPECT_FALSE(played.object().activeSelf());
}

TEST(Effects, ResultSoundsFollowTheSoundSwitchButTheCoinSoundDoesNot) {
    const std::vector<float> tone(800, 0.1f);
    // The manager gets raw pointers to these clips, so they are declared before the harness and
    // destroyed after it.
    std::unique_ptr<engine::AudioClip> coin = engine::AudioClip::Create("coin", tone, 1, 8000);
    std::unique_ptr<engine::AudioClip> completed = engine::AudioClip::Create("done", tone, 1, 8000);
    engine::Ref<AudioManager> audio;
    Harness game([&](engine::Scene& scene) {
        engine::SceneObject& object = scene.CreateObject("Audio");
        AudioManager& manager = object.Add<AudioManager>();
        manager.audio = {{coin.get(), "coin"}, {completed.get(), "levelCompleted"}};
        manager.gameResultSource = object.Add<engine::AudioSource>();
        audio = manager;
    });
    game.Step();
    EXPECT_EQ(AudioManager::GetAudioClipByName("coin"), coin.get());
    EXPECT_EQ(AudioManager::GetAudioClipByName("Coin"), nullptr) << "names match exactly";

    AudioManager::ToggleEffects(false);
    audio->LevelCompleted();
    // This has to come before the coin sound: the source starts without a clip, and once the coin
    // has set one, null could no longer show that the result sound was held back.
    EXPECT_EQ(audio->gameResultSource->clip, nullptr);
    audio->PlayCoinEffect();
    EXPECT_EQ(audio->gameResultSource->clip, coin.get());

    AudioManager::ToggleEffects(true);
    audio->LevelCompleted();
    EXPECT_EQ(audio->gameResultSource->clip, completed.get());
}

}  // namespace
}  // namespace velmora::testing
