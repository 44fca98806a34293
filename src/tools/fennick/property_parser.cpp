#include "tools/fennick/property_parser.h"

#include "tools/fennick/member_words.h"
#include "tools/fennick/parse_work.h"
#include "tools/fennick/regex.h"
#include "tools/fennick/text.h"

namespace Fennick {

using detail::Pattern;
using detail::Terminated;

namespace detail {

std::optional<Property> ParseProperty(const Lines& lines, std::size_t start, int level, Work* work) {
    std::optional<AutoProperty> declared = PropertyParser::ParseAutoProp(lines[start]);
    if (!declared) return std::nullopt;
    Property property(declared->type, declared->name, declared->protectionLevel, ToLower(declared->name),
                      declared->prefix);

    const Regex& setAccessor = Pattern("set(\\s|\\n)");
    const Regex& accessorOrReturn = Pattern("(return\\s|set(\\s|\\n)|get(\\s|\\n))");
    const Regex& braceLine = Pattern(Parser::GetIndent(level + 1) + "(\\{|\\})");
    const Regex& indent = Pattern(Parser::GetIndent(level));
    bool setter = false;
    int yielded = 0;
    // The declaration and the get accessor line come first; the bodies follow.
    VisitClosure(lines, start, level, work, [&](std::string_view line) {
        if (yielded++ < 2) return;
        std::string text = Terminated(line);
        if (setAccessor.Matches(text)) setter = true;
        if (auto returned = SearchFromFirst(text, "return\\s.*;", "return\\s(.*);"))
            property.fieldName = GroupText(text, *returned, 1);
        if (accessorOrReturn.Matches(text) || braceLine.Matches(text)) return;
        (setter ? property.setterBody : property.getterBody).push_back(indent.RemoveFirst(line));
    });
    property.readOnly = !setter;
    return property;
}

std::optional<Property> ParseOneLineProperty(std::string_view line) {
    std::optional<AutoProperty> declared = PropertyParser::ParseAutoProp(line);
    if (!declared) return std::nullopt;
    Property property(declared->type, declared->name, declared->protectionLevel, ToLower(declared->name),
                      declared->prefix);
    property.SetOneLine(true);
    std::string text = Terminated(line);
    if (auto returned = SearchFromFirst(text, "get\\s*\\{", "get\\s*\\{.*?return\\s(.*?);"))
        property.fieldName = GroupText(text, *returned, 1);
    std::optional<Regex::Match> setter = Pattern("\\}\\s*(\\w+\\s+)?set\\s*\\{").Search(text);
    property.readOnly = !setter;
    if (setter) property.setterProtection = Trim(GroupText(text, *setter, 1));
    return property;
}

}  // namespace detail

std::optional<AutoProperty> PropertyParser::ParseAutoProp(std::string_view line) {
    std::string setterProtection =
        detail::FilterFromFirst(Terminated(line), "get;", "get;\\s?(.*)\\sset;\\s?\\}", 0);
    std::optional<detail::MemberWords> words = detail::ReadMemberWords(line);
    if (!words) return std::nullopt;
    return AutoProperty(words->type, words->name, words->protection, setterProtection, words->prefix);
}

std::optional<Property> PropertyParser::ParseProp(std::string_view body, std::string_view startLine,
                                                  int indentLevel, bool oneLine) {
    std::string_view declaration = detail::Lines(startLine)[0];
    if (oneLine) return detail::ParseOneLineProperty(declaration);
    detail::Lines lines(body);
    std::size_t start = lines.FirstIndexOf(declaration);
    if (start == std::string_view::npos) return std::nullopt;
    return detail::ParseProperty(lines, start, indentLevel, nullptr);
}

std::optional<Property> PropertyParser::ParseOneLineProp(std::string_view /*body*/, std::string_view /*line*/,
                                                         int /*indentLevel*/) {
    return std::nullopt;
}

}  // namespace Fennick
