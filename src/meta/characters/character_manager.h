#pragma once
// The owner of the character list and its unlock state.

#include <string_view>
#include <vector>

#include "core/save/game_save.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "meta/characters/character.h"

namespace velmora {

class VoxelSelector;

/// Builds the carousel and one hidden model instance per character when it wakes, copies the saved unlock
/// states in when GameManager wakes, and unlocks or locks characters in memory (the save is written at its
/// fixed moments). It is the only writer of the save's characterData. It survives scene loads; a later one
/// destroys itself.
class CharacterManager : public engine::Component {
public:
    static CharacterManager* Instance();

    engine::Ref<VoxelSelector> selector;
    std::vector<Character> characters;

    void Init();  ///< LoadFromDisk
    /// Each character with a save entry takes the entry's unlocked; the others keep the scene's.
    void LoadFromDisk();
    /// The character's save entry, made (with 0 videos, locked) when missing. Valid until the next lookup.
    GameSave::CharacterData& LoadCharacterData(std::string_view productId);
    void SaveCharacter(const Character& character);
    int TotalAdsWatchedByCharacter(const Character& character);
    /// Unlocks and redraws the character menu; nothing for an unknown identifier.
    void Unlock(std::string_view productId);
    void Lock(std::string_view productId);  ///< nothing calls it
    /// Counts one watched video towards the character, unlocking it when enough were watched.
    void UnlockByVideo(std::string_view productId);
    void SwitchToDefaultChar();  ///< nothing calls it

    void Awake() override;

private:
    /// OnSelectorSwitch of the character menu under the start menu, when there is one.
    void RefreshMenu(std::string_view productId);
};

}  // namespace velmora
