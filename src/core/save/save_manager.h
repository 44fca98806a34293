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
    /// Reads the file into a new current record, field by field (SaveReading), or starts a fresh one when
    /// there is no file. A file that is no save at all (not JSON, not an object of the save's keys, not a
    /// regular file) is moved aside; one read only in part is copied aside; both are logged.
    static GameSave& LoadSave();
    /// The data folder, "/" and the file name; logs the data folder each time. Empty, with an error line,
    /// when there is no data folder: then nothing is read or written, and no file lands anywhere else.
    static std::string GameSavePath();
    /// Writes the current record over the whole file (through a symbolic link, to its target); an error
    /// line, and no write, when none is held or there is no data folder.
    static void SaveCurrentLoadedSave();
    /// Deletes the file, then starts from a fresh record.
    static void RestoreSaveAndState();

private:
    /// Empty until the first load; dropped at shutdown so that the next boot reads the file again.
    static inline std::unique_ptr<GameSave> loadedSave;
};

}  // namespace velmora
