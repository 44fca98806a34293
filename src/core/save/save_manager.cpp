#include "core/save/save_manager.h"

#include <optional>

#include "engine/base/file.h"
#include "engine/base/json_record.h"
#include "engine/base/log.h"
#include "engine/scene/loop.h"

namespace velmora {

namespace {

// The record lives in a static, so it must not outlive a boot: the next boot reads the file again.
void ForgetAtShutdown(std::unique_ptr<GameSave>& save) {
    static bool registered = (engine::Loop::AtShutdown([&save] { save.reset(); }), true);
    (void)registered;
}

// A save that cannot be read is moved aside under a name that holds no earlier copy, so that neither the
// next write nor a later damaged file can destroy what the player had.
void KeepDamagedFile(const std::string& path) {
    std::string aside = path + ".damaged";
    for (int n = 1; engine::FileExists(aside); ++n) aside = path + ".damaged-" + std::to_string(n);
    if (engine::MoveFile(path, aside))
        engine::Log::Error("The save could not be read; it is kept as {} and the game starts afresh", aside);
    else
        engine::Log::Error("The save could not be read nor moved aside; the game starts afresh");
}

}  // namespace

GameSave& SaveManager::LoadedSave() {
    if (!loadedSave) LoadSave();
    return *loadedSave;
}

GameSave& SaveManager::LoadSave() {
    ForgetAtShutdown(loadedSave);
    const std::string path = GameSavePath();
    engine::RemoveLeftoverTemporaries(path);  // what a write cut short by a killed process left
    auto save = std::make_unique<GameSave>();
    if (engine::FileExists(path)) {
        std::optional<std::string> text = engine::ReadFile(path);
        GameSave read;
        if (text && engine::json::FromText(*text, read, kFileName))
            *save = std::move(read);
        else
            KeepDamagedFile(path);
    }
    loadedSave = std::move(save);
    return *loadedSave;
}

std::string SaveManager::GameSavePath() {
    const std::string& folder = engine::Loop::dataFolder();
    engine::Log::Info("Data folder: {}", folder);
    return engine::JoinPath(folder, kFileName);
}

void SaveManager::SaveCurrentLoadedSave() {
    if (!loadedSave) {
        engine::Log::Error("Trying to save a game save that is null!");
        return;
    }
    // ReplaceFile logs its own failure and leaves the old file whole; the game goes on either way.
    engine::ReplaceFile(GameSavePath(), engine::json::ToText(*loadedSave));
}

void SaveManager::RestoreSaveAndState() {
    const std::string path = GameSavePath();
    if (engine::FileExists(path)) engine::DeleteFile(path);
    LoadSave();
}

}  // namespace velmora
