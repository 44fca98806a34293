/*
 * Byte-wise text helpers for the model and the parsers; each string they return owns its
 * characters.
 */
#include "tools/fennick/text.h"

namespace Fennick {

std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx, so the top two bits identify them: "é" is
    // C3 A9 and counts once.
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

std::string Trim(std::string_view text) {
    // The second loop stops at `begin`, so text of whitespace alone gives an empty string.
    size_t begin = 0, end = text.size();
    while (begin < end && IsWhiteSpace(text[begin])) ++begin;
    while (end > begin && IsWhiteSpace(text[end - 1])) --end;
    return std::string(text.substr(begin, end - begin));
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        pieces.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
    // What follows the last separator is a piece too: "a,,b" gives three pieces, and empty text
    // gives one empty piece.
    pieces.emplace_back(text.substr(start));
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string joined;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) joined.append(separator);
        joined.append(pieces[i]);
    }
    return joined;
}

}  // namespace Fennick
