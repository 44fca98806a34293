#pragma once
// The preference store: named integers, floats and strings kept in one flat JSON object, preferences.json,
// in a data folder given from outside. Changes stay in memory until Save replaces the file whole.
//
// A missing key or a value of another type reads as the given default (an integer reads as a float, not
// the other way round; a float that is not finite is kept as null and reads as the default). A damaged
// file (not JSON, not an object, junk, or no regular file at all, such as a FIFO) is logged once, moved aside
// as "preferences.json.damaged" (or "-1", "-2" ...), and the store starts empty.

#include <string>
#include <string_view>

#include "engine/base/json.h"

namespace engine {

class Preferences {
public:
    static constexpr std::string_view kFileName = "preferences.json";

    /// Loads the store from `folder`, dropping what it held; false when the file was damaged or unreadable.
    bool Open(const std::string& folder);
    /// The file the store saves to; empty before Open.
    const std::string& path() const { return _path; }

    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetInt(std::string_view key, int value);
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    void SetFloat(std::string_view key, float value);
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Replaces the file with the store; false, logged, before Open or when the file cannot be written.
    bool Save();

    /// The store of the process, which the game uses; the boot code opens it on the data folder.
    static Preferences& Shared();

private:
    std::string _path;
    json::Value _values = json::Value::object();

    const json::Value* Find(std::string_view key) const;
    void KeepDamagedFile() const;
};

}  // namespace engine
