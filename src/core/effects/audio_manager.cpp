/*
 * Maps sound names to clips and plays result sounds through one shared source. The switches live
 * in the loaded save, so reading or toggling one goes through SaveManager and holds no copy here.
 * Static calls reach the scene's clip list through s_instance, which Awake sets.
 */
#include "core/effects/audio_manager.h"

#include "core/flight/player.h"
#include "core/game_manager.h"
#include "core/run/mission_controller.h"
#include "core/save/game_save.h"
#include "core/save/save_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/scene/loop.h"

namespace velmora {

namespace {

AudioManager* s_instance = nullptr;

void ResetAtShutdown() {
    // The static initialiser runs once per process, so repeated Awake calls register a single
    // shutdown callback.
    static bool registered = (engine::Loop::AtShutdown([] { s_instance = nullptr; }), true);
    (void)registered;
}

void PlayResult(std::string_view name) {
    AudioManager* manager = AudioManager::Instance();
    if (!manager || !manager->gameResultSource) return;
    // An unknown name gives a null clip, which replaces the previous one before Play is called.
    manager->gameResultSource->clip = AudioManager::GetAudioClipByName(name);
    manager->gameResultSource->Play();
}

}  // namespace

AudioManager* AudioManager::Instance() {
    return s_instance;
}

void AudioManager::Awake() {
    ResetAtShutdown();
    if (s_instance) engine::Log::Error("There should only be one object of this type!");
    s_instance = this;
}

bool AudioManager::IsMusicOn() {
    return SaveManager::LoadedSave().musicOn;
}
bool AudioManager::IsEffectsOn() {
    return SaveManager::LoadedSave().soundOn;
}
bool AudioManager::IsHapticOn() {
    return SaveManager::LoadedSave().hapticOn;
}
void AudioManager::ToggleMusic(bool on) {
    SaveManager::LoadedSave().musicOn = on;
}
void AudioManager::ToggleEffects(bool on) {
    SaveManager::LoadedSave().soundOn = on;
}
void AudioManager::ToggleHaptic(bool on) {
    SaveManager::LoadedSave().hapticOn = on;
}

engine::AudioClip* AudioManager::GetAudioClipByName(std::string_view name) {
    if (!s_instance) return nullptr;
    // The scan is linear and stops at the first match, so a duplicate name later in the list is
    // never returned.
    for (const Audio& entry : s_instance->audio)
        if (entry.name == name) return entry.audioClip;
    return nullptr;
}

void AudioManager::MuteMusic(bool mute) {
    // The mission and the player are looked up on each call, and either may be absent.
    if (MissionController* mission = MissionController::Instance()) mission->MuteAllHostages(mute);
    if (Player* player = GameManager::Player()) player->MuteAudio(mute);
}

void AudioManager::PlayCoinEffect() {
    PlayResult(kCoin);
}

void AudioManager::LevelCompleted() {
    if (IsEffectsOn()) PlayResult(kLevelCompleted);
}

void AudioManager::LevelFailed() {
    if (IsEffectsOn()) PlayResult(kLevelFailed);
}

}  // namespace velmora
