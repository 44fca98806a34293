#include "tools/fennick/method_parser.h"

#include "tools/fennick/parse_work.h"
#include "tools/fennick/regex.h"
#include "tools/fennick/text.h"

namespace Fennick {

using detail::Pattern;
using detail::Terminated;

namespace detail {

Method ParseMethod(const Lines& lines, std::size_t start, int level, Work* work) {
    Method method;
    bool signature = true;
    VisitClosure(lines, start, level, work, [&](std::string_view line) {
        if (signature) {
            signature = false;
            method.name = MethodParser::GetName(line);
            method.type = MethodParser::GetType(line);
            method.protectionLevel = Parser::GetProtectionLevel(line);
            method.prefix = Parser::GetPrefix(line);
            method.returnValue = Member::WithSemicolon(MethodParser::GetReturnValue(line));
            for (const std::string& text : MethodParser::GetParameters(line))
                method.parameters.push_back(MethodParameterParser::Parse(text));
            return;
        }
        if (line.size() > 2 && line != " \\n" && line != " ")
            method.lines.push_back(Pattern("^\\s+").RemoveFirst(line));
    });
    return method;
}

}  // namespace detail

Method MethodParser::Parse(std::string_view body, std::string_view startLine, int indentLevel) {
    detail::Lines lines(body);
    std::size_t start = lines.FirstIndexOf(detail::Lines(startLine)[0]);
    if (start == std::string_view::npos) return Method();
    return detail::ParseMethod(lines, start, indentLevel, nullptr);
}

std::string MethodParser::GetName(std::string_view line) {
    return Pattern(".*\\s(\\w+)\\s?\\(.*\\)").Filter(Terminated(line), 0);
}

std::string MethodParser::GetType(std::string_view line) {
    // The pattern opens with ".*?", so a match found anywhere is found from the first character too:
    // anchoring it changes nothing but spares the retries at every later position.
    std::string text = Terminated(line);
    auto match = Pattern(".*?(\\w+\\[?,?\\]?(<.*>)?)\\s\\w+\\s?\\(.*\\)").Search(text, 0, true);
    return match ? detail::GroupText(text, *match, 1) : std::string();
}

std::string MethodParser::GetReturnValue(std::string_view line) {
    return Pattern("return\\s(\\S*)").Filter(Terminated(line), 0);
}

std::vector<std::string> MethodParser::GetParameters(std::string_view line) {
    std::string list = Pattern(".*\\s\\w+\\s*\\((.*)\\)").Filter(Terminated(line), 0);
    std::vector<std::string> parameters;
    if (Trim(list).empty()) return parameters;
    for (const std::string& piece : Split(list, ','))
        parameters.push_back(Pattern("^\\s").RemoveFirst(piece));
    return parameters;
}

Method::Parameter MethodParameterParser::Parse(std::string_view text) {
    return Method::Parameter(Pattern("^(\\S+)\\s").Filter(text, 0),
                             Pattern("^\\s?\\S+\\s(\\w+)").Filter(text, 0),
                             Pattern("^\\s?.*\\s\\w+\\s?=\\s?(.*)").Filter(text, 0));
}

}  // namespace Fennick
