#pragma once
// Reads a method: its signature line, then every body line with its indentation taken away.

#include <string>
#include <string_view>
#include <vector>

#include "tools/fennick/method.h"
#include "tools/fennick/parser.h"

namespace Fennick {

class MethodParser : public Parser {
public:
    /// The method whose signature is the first line of `body` equal to `startLine`, at `indentLevel`.
    static Method Parse(std::string_view body, std::string_view startLine, int indentLevel);

    static std::string GetName(std::string_view line);
    static std::string GetType(std::string_view line);
    static std::string GetReturnValue(std::string_view line);
    /// The texts between the parentheses, split at commas: one empty text for an empty list.
    static std::vector<std::string> GetParameters(std::string_view line);
};

class MethodParameterParser : public Parser {
public:
    /// One parameter text: "type name" with an optional "= default".
    static Method::Parameter Parse(std::string_view text);
};

}  // namespace Fennick
