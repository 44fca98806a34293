#pragma once
// The characters of the game as the stage file lists them, under "flights": every field of a Character,
// by the names the remote stage document uses, each written out.

#include <string>
#include <string_view>
#include <vector>

#include "meta/characters/character.h"

namespace velmora::world {

/// The characters of the stage file's `text`, in its order, without their models. Throws DataError naming
/// `source` and what is wrong: text that is not JSON, no list "flights", a flight that is not an object, a
/// field that is missing or of the wrong type, or two flights with the same productID or index.
std::vector<Character> ReadCharacters(std::string_view text, const std::string& source);

/// The model a character flies: the last part of its productID ("...flight7" flies "flight7").
std::string CharacterModelName(const Character& character);

}  // namespace velmora::world
