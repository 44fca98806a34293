/*
 * Lets callers look up a table entry by its English text, whatever the case and spacing. The map
 * points into `list`, so UpdateDictionary must run again after `list` changes.
 */
#include "meta/localisation/string_localizator.h"

#include <algorithm>

#include "engine/base/letter_case.h"

namespace velmora {

const std::map<std::string, const LocalizedString*, std::less<>>& StringLocalizator::dict() {
    if (!_dict) UpdateDictionary();
    return *_dict;
}

void StringLocalizator::UpdateDictionary() {
    _dict.emplace();
    for (const LocalizedString& entry : list) _dict->try_emplace(Key(entry.original), &entry);
}

// "DAY {0}" becomes "day{0}".
std::string StringLocalizator::Key(std::string_view original) {
    std::string key = engine::ToLower(original);
    std::erase_if(key, [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    });
    return key;
}

}  // namespace velmora
