#pragma once
// The sound switches, the result sounds and the engine sounds of all aircraft.

#include <string>
#include <string_view>
#include <vector>

#include "core/engine_types.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace velmora {

/// A named sound clip.
struct Audio {
    engine::AudioClip* audioClip = nullptr;
    std::string name;
};

/// Keeps the music, sound and haptics switches in the save (without writing it), plays the result sounds
/// and mutes the engine sounds. The music switch governs the aircraft engines; there is no music track.
class AudioManager : public engine::Component {
public:
    static constexpr std::string_view kCoin = "coin";
    static constexpr std::string_view kLevelCompleted = "levelCompleted";
    static constexpr std::string_view kLevelFailed = "levelFailed";

    static AudioManager* Instance();  ///< a later one logs an error and takes over

    std::vector<Audio> audio;
    engine::Ref<engine::AudioSource> gameResultSource;  ///< a clip played on it replaces what it played

    static bool IsMusicOn();
    static bool IsEffectsOn();
    static bool IsHapticOn();
    static void ToggleMusic(bool on);
    static void ToggleEffects(bool on);
    static void ToggleHaptic(bool on);
    /// The first clip of that exact name, or nullptr.
    static engine::AudioClip* GetAudioClipByName(std::string_view name);
    /// The engine sounds of every active rescuable aircraft and of the craft.
    static void MuteMusic(bool mute);
    static void MuteAll(bool mute) { MuteMusic(mute); }
    static void MuteEffects(bool /*mute*/) {}  ///< does nothing

    void PlayCoinEffect();  ///< whatever the sound switch says
    void LevelCompleted();  ///< when the sound switch is on
    void LevelFailed();     ///< when the sound switch is on

    void Awake() override;
};

}  // namespace velmora
