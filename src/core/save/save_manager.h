#pragma once
// Keeper of the one save record and its file.

#include <memory>
#include <string>
#include <string_view>

#include "core/save/game_save.h"

namespace velmora {

/// Holds the save record in memory and replaces the whole save file with it at the fixed moments that
/// write: Play, the controls button, the tutorial's end, a completed level, a new best, the end of a run,
/// rating from the game-over screen and quitting. Users read the record at the moment of use and keep no
/// reference, so a later LoadSave reaches everybody.
class SaveManager {
public:
    static constexpr std::string_view kFileName = "gameSave.dat";

    /// The current record; the first reader loads it.
    static GameSave& LoadedSave();
    /// Reads the file into a new current record, or starts a fresh one when there is no file.
    static GameSave& LoadSave();
    /// The data folder, "/" and the file name; logs the data folder each time.
    static std::string GameSavePath();
    /// Writes the current record over the whole file; an error line, and no write, when none is held.
    static void SaveCurrentLoadedSave();
    /// Deletes the file, then starts from a fresh record.
    static void RestoreSaveAndState();

private:
    /// Empty until the first load; dropped at shutdown so that the next boot reads the file again.
    static inline std::unique_ptr<GameSave> loadedSave;
};

}  // namespace velmora
