#include "world/character_file.h"

#include <set>

#include "engine/base/json_record.h"
#include "world/data_file.h"
#include "world/model_mesh.h"

namespace velmora::world {

namespace {

using Json = engine::json::Value;

/// Reads each field of a character from its object, failing on the first one that is absent or unfit.
struct FieldReader {
    const Json& object;
    std::string where;

    template <class F>
    void operator()(std::string_view key, F& field) {
        const auto found = object.find(std::string(key));
        if (found == object.end()) throw DataError(where + ": \"" + std::string(key) + "\" is missing");
        if (!engine::json::FromValue(*found, field))
            throw DataError(where + ": \"" + std::string(key) + "\" is " + found->dump() +
                            ", which is not a value of its kind");
    }
};

}  // namespace

std::vector<Character> ReadCharacters(std::string_view text, const std::string& source) {
    // The engine's reader, which refuses what does not parse (a number too large for any type among it)
    // with a log line rather than an exception the boot would not catch.
    std::optional<Json> parsed;
    const std::string notJson = FirstErrorOf([&] { parsed = engine::json::Parse(text, source); });
    if (!parsed) throw DataError(source + ": not JSON (" + notJson + ")");
    Json& document = *parsed;
    if (!document.is_object() || !document.contains("flights") || !document["flights"].is_array())
        throw DataError(source + ": has no list \"flights\"");
    const Json& flights = document["flights"];
    if (flights.empty()) throw DataError(source + ": the list \"flights\" is empty");

    std::vector<Character> characters;
    std::set<std::string> products;
    std::set<int> indices;
    for (std::size_t i = 0; i < flights.size(); ++i) {
        const std::string where = source + ": flight " + std::to_string(i + 1);
        if (!flights[i].is_object()) throw DataError(where + " is not an object");
        Character& character = characters.emplace_back();
        FieldReader reader{flights[i], where};
        character.Fields(reader);
        if (character.productID.empty()) throw DataError(where + ": \"productID\" is empty");
        if (!products.insert(character.productID).second)
            throw DataError(where + ": the productID " + character.productID + " is used twice");
        if (!indices.insert(character.index).second)
            throw DataError(where + ": the index " + std::to_string(character.index) + " is used twice");
    }
    return characters;
}

std::string CharacterModelName(const Character& character) {
    const std::size_t dot = character.productID.rfind('.');
    return dot == std::string::npos ? character.productID : character.productID.substr(dot + 1);
}

}  // namespace velmora::world
