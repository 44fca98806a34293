/*
 * Keeps the scene's character list in step with the save's characterData and with the start menu.
 * Awake claims the single instance and builds the carousel and the models; Init later overlays the
 * saved unlock flags. A change of lock state goes first to the Character in memory, then to its
 * save entry, then to the character menu, so that the menu redraws from settled data. Characters
 * and entries are matched by productID.
 */
#include "meta/characters/character_manager.h"

#include <algorithm>
#include <climits>

#include "core/save/save_manager.h"
#include "engine/base/log.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "meta/characters/character_model.h"
#include "meta/characters/voxel_selector.h"
#include "meta/screens/character_menu.h"
#include "meta/screens/start_menu.h"
#include "meta/screens/ui_manager.h"

namespace velmora {

namespace {

engine::Ref<CharacterManager> s_instance;

// Initialising this constant registers the reset, so the reference is dropped at engine shutdown
// instead of waiting for static destruction.
const bool kResetAtShutdown = [] {
    engine::Loop::AtShutdown([] { s_instance.Reset(); });
    return true;
}();

}  // namespace

CharacterManager* CharacterManager::Instance() {
    return s_instance.get();
}

void CharacterManager::Init() {
    LoadFromDisk();
}

void CharacterManager::LoadFromDisk() {
    const auto& entries = SaveManager::LoadedSave().characterData;
    if (entries.empty()) return;
    for (Character& character : characters) {
        const auto entry = std::find_if(entries.begin(), entries.end(),
                                        [&](const auto& e) { return e.productID == character.productID; });
        if (entry != entries.end()) character.unlocked = entry->unlocked;
    }
}

// A query counts as a write here: asking for an identifier that has no entry appends one, so
// TotalAdsWatchedByCharacter can also grow the save data.
GameSave::CharacterData& CharacterManager::LoadCharacterData(std::string_view productId) {
    auto& entries = SaveManager::LoadedSave().characterData;
    const auto entry =
        std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.productID == productId; });
    if (entry != entries.end()) return *entry;
    GameSave::CharacterData fresh;
    fresh.productID = std::string(productId);
    return entries.emplace_back(std::move(fresh));
}

void CharacterManager::SaveCharacter(const Character& character) {
    LoadCharacterData(character.productID).unlocked = character.unlocked;
}

int CharacterManager::TotalAdsWatchedByCharacter(const Character& character) {
    return LoadCharacterData(character.productID).adsWatched;
}

void CharacterManager::Unlock(std::string_view productId) {
    const auto character = std::find_if(characters.begin(), characters.end(),
                                        [&](const Character& c) { return c.productID == productId; });
    // An unknown identifier leaves before SaveCharacter, which would otherwise append an entry for
    // it.
    if (character == characters.end()) return;
    character->unlocked = true;
    SaveCharacter(*character);
    RefreshMenu(productId);
}

// Locking leaves adsWatched alone, so with a price of 3 already met, the next video makes the
// count 4 and unlocks the character again.
void CharacterManager::Lock(std::string_view productId) {
    const auto character = std::find_if(characters.begin(), characters.end(),
                                        [&](const Character& c) { return c.productID == productId; });
    if (character == characters.end()) return;
    character->unlocked = false;
    SaveCharacter(*character);
    RefreshMenu(productId);
}

void CharacterManager::UnlockByVideo(std::string_view productId) {
    GameSave::CharacterData& entry = LoadCharacterData(productId);
    const auto character = std::find_if(characters.begin(), characters.end(),
                                        [&](const Character& c) { return c.productID == productId; });
    if (character == characters.end()) return;
    // A count that the save holds at the top of its range stays there.
    if (entry.adsWatched < INT_MAX) ++entry.adsWatched;
    // Widened before subtracting, so that a negative price or count cannot overflow int. With a
    // price of 3 and a count just raised from 2 to 3, 0 remain and the character unlocks; a price
    // of 5 leaves 2 and only the menu is redrawn.
    const long long remaining = static_cast<long long>(character->adWatchPrice) - entry.adsWatched;
    engine::Log::Info("cd.adsWatched after: {}", remaining);
    if (remaining <= 0) Unlock(productId);
    RefreshMenu(productId);
}

void CharacterManager::SwitchToDefaultChar() {
    if (selector) selector->Show();
}

void CharacterManager::Awake() {
    (void)kResetAtShutdown;
    // A second instance stops here, before it touches the carousel or makes models, so the first
    // keeps its state.
    if (s_instance) {
        engine::Scene::current().Destroy(object());
        return;
    }
    s_instance = this;
    // A manager under a parent shares that parent's lifetime, so persistence is asked for only
    // when it is a root.
    if (transform().parent() == nullptr) engine::Scene::current().DontDestroyOnLoad(object());
    if (selector) {
        std::vector<VoxelObject*> objects;
        objects.reserve(characters.size());
        // A character's position in this list becomes its cell's index. The pointers refer into
        // the characters vector, so it must not be resized while they are in use.
        for (Character& character : characters) objects.push_back(&character);
        selector->Init(objects);
    }
    for (Character& character : characters) {
        if (!character.model) continue;
        CharacterModel& instance = engine::Scene::current().Instantiate(*character.model, &transform());
        // From here on model refers to the hidden instance, no longer to what it was copied from,
        // so this loop must run once only; a second pass would copy the copies.
        character.model = &instance;
        instance.object().SetActive(false);
    }
}

void CharacterManager::RefreshMenu(std::string_view productId) {
    StartMenu* menu = UIManager::StartMenu();
    if (menu == nullptr) return;
    if (auto* characterMenu = menu->GetComponentInChildren<CharacterMenu>()) {
        characterMenu->OnSelectorSwitch(std::string(productId));
    }
}

}  // namespace velmora
