/*
 * Builds property objects from C# source text. ParseAutoProp reads a declaration line alone;
 * ParseProperty starts from its result, then walks the closure once and sorts body lines by a flag
 * that turns on at the first set accessor. The order of the lines therefore matters: whatever
 * follows that accessor counts as setter text.
 */
#include "tools/fennick/property_parser.h"

#include "tools/fennick/member_words.h"
#include "tools/fennick/parse_work.h"
#include "tools/fennick/regex.h"
#include "tools/fennick/text.h"

namespace Fennick {

using detail::Pattern;
using detail::Regex;

namespace detail {

std::optional<Property> ParseProperty(const Lines& lines, std::string_view startLine, int level) {
    std::optional<AutoProperty> declared = PropertyParser::ParseAutoProp(startLine);
    if (!declared) return std::nullopt;
    // The lower-case name serves as the field until a return line gives another.
    Property property(declared->type, declared->name, declared->protectionLevel, ToLower(declared->name),
                      declared->prefix);

    const Regex& setAccessor = Pattern("set(\\s|\\n)");
    const Regex& returnLine = Pattern("return\\s.*;");
    const Regex& accessorOrReturn = Pattern("(return\\s|set(\\s|\\n)|get(\\s|\\n))");
    const Regex& braceLine = Pattern(Parser::GetIndent(level + 1) + "(\\{|\\})");
    const Regex& indent = Pattern(Parser::GetIndent(level));
    bool setter = false;
    int yielded = 0;
    // The declaration and the line after it are passed over; the accessors' bodies follow.
    VisitClosure(lines, lines.FirstIndexOf(startLine), level, [&](std::string_view line) {
        if (yielded++ < 2) return;
        if (setAccessor.Matches(line)) setter = true;
        if (returnLine.Matches(line)) property.fieldName = Pattern("return\\s(.*);").Filter(line, 0);
        // This comes after the two checks above because an accessor or return line must take
        // effect before it is dropped. At level 1, a brace after exactly 8 spaces is dropped;
        // deeper ones stay as body text.
        if (accessorOrReturn.Matches(line) || braceLine.Matches(line)) return;
        (setter ? property.setterBody : property.getterBody).push_back(indent.RemoveFirst(line));
    });
    property.readOnly = !setter;
    return property;
}

}  // namespace detail

std::optional<AutoProperty> PropertyParser::ParseAutoProp(std::string_view line) {
    // "{ get; private set; }" gives "private". In "{ get; set; }" the only space goes to the \s
    // before set, so the group is empty, as it is without a match.
    std::string setterProtection = Pattern("get;\\s?(.*)\\sset;\\s?\\}").Filter(line, 0);
    std::optional<detail::MemberWords> words = detail::ReadMemberWords(line);
    if (!words) return std::nullopt;
    return AutoProperty(words->type, words->name, words->protection, setterProtection, words->prefix);
}

std::optional<Property> PropertyParser::ParseProp(std::string_view body, std::string_view startLine,
                                                  int indentLevel) {
    return detail::ParseProperty(detail::Lines(body), startLine, indentLevel);
}

std::optional<Property> PropertyParser::ParseOneLineProp(std::string_view /*body*/, std::string_view /*line*/,
                                                         int /*indentLevel*/) {
    return std::nullopt;
}

}  // namespace Fennick
