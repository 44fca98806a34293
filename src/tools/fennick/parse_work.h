#pragma once
// Private to the parsers: the lines of a text, the bounds of one parse, and the parsers' inner entry
// points, which take a text already split into lines.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tools/fennick/method.h"
#include "tools/fennick/property.h"

namespace Fennick::detail {

/// The lines of a text, split at each line feed. A carriage return stays at the end of its line, and a
/// text that ends with a line feed ends with an empty line.
class Lines {
public:
    explicit Lines(std::string_view text);

    std::size_t size() const { return m_lines.size(); }
    std::string_view operator[](std::size_t i) const { return m_lines[i]; }
    /// The index of the first line equal to `line`, or npos.
    std::size_t FirstIndexOf(std::string_view line) const;

private:
    std::vector<std::string_view> m_lines;
    std::unordered_map<std::string_view, std::size_t> _firstIndex;
};

/// Bounds one parse of a class beyond its matching work (see WorkBudget): how deep classes may nest,
/// since each nested class is read by a call of its own, and how much text the nested classes' copies
/// of their members may hold at once.
struct ParseBounds {
    static constexpr int kMaxNesting = 64;

    explicit ParseBounds(std::size_t sourceSize) : copiedLimit(kCopiedBase + kCopiedPerChar * sourceSize) {}

    int depth = 0;
    std::size_t copied = 0;
    const std::size_t copiedLimit;

private:
    static constexpr std::size_t kCopiedBase = 64u << 20;
    static constexpr std::size_t kCopiedPerChar = 8;
};

/// Calls `yield` with each line of the member that starts at line `start` (see Parser::GetClosure); with
/// npos, with none.
void VisitClosure(const Lines& lines, std::size_t start, int level,
                  const std::function<void(std::string_view)>& yield);
/// The member's whole text (see Parser::GetClosureString).
std::string ClosureString(const Lines& lines, std::size_t start, int level);

Method ParseMethod(const Lines& lines, std::string_view startLine, int level);
/// None when the start line has too few words for a type and a name.
std::optional<Property> ParseProperty(const Lines& lines, std::string_view startLine, int level);

}  // namespace Fennick::detail
