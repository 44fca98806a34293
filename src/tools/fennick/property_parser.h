#pragma once
// Reads properties: auto-properties from their line, properties with bodies from their closure.

#include <optional>
#include <string_view>

#include "tools/fennick/auto_property.h"
#include "tools/fennick/parser.h"
#include "tools/fennick/property.h"

namespace Fennick {

class PropertyParser : public Parser {
public:
    /// None when the line has too few words for a type and a name.
    static std::optional<AutoProperty> ParseAutoProp(std::string_view line);
    /// The property declared by `startLine`, with the lines of its closure in `body` from the third on:
    /// those that are not accessor, return or brace lines become getter lines, and setter lines from the
    /// first set accessor on; it is read-only without one. The last return statement names the field.
    /// None when the declaration has too few words for a type and a name.
    static std::optional<Property> ParseProp(std::string_view body, std::string_view startLine,
                                             int indentLevel);
    /// Reads nothing and returns no property.
    static std::optional<Property> ParseOneLineProp(std::string_view body, std::string_view line,
                                                    int indentLevel);
};

}  // namespace Fennick
