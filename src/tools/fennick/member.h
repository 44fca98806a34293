#pragma once
// The base of every element of a class model: the texts all members share and the small text helpers
// the templates are built from.

#include <string>
#include <string_view>
#include <vector>

namespace Fennick {

class Member {
public:
    static constexpr std::string_view INDENT_0 = "";
    static constexpr std::string_view INDENT_1 = "    ";
    static constexpr std::string_view INDENT_2 = "        ";
    static constexpr std::string_view INDENT_3 = "            ";
    static constexpr std::string_view INDENT_4 = "                ";
    static constexpr std::string_view INDENT_5 = "                    ";
    static constexpr std::string_view INDENT_6 = "                        ";
    static constexpr std::string_view INDENT_7 = "                            ";
    static constexpr std::string_view INDENT_8 = "                                ";

    // An absent text is the empty text: every template renders both alike.
    std::string protectionLevel;
    std::string type;
    std::string name;
    std::string parentRegion;
    std::string prefix;
    std::vector<std::string> attributes;  ///< Without their brackets.

    Member() = default;
    Member(std::string type, std::string name, std::string protectionLevel, std::string parentRegion);
    virtual ~Member() = default;

    /// The element's source text, indented by `indentLevel` steps of four spaces.
    virtual std::string ToString(int indentLevel) const = 0;
    std::string ToString() const { return ToString(0); }

    /// 4 x level spaces for 1 to 7; 32 spaces for any other level but 0.
    static std::string_view GetIndentLevel(int level);
    /// The protection followed by a space, or empty.
    std::string GetProtectionLevel() const;
    /// The prefix followed by a space, or empty.
    std::string GetPrefix() const;
    /// The name without whitespace, asterisks, parentheses, square brackets and hyphens.
    std::string GetName() const;
    /// One line "[attribute]" a attribute, each indented by `level`.
    std::string GetAttributes(int level) const;

    static std::string RemoveNewLines(std::string_view text);
    /// Adds the statement's semicolon unless it has one or is too short (or a bare "\n" or space) to be
    /// a statement.
    static std::string WithSemicolon(std::string value);

protected:
    /// `text` followed by a space, or empty: how protections, prefixes and setters join a line.
    static std::string WithSpace(std::string_view text);
};

}  // namespace Fennick
