// The game's sounds: every clip is loaded once into the asset store and named for the AudioManager.

#include <array>
#include <memory>
#include <string>

#include "core/effects/audio_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_module.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene_object.h"
#include "world/flight_parts.h"
#include "world/model_mesh.h"

namespace velmora::world {

namespace {

/// A clip's file in assets/sounds and the name the game asks for it by.
struct SoundFile {
    std::string_view file, name;
};

// Files are named without folder or extension. File and name can differ: "engine_jet" is
// registered as "engineJet".
constexpr std::array kSounds{
    SoundFile{"click", "click"},
    SoundFile{"coin", AudioManager::kCoin},
    SoundFile{"engine_craft", "engineCraft"},
    SoundFile{"engine_helicopter", "engineHelicopter"},
    SoundFile{"engine_jet", "engineJet"},
    SoundFile{"engine_plane", "enginePlane"},
    SoundFile{"explosion", "explosion"},
    SoundFile{"landing", "landing"},
    SoundFile{"level_completed", AudioManager::kLevelCompleted},
    SoundFile{"level_failed", AudioManager::kLevelFailed},
    SoundFile{"missile", "missile"},
    SoundFile{"tag", "tag"},
    SoundFile{"warning", "warning"},
};

// The store key shared by BuildAudio and Sound, without the extension: "coin" gives "sounds/coin".
std::string StorePath(std::string_view file) {
    return "sounds/" + std::string(file);
}

}  // namespace

// Looks a clip up by its file, so "engine_jet" and not "engineJet". BuildAudio must have stored it
// first, or this throws DataError.
engine::AudioClip& Sound(std::string_view file) {
    auto* clip = engine::Assets::Load<engine::AudioClip>(StorePath(file));
    if (clip == nullptr) throw DataError("sounds/" + std::string(file) + ".wav: not loaded");
    return *clip;
}

// Loads the clips in table order and stops with DataError at the first unreadable one, before
// world.audio is set.
void BuildAudio(World& world) {
    engine::SceneObject& object = world.scene.CreateObject("Audio");
    auto& manager = object.Add<AudioManager>();
    for (const SoundFile& sound : kSounds) {
        const std::string path = world.assets + "sounds/" + std::string(sound.file) + ".wav";
        std::unique_ptr<engine::AudioClip> clip = engine::AudioClip::LoadWav(path);
        if (!clip) throw DataError(path + ": not a 16-bit PCM WAV file that can be read");
        // With no current audio module the clip is still registered and stored, just not handed
        // over.
        if (auto* audio = engine::AudioModule::current()) audio->HandOver(*clip);
        // The raw pointer has to be taken before the move below, which leaves `clip` null. The
        // store then owns the clip, and the manager's entry only points at it.
        manager.audio.push_back({clip.get(), std::string(sound.name)});
        engine::Assets::Add(StorePath(sound.file), std::move(clip));
    }
    auto& results = object.Add<engine::AudioSource>();
    results.playOnAwake = false;
    manager.gameResultSource = results;
    world.audio = manager;
}

}  // namespace velmora::world
