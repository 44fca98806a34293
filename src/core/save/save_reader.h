#pragma once
// Reading a save field by field, so that one value the game cannot take costs that value alone.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/game_save.h"

namespace velmora {

/// What a save file's text gave: the record, and a note for each thing in it that could not be read as it
/// stands. A whole number written as a float ("coins":4321.0 or 4.321e3) is that number; an integer beyond
/// its field's range is clamped to it (and noted); a value of another kind leaves its field fresh; an element
/// of "characterData" that is not a character's entry is dropped alone; a key that names no field is noted.
struct SaveReading {
    GameSave save;
    std::vector<std::string> notes;  ///< e.g. "coins: \"4321\" is not a whole number; not read"

    /// The reading of `text`, or nothing when it is no save at all: not JSON (logged), not an object, or an
    /// object holding none of the save's keys.
    static std::optional<SaveReading> Of(std::string_view text);
};

}  // namespace velmora
