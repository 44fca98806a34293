/*
 * Plays one clip as music and as an effect through SoundManager on a loopback audio module. Init()
 * has to come first, because it creates the two sources that every later check looks at.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/audio_module.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene.h"
#include "support/harness.h"
#include "utility/misc/sound_manager.h"

using namespace engine;
using Gadrin::SoundManager;
using velmora::testing::Harness;

TEST(SoundManager, PlaysMusicAndEffectsOnTheMainCameraUnderOneVolume) {
    Ref<SoundManager> sound;
    Ref<Camera> camera;
    Harness game(
        [&](Scene& scene) {
            SceneObject& view = scene.CreateObject("Main Camera");
            // The sources are expected on this object, so the camera must exist before Init()
            // runs.
            view.tag = "MainCamera";
            camera = view.Add<Camera>();
            sound = scene.CreateObject("sound").Add<SoundManager>();
            sound->volume = 0.5f;
        },
        std::vector<std::function<std::unique_ptr<Module>()>>{[] {
            return std::make_unique<AudioModule>(AudioModule::Loopback{44100, 8});
        }});
    sound->Init();
    ASSERT_TRUE(sound->m_musicSource);
    ASSERT_TRUE(sound->m_effectSource);
    EXPECT_EQ(&sound->m_musicSource->object(), &camera->object());
    EXPECT_EQ(camera->object().GetComponents<AudioSource>().size(), 2u);

    // One second of mono sound at 44100 samples a second.
    std::vector<float> samples(44100, 0.25f);
    std::unique_ptr<AudioClip> clip = AudioClip::Create("tone", samples, 1, 44100);
    sound->PlayMusic(clip.get(), 0.8f);
    EXPECT_EQ(sound->m_musicSource->clip, clip.get());
    // The clip's own volume times the manager's: 0.8 * 0.5 = 0.4.
    EXPECT_NEAR(sound->m_musicSource->volume, 0.4f, 1e-6f);
    EXPECT_TRUE(sound->m_musicSource->loop);
    EXPECT_TRUE(sound->m_musicSource->isPlaying());
    sound->Play(clip.get(), 1);
    EXPECT_TRUE(sound->m_effectSource->isPlaying());
    sound->Mute(true);
    EXPECT_TRUE(sound->m_musicSource->mute);
    EXPECT_TRUE(sound->m_effectSource->mute);
    // The clip is declared after the harness and so is destroyed before it; stopping both sources
    // first keeps them from playing a freed clip.
    sound->m_musicSource->Stop();
    sound->m_effectSource->Stop();
}
