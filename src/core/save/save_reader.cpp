#include "core/save/save_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "core/save/save_manager.h"
#include "engine/base/json.h"

namespace velmora {

namespace {

using engine::json::Value;

// A value as the notes show it, short enough for a log line.
std::string Shown(const Value& value) {
    std::string text = engine::json::Dump(value);
    return text.size() > 40 ? text.substr(0, 40) + "..." : text;
}

/// Reads each field of a record that its object holds, noting every one it cannot take as it stands.
class FieldReader {
public:
    FieldReader(const Value& object, std::vector<std::string>& notes, std::string prefix = {})
        : _object(object), _notes(notes), _prefix(std::move(prefix)) {}

    int keysRead = 0;  ///< keys of the object that name a field, whatever their values

    template <class F>
    void operator()(std::string_view key, F& field) {
        auto found = _object.find(std::string(key));
        if (found == _object.end()) return;
        ++keysRead;
        _known.insert(std::string(key));
        Read(*found, field, _prefix + std::string(key));
    }

    /// Notes the keys of the object that name no field; call after the record's Fields.
    void NoteUnknownKeys() {
        for (const auto& [key, value] : _object.items())
            if (!_known.contains(key))
                Note(_prefix + key, fmt::format("the key names no field; {} not read", Shown(value)));
    }

private:
    const Value& _object;
    std::vector<std::string>& _notes;
    std::string _prefix;
    std::set<std::string> _known;

    void Note(const std::string& name, std::string what) { _notes.push_back(name + ": " + std::move(what)); }
    void NotRead(const std::string& name, const Value& value, std::string_view kind) {
        Note(name, fmt::format("{} is not {}; not read", Shown(value), kind));
    }

    // Any whole number, also one written as a float, clamped to the range of an int (an int is exact as a
    // double, so nothing in range is changed on the way).
    void Read(const Value& value, int& field, const std::string& name) {
        double number = 0;
        if (value.is_number_unsigned())
            number = static_cast<double>(value.get<std::uint64_t>());
        else if (value.is_number_integer())
            number = static_cast<double>(value.get<std::int64_t>());
        else if (value.is_number_float() && std::isfinite(value.get<double>()) &&
                 std::trunc(value.get<double>()) == value.get<double>())
            number = value.get<double>();
        else
            return NotRead(name, value, "a whole number");
        const double clamped = std::clamp(number, static_cast<double>(std::numeric_limits<int>::min()),
                                          static_cast<double>(std::numeric_limits<int>::max()));
        field = static_cast<int>(clamped);
        if (clamped != number)
            Note(name, fmt::format("{} is beyond the range of the field; read as {}", Shown(value), field));
    }

    void Read(const Value& value, bool& field, const std::string& name) {
        if (value.is_boolean())
            field = value.get<bool>();
        else
            NotRead(name, value, "true or false");
    }

    void Read(const Value& value, std::string& field, const std::string& name) {
        if (value.is_string())
            field = value.get_ref<const std::string&>();
        else
            NotRead(name, value, "a text");
    }

    // Each element on its own: one that is not a character's entry (an object with a text "productID", the
    // entry's identity) is dropped, and the others keep their places in order.
    void Read(const Value& value, std::vector<GameSave::CharacterData>& field, const std::string& name) {
        if (!value.is_array()) {
            NotRead(name, value, "a list");
            return;
        }
        std::vector<GameSave::CharacterData> list;
        list.reserve(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            const Value& element = value[i];
            const std::string elementName = fmt::format("{}[{}]", name, i);
            const auto id = element.is_object() ? element.find("productID") : element.end();
            if (!element.is_object() || id == element.end() || !id->is_string()) {
                Note(elementName, fmt::format("{} is not a character's entry; dropped", Shown(element)));
                continue;
            }
            FieldReader reader(element, _notes, elementName + ".");
            list.emplace_back().Fields(reader);
            reader.NoteUnknownKeys();
        }
        field = std::move(list);
    }
};

}  // namespace

std::optional<SaveReading> SaveReading::Of(std::string_view text) {
    std::optional<Value> value = engine::json::Parse(text, SaveManager::kFileName);
    if (!value || !value->is_object()) return std::nullopt;
    SaveReading reading;
    FieldReader reader(*value, reading.notes);
    reading.save.Fields(reader);
    if (reader.keysRead == 0) return std::nullopt;
    reader.NoteUnknownKeys();
    return reading;
}

}  // namespace velmora
