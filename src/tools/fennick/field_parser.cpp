/*
 * Reads a field line in two steps: the line is cut into words that give protection, prefix, type
 * and name, then a pattern takes the default value from the whole line. GetType stands apart and
 * goes by the method signature pattern, not by these words.
 */
#include "tools/fennick/field_parser.h"

#include "tools/fennick/member_words.h"
#include "tools/fennick/method_parser.h"
#include "tools/fennick/regex.h"
#include "tools/fennick/text.h"

namespace Fennick {

using detail::Pattern;

namespace detail {

std::optional<MemberWords> ReadMemberWords(std::string_view line) {
    std::vector<std::string> words = Split(Pattern("^\\s+").RemoveFirst(line), ' ');
    MemberWords read;
    bool protection = false, prefix = false;
    for (std::size_t i = 0; i < 2 && i < words.size(); ++i) {
        if (Parser::IsProtectionKeyword(words[i])) {
            read.protection = words[i];
            protection = true;
        } else if (Parser::IsPrefix(words[i])) {
            read.prefix = words[i];
            prefix = true;
        }
    }
    // k counts the leading words already used: with a protection and a prefix word the type is
    // words[2] and the name words[3], so at least four words are needed.
    std::size_t k = (protection ? 1 : 0) + (prefix ? 1 : 0);
    if (words.size() < k + 2) return std::nullopt;
    read.type = words[k];
    read.name = words[k + 1];
    return read;
}

}  // namespace detail

std::optional<Field> FieldParser::Parse(std::string_view line) {
    std::optional<detail::MemberWords> words = detail::ReadMemberWords(line);
    if (!words) return std::nullopt;
    std::string name = Trim(words->name);
    // In "int m_count;" the semicolon comes along with the name; in "int m_count = 0;" it does
    // not.
    if (!name.empty() && name.back() == ';') name.pop_back();
    std::string defaultValue = Pattern("^.*=\\s?(.*);").Filter(line, 0);
    return Field(words->type, name, words->protection, words->prefix, defaultValue, "Fields");
}

std::string FieldParser::GetType(std::string_view line) {
    return MethodParser::GetType(line);
}

std::string FieldParser::GetName(std::string_view line) {
    std::optional<Field> field = Parse(line);
    return field ? field->name : std::string();
}

}  // namespace Fennick
