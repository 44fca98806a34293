/*
 * Holds the preferences as members of one JSON object in memory. Getters look a key up with Find
 * and convert it with Read, setters overwrite the member, and only Save writes the object out.
 * Open sets the path that Save depends on.
 */
#include "engine/base/preferences.h"

#include "engine/base/file.h"
#include "engine/base/json_record.h"
#include "engine/base/log.h"

namespace engine {

namespace {

template <class T>
T Read(const json::Value* value, T fallback) {
    // `fallback` is a copy that doubles as the target: FromValue leaves it alone when the value
    // does not fit, so its result can be ignored. A stored 2.5 read by GetInt with default 7 gives
    // 7.
    if (value) json::FromValue(*value, fallback);
    return fallback;
}

}  // namespace

bool Preferences::Open(const std::string& folder) {
    _values = json::Value::object();
    // Cleared before the folder check, so a refused Open cannot leave Save writing to the file
    // opened earlier.
    _path.clear();
    if (folder.empty()) {
        Log::Error("Preferences: no data folder given");
        return false;
    }
    _path = JoinPath(folder, kFileName);
    RemoveLeftoverTemporaries(_path);  // what a write cut short by a killed process left
    std::optional<std::string> text = ReadFile(_path);
    // No text has two causes: nothing at the path is a normal start, while something there that
    // cannot be read falls through to the damaged case.
    if (!text && NothingAt(_path)) return true;  // a first start
    std::optional<json::Value> values;
    if (text) values = json::Parse(*text, _path);  // logs what does not parse
    // Valid JSON such as [1] is refused here, since the setters index by key and that throws on an
    // array.
    if (values && values->is_object()) {
        _values = *std::move(values);
        return true;
    }
    // _path stays set, so after this false return the store is usable and Save writes a new file.
    KeepDamagedFile();
    return false;
}

void Preferences::KeepDamagedFile() const {
    // Unreadable, not JSON or not an object: moved aside, so that the next Save cannot destroy what the
    // file held (such as the rating choices).
    if (std::optional<std::string> aside = MoveAside(_path))
        Log::Error("Cannot read {}: the preferences start empty; the file is kept as {}", _path, *aside);
    else
        Log::Error("Cannot read {} nor move it aside: the preferences start empty", _path);
}

const json::Value* Preferences::Find(std::string_view key) const {
    // find adds nothing for a missing key. The pointer returned holds only until the store next
    // changes, as ordered_json keeps its members in a vector.
    auto it = _values.find(std::string(key));
    return it == _values.end() ? nullptr : &*it;
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    return Read(Find(key), defaultValue);
}

void Preferences::SetInt(std::string_view key, int value) {
    _values[std::string(key)] = value;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    return Read(Find(key), defaultValue);
}

void Preferences::SetFloat(std::string_view key, float value) {
    // FloatValue keeps 0.1f as 0.1 in the file; plain widening to double would store
    // 0.10000000149011612.
    _values[std::string(key)] = json::FloatValue(value);
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    return Read(Find(key), std::string(defaultValue));
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    _values[std::string(key)] = std::string(value);
}

bool Preferences::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

void Preferences::DeleteKey(std::string_view key) {
    _values.erase(std::string(key));
}

void Preferences::DeleteAll() {
    // The file keeps its old contents until Save.
    _values = json::Value::object();
}

bool Preferences::Save() {
    if (_path.empty()) {
        Log::Error("Preferences: cannot save before a data folder is opened");
        return false;
    }
    return ReplaceFile(_path, json::Dump(_values));
}

Preferences& Preferences::Shared() {
    static Preferences shared;
    return shared;
}

}  // namespace engine
