#pragma once
// The shared line tests and text functions of the class-source parsers. A line belongs to a level by
// its indentation: exactly 4 spaces a level. A text's lines are split at each line feed, and each
// pattern sees a line as it stands: a carriage return stays at its end, where it counts as whitespace.
// A line too complex for the pattern matcher matches nothing.

#include <string>
#include <string_view>
#include <vector>

namespace Fennick {

class Parser {
public:
    static constexpr int SPACES_PER_TAB = 4;
    static constexpr std::string_view ALL_KEYWORDS =
        "const|event|delegate|public|static|class|private|protected|sealed|abstract|partial|set|get|override|"
        "readonly";
    static constexpr std::string_view PREFIXES =
        "const|sealed|virtual|abstract|internal|static|override|readonly|delegate|event";
    static constexpr std::string_view PROTECTION_LEVELS = "public|private|protected|internal";

    /// The pattern prefix for a line at `level`: "^" and exactly 4 x level spaces.
    static std::string GetIndent(int level);

    static bool IsNameSpace(std::string_view line, int indent);
    /// Also true for class lines indented deeper than `indent`.
    static bool IsClass(std::string_view line, int indent);
    static bool IsMethod(std::string_view line, int indent);
    static bool IsAttribute(std::string_view line, int indent);
    /// Not an auto-property.
    static bool IsField(std::string_view line, int indent);
    static bool IsOneLineProperty(std::string_view line, int indent);
    /// Not a class line.
    static bool IsProperty(std::string_view line, int indent);
    static bool IsAutoProperty(std::string_view line, int indent);
    /// At any indentation.
    static bool IsMethod(std::string_view line);
    static bool IsClass(std::string_view line);

    /// Word tests; they match anywhere in the word.
    static bool IsKeyword(std::string_view word);
    static bool IsPrefix(std::string_view word);
    static bool IsProtectionKeyword(std::string_view word);

    /// The first protection word in the line, also inside a longer word; empty for none.
    static std::string GetProtectionLevel(std::string_view line);
    /// The first prefix word in the line, also inside a longer word; empty for none.
    static std::string GetPrefix(std::string_view line);

    /// What every "using X;" in the text names.
    static std::vector<std::string> GetDirectives(std::string_view body);
    /// Every #region line at `indent` (^ matches at each line start), without its first 8 characters:
    /// the name for a line at the first column.
    static std::vector<std::string> GetRegions(std::string_view body, int indent);

    /// The member that starts at the first line equal to `startLine`: that line and the lines up to the
    /// next opening brace line at `level`, then the lines up to its closing brace line. The two brace
    /// lines are left out.
    static std::vector<std::string> GetClosure(std::string_view body, std::string_view startLine, int level);
    /// The whole member as one text, with its brace lines and the attribute lines just above it.
    static std::string GetClosureString(std::string_view body, std::string_view startLine, int level);

    /// Replaces the lines between "#region name" and "#endregion name" (the last of each). Without the
    /// region the new lines go on top. Throws std::out_of_range when the end line is missing or comes
    /// before the start line.
    static std::string ReplaceRegion(std::string_view classBody, std::string_view regionName,
                                     std::string_view newRegionContent);
};

}  // namespace Fennick
