#pragma once
// Upper and lower case of UTF-8 text under a language's rules, with full case mapping: German "ß" becomes
// "SS", Greek final sigma lowers as "ς". The locale is a language tag such as "en", "de", "pt", "ru",
// "zh-Hans" or "ja"; an empty or unknown tag uses the root rules. Invalid UTF-8 never stops the mapping: each
// ill-formed sequence comes out as U+FFFD, the replacement character.

#include <string>
#include <string_view>

namespace engine {

std::string ToUpper(std::string_view text, std::string_view locale = {});
std::string ToLower(std::string_view text, std::string_view locale = {});

}  // namespace engine
