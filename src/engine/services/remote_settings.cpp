/*
 * Typed reads over the key lookup that a derived class supplies. Each getter calls Find once and
 * checks the value's type before converting, so a missing or mismatched value yields the caller's
 * fallback.
 */
#include "engine/services/remote_settings.h"

#include <limits>

namespace engine {

bool RemoteSettings::GetBool(std::string_view key, bool fallback) const {
    const json::Value* value = Find(key);
    return value != nullptr && value->is_boolean() ? value->get<bool>() : fallback;
}

int RemoteSettings::GetInt(std::string_view key, int fallback) const {
    const json::Value* value = Find(key);
    if (value == nullptr) return fallback;
    // Tested before the signed case, so a large value is compared as unsigned: 3000000000 exceeds
    // 2147483647 and gives the fallback instead of a wrapped number.
    if (value->is_number_unsigned()) {
        auto v = value->get<std::uint64_t>();
        return v <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(v)
                                                                                : fallback;
    }
    if (value->is_number_integer()) {
        auto v = value->get<std::int64_t>();
        return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()
                   ? static_cast<int>(v)
                   : fallback;
    }
    return fallback;
}

float RemoteSettings::GetFloat(std::string_view key, float fallback) const {
    const json::Value* value = Find(key);
    // Whole numbers convert too, rounded beyond float precision: 16777217 reads as 16777216.
    return value != nullptr && value->is_number() ? value->get<float>() : fallback;
}

std::string RemoteSettings::GetString(std::string_view key, std::string_view fallback) const {
    const json::Value* value = Find(key);
    if (value == nullptr) return std::string(fallback);
    if (value->is_string()) return value->get<std::string>();
    if (value->is_object() || value->is_array()) return json::Dump(*value);
    // Reached by numbers, booleans and null, which are not turned into text.
    return std::string(fallback);
}

}  // namespace engine
