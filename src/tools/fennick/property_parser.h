#pragma once
// Reads properties: auto-properties from their line, properties with bodies from their closure, and
// properties written on one line from that line.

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
    /// The property whose declaration is the first line of `body` equal to `startLine`. Its getter and
    /// setter lines, except the accessor, brace and return lines, become body lines; it is read-only
    /// without a set accessor. A one-line property is read from its own line alone.
    static std::optional<Property> ParseProp(std::string_view body, std::string_view startLine,
                                             int indentLevel, bool oneLine = false);
    /// Reads nothing and returns no property: one-line properties are read by ParseProp with `oneLine` set.
    static std::optional<Property> ParseOneLineProp(std::string_view body, std::string_view line,
                                                    int indentLevel);
};

}  // namespace Fennick
