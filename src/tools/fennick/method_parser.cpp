/*
 * Turns a method's text into a Method by visiting its closure line by line: the first line fills
 * the name, type, protection, prefix and parameters through patterns, the later ones become body
 * lines. The signature readers look at one line alone and can be called without a body.
 */
#include "tools/fennick/method_parser.h"

#include "tools/fennick/parse_work.h"
#include "tools/fennick/regex.h"
#include "tools/fennick/text.h"

namespace Fennick {

using detail::Pattern;

namespace detail {

namespace {

// A line of the body as the signature's closure yields it: kept when longer than 2 characters and
// neither a space and the two characters \n nor a single space.
bool IsBodyLine(std::string_view line) {
    return CharacterCount(line) > 2 && line != " \\n" && line != " ";
}

}  // namespace

Method ParseMethod(const Lines& lines, std::string_view startLine, int level) {
    Method method;
    bool signature = true;
    VisitClosure(lines, lines.FirstIndexOf(startLine), level, [&](std::string_view line) {
        if (signature) {
            signature = false;
            method.name = MethodParser::GetName(line);
            method.type = MethodParser::GetType(line);
            method.protectionLevel = Parser::GetProtectionLevel(line);
            method.prefix = Parser::GetPrefix(line);
            // Only a return on the signature line is taken here, as in "int Get() { return m_x;
            // }", which gives "m_x;". A return further down stays among the body lines, and this
            // assignment clears what the constructor had set, so that a second return is not
            // rendered after it.
            method.returnValue = Member::WithSemicolon(MethodParser::GetReturnValue(line));
            for (const std::string& text : MethodParser::GetParameters(line))
                method.parameters.push_back(MethodParameterParser::Parse(text));
        } else if (IsBodyLine(line)) {
            // GetBody adds indentation again when rendering, so none may stay in the stored line.
            method.lines.push_back(Pattern("^\\s+").RemoveFirst(line));
        }
    });
    return method;
}

}  // namespace detail

Method MethodParser::Parse(std::string_view body, std::string_view startLine, int indentLevel) {
    return detail::ParseMethod(detail::Lines(body), startLine, indentLevel);
}

std::string MethodParser::GetName(std::string_view line) {
    return Pattern(".*\\s(\\w+)\\s?\\(.*\\)").Filter(line, 0);
}

std::string MethodParser::GetType(std::string_view line) {
    return Pattern(".*?(\\w+\\[?,?\\]?(<.*>)?)\\s\\w+\\s?\\(.*\\)").Filter(line, 0);
}

std::string MethodParser::GetReturnValue(std::string_view line) {
    return Pattern("return\\s(\\S*)").Filter(line, 0);
}

std::vector<std::string> MethodParser::GetParameters(std::string_view line) {
    std::vector<std::string> parameters;
    // "int a, int b" splits into "int a" and " int b"; the space must go, as the type pattern of
    // MethodParameterParser has to start at a non-space character.
    for (const std::string& piece : Split(Pattern(".*\\s\\w+\\s*\\((.*)\\)").Filter(line, 0), ','))
        parameters.push_back(Pattern("^\\s").RemoveFirst(piece));
    return parameters;
}

Method::Parameter MethodParameterParser::Parse(std::string_view text) {
    return Method::Parameter(Pattern("^(\\S+)\\s").Filter(text, 0),
                             Pattern("^\\s?\\S+\\s(\\w+)").Filter(text, 0),
                             Pattern("^\\s?.*\\s\\w+\\s?=\\s?(.*)").Filter(text, 0));
}

}  // namespace Fennick
