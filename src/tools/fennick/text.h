#pragma once
// Character helpers shared by the model and the parsers. Whitespace is the ASCII set that the
// patterns' \s matches.

#include <string>
#include <string_view>
#include <vector>

namespace Fennick {

inline bool IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

template <typename Predicate>
std::string RemoveChars(std::string_view text, Predicate remove) {
    std::string kept;
    kept.reserve(text.size());
    for (char c : text)
        if (!remove(c)) kept.push_back(c);
    return kept;
}

/// The number of characters of UTF-8 text: every byte but those that continue a character.
std::size_t CharacterCount(std::string_view text);
/// ASCII lower case; other bytes stay as they are.
std::string ToLower(std::string_view text);
std::string Trim(std::string_view text);
/// Splits at every occurrence of `separator`, keeping empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

}  // namespace Fennick
