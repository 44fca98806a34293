/*
 * Supplies the text pieces that the members' ToString templates are put together from. The
 * optional ones, such as protection, prefix and attribute lines, carry their own trailing space or
 * line feed and are empty when absent, so a template can place them side by side without testing
 * for them.
 */
#include "tools/fennick/member.h"

#include <fmt/format.h>

#include <utility>

#include "tools/fennick/text.h"

namespace Fennick {

Member::Member(std::string type, std::string name, std::string protectionLevel, std::string parentRegion)
    : protectionLevel(std::move(protectionLevel)),
      type(std::move(type)),
      name(std::move(name)),
      parentRegion(std::move(parentRegion)) {}

std::string_view Member::GetIndentLevel(int level) {
    switch (level) {
        case 0:
            return INDENT_0;
        case 1:
            return INDENT_1;
        case 2:
            return INDENT_2;
        case 3:
            return INDENT_3;
        case 4:
            return INDENT_4;
        case 5:
            return INDENT_5;
        case 6:
            return INDENT_6;
        case 7:
            return INDENT_7;
        default:
            return INDENT_8;
    }
}

std::string Member::WithSpace(std::string_view text) {
    return text.empty() ? std::string() : std::string(text) + " ";
}

std::string Member::GetProtectionLevel() const {
    return WithSpace(protectionLevel);
}

std::string Member::GetPrefix() const {
    return WithSpace(prefix);
}

// The stored name stays as it was read; only the returned copy is cleaned, so "m_items[]" gives
// "m_items".
std::string Member::GetName() const {
    return RemoveChars(name, [](char c) {
        return IsWhiteSpace(c) || c == '*' || c == '(' || c == ')' || c == '[' || c == ']' || c == '-';
    });
}

std::string Member::GetAttributes(int level) const {
    std::string text;
    for (const std::string& attribute : attributes) {
        text.append(fmt::format("{0}[{1}]", GetIndentLevel(level), RemoveNewLines(attribute)))
            .push_back('\n');
    }
    return text;
}

std::string Member::RemoveNewLines(std::string_view text) {
    return RemoveChars(text, [](char c) { return c == '\t' || c == '\n' || c == '\r'; });
}

// A semicolon anywhere in the value counts, so "default(int);" comes back unchanged while
// "m_count" becomes "m_count;".
std::string Member::WithSemicolon(std::string value) {
    if (value.find(';') != std::string::npos || value == "\\n" || value == " " || value.size() < 2)
        return value;
    return value + ";";
}

}  // namespace Fennick
