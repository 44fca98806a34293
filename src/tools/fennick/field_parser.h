#pragma once
// Reads a field line: up to two leading protection and prefix words, then the type and the name, then
// an optional default after the last "=".

#include <optional>
#include <string>
#include <string_view>

#include "tools/fennick/field.h"
#include "tools/fennick/parser.h"

namespace Fennick {

class FieldParser : public Parser {
public:
    /// None when the line has too few words for a type and a name.
    static std::optional<Field> Parse(std::string_view line);

    /// As the method signature reader does; empty for a line without parentheses.
    static std::string GetType(std::string_view line);
    /// The name that Parse reads, or empty.
    static std::string GetName(std::string_view line);
};

}  // namespace Fennick
