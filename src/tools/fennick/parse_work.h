#pragma once
// Private to the parsers: the lines of a text, the work a parse may still do, and the parsers' inner
// entry points, which take a text already split into lines.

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
#include "tools/fennick/regex.h"

namespace Fennick::detail {

/// The lines of a text, split at each line feed, each without its line ending (LF or CRLF).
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

/// The line without its ending, then a line feed: what every line pattern is applied to.
std::string Terminated(std::string_view line);

/// Bounds one parse of a class, so that no text makes the parser hang or swell: how deep classes may
/// nest, how many pattern steps it may take, and how many lines its scans, closures and nested parses
/// may visit. Well-formed source visits each line a few times; a member whose brace lines are missing
/// reads on to the end of the text, and many of them would revisit the text without end.
struct Work {
    static constexpr int kMaxNesting = 128;
    static constexpr std::size_t kCostPerLine = 64;

    // Real source takes about 5 pattern steps a character, and its lines are visited a few times each,
    // once more for each class around them: a hundred classes deep take a third of the base allowance.
    explicit Work(std::size_t sourceSize)
        : steps(8'000'000 + 8 * static_cast<std::uint64_t>(sourceSize)),
          limit((32u << 20) + 12 * sourceSize),
          left(limit) {}

    const std::uint64_t steps;  ///< For the StepBudget of the parse.
    const std::size_t limit;    ///< Of line visits, each costing its length and kCostPerLine.
    std::size_t left;
    int depth = 0;

    /// Counts one visit of `line`; throws ParseError when the work runs out.
    void Spend(std::string_view line);
};

/// Calls `yield` with each line of the member starting at line `start` (see Parser::GetClosure).
void VisitClosure(const Lines& lines, std::size_t start, int level, Work* work,
                  const std::function<void(std::string_view)>& yield);
std::string ClosureString(const Lines& lines, std::size_t start, int level, Work* work);

Method ParseMethod(const Lines& lines, std::size_t start, int level, Work* work);
std::optional<Property> ParseProperty(const Lines& lines, std::size_t start, int level, Work* work);
/// A property written on one line, read from that line alone.
std::optional<Property> ParseOneLineProperty(std::string_view line);

/// The match of `pattern` that starts where `candidate` first matches. Exact for a pattern of the form
/// "candidate, then anything on the line, then an ending", applied to one line: when the first
/// candidate finds no ending, no later one can. So the search stays linear where a plain one would try
/// every later candidate to the end of the line.
std::optional<Regex::Match> SearchFromFirst(std::string_view subject, std::string_view candidate,
                                            std::string_view pattern);
/// The text of group `groupIndex` + 1 of SearchFromFirst, or empty.
std::string FilterFromFirst(std::string_view subject, std::string_view candidate, std::string_view pattern,
                            int groupIndex);

}  // namespace Fennick::detail
