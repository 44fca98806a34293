/*
 * Reads the settings file into a record and keeps the one shared copy that is read through
 * Current.
 */
#include "meta/services/game_settings.h"

#include "engine/base/file.h"
#include "engine/base/json_record.h"
#include "engine/base/log.h"

namespace velmora {

namespace {

GameSettings& Shared() {
    static GameSettings settings;
    return settings;
}

}  // namespace

GameSettings GameSettings::Read(const std::string& assetFolder) {
    GameSettings settings;
    // A slash is added only where needed: "assets" and "assets/" both give "assets/settings.json",
    // and an empty folder gives plain "settings.json".
    const std::string path =
        assetFolder + (assetFolder.empty() || assetFolder.back() == '/' ? "" : "/") + std::string(kFileName);
    std::optional<std::string> text = engine::ReadFile(path);
    if (!text) {
        engine::Log::Warning("No {}: the game runs on its own data and contacts nobody", path);
        return settings;
    }
    engine::json::FromText(*text, settings, path);
    return settings;
}

const GameSettings& GameSettings::Current() {
    return Shared();
}

void GameSettings::Current(GameSettings value) {
    // Assigned in place, so a reference taken earlier from Current() sees the new values.
    Shared() = std::move(value);
}

}  // namespace velmora
