#include "core/save/save_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "core/save/save_reader.h"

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
    if (std::optional<std::string> aside = engine::MoveAside(path))
        engine::Log::Error("The save could not be read; it is kept as {} and the game starts afresh", *aside);
    else
        engine::Log::Error("The save could not be read nor moved aside; the game starts afresh");
}

// A save read in part: the original is copied aside before the next write replaces it, and the log says
// what was not read as it stands.
void KeepPartlyReadFile(const std::string& path, std::string_view text,
                        const std::vector<std::string>& notes) {
    constexpr std::size_t kNotesShown = 20;  // one line, however much could not be read
    std::string said;
    for (std::size_t i = 0; i < std::min(notes.size(), kNotesShown); ++i) said += (i ? "; " : "") + notes[i];
    if (notes.size() > kNotesShown) said += fmt::format("; and {} more", notes.size() - kNotesShown);
    std::optional<std::string> aside = engine::CopyAside(path, text);
    engine::Log::Error(
        "The save was read except for what follows, which keeps its fresh value or reads as "
        "noted: {}. The original is {}",
        said, aside ? "kept as " + *aside : std::string("not kept: it could not be copied"));
}

}  // namespace

GameSave& SaveManager::LoadedSave() {
    if (!loadedSave) LoadSave();
    return *loadedSave;
}

GameSave& SaveManager::LoadSave() {
    ForgetAtShutdown(loadedSave);
    auto save = std::make_unique<GameSave>();
    const std::string path = GameSavePath();
    if (!path.empty()) {
        engine::RemoveLeftoverTemporaries(path);  // what a write cut short by a killed process left
        std::optional<std::string> text = engine::ReadFile(path);
        std::optional<SaveReading> reading = text ? SaveReading::Of(*text) : std::nullopt;
        if (reading) {
            *save = std::move(reading->save);
            if (!reading->notes.empty()) KeepPartlyReadFile(path, *text, reading->notes);
        } else if (text || !engine::NothingAt(path)) {
            KeepDamagedFile(path);
        }
    }
    loadedSave = std::move(save);
    return *loadedSave;
}

std::string SaveManager::GameSavePath() {
    const std::string& folder = engine::Loop::dataFolder();
    if (folder.empty()) {
        engine::Log::Error("There is no data folder: the game plays on but keeps nothing");
        return {};
    }
    engine::Log::Info("Data folder: {}", folder);
    return engine::JoinPath(folder, kFileName);
}

void SaveManager::SaveCurrentLoadedSave() {
    if (!loadedSave) {
        engine::Log::Error("Trying to save a game save that is null!");
        return;
    }
    // ReplaceFile logs its own failure and leaves the old file whole; the game goes on either way.
    if (const std::string path = GameSavePath(); !path.empty())
        engine::ReplaceFile(path, engine::json::ToText(*loadedSave));
}

void SaveManager::RestoreSaveAndState() {
    const std::string path = GameSavePath();
    if (!path.empty() && engine::FileExists(path)) engine::DeleteFile(path);
    LoadSave();
}

}  // namespace velmora
