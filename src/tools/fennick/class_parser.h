#pragma once
// Reads the source text of one class into its model: namespace, using directives, attributes, base
// types, regions and the members one level (4 spaces) deeper than the class line. Every line of the
// text is tested, those inside members too; class lines are taken at that level or deeper. Lines at
// other levels and lines of no known kind are passed over.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tools/fennick/class.h"
#include "tools/fennick/parser.h"

namespace Fennick {

class ClassParser : public Parser {
public:
    /// The first class of `source` whose class line sits at `indent` or deeper (one level deeper for each
    /// namespace line before it), or none. Also none, and at once, for a text that would take more work
    /// than any real class source: many members whose braces are missing, classes nested more than 64
    /// deep, a line too complex for the pattern matcher, or an indent beyond what a pattern can ask
    /// for (some 16,000 levels).
    static std::unique_ptr<Class> Parse(std::string_view source, int indent = 0);

    /// The word after the last "class " of the line, generic arguments included, when whitespace follows
    /// it; otherwise empty.
    static std::string GetName(std::string_view line);
    /// The words of the class line after the class name that are not keywords: the base types.
    static std::vector<std::string> GetInheritance(std::string_view line);
    static std::vector<std::string> GetAutoProperties(std::string_view body, int indent);
    static std::vector<std::string> GetSubclasses(int indent, std::string_view body);
};

}  // namespace Fennick
