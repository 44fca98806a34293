/*
 * Tells kinds of source lines apart and cuts members out of a text by indentation, without
 * counting braces. The line tests that take an indent put a pattern for that many leading spaces
 * before their own; the closure functions use the same prefix to find a member's brace lines,
 * starting from a line index that Lines looks up. Directives and regions are instead searched over
 * the whole text, in windows of two lines. ReplaceRegion goes by plain text marks and uses no
 * patterns.
 */
#include "tools/fennick/parser.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "tools/fennick/parse_work.h"
#include "tools/fennick/regex.h"
#include "tools/fennick/text.h"

namespace Fennick {

using detail::Pattern;
using detail::Regex;

namespace detail {

// The lines are views into the text, so the text must outlive this object. An empty text still
// gives one empty line.
Lines::Lines(std::string_view text) {
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
        // try_emplace leaves an existing entry alone, so among equal lines the first index stays:
        // the lines "a", "b", "a" map "a" to 0.
        _firstIndex.try_emplace(line, m_lines.size());
        m_lines.push_back(line);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
}

std::size_t Lines::FirstIndexOf(std::string_view line) const {
    auto it = _firstIndex.find(line);
    return it == _firstIndex.end() ? std::string_view::npos : it->second;
}

namespace {

// Every match of `pattern` in `text`, for a pattern whose matches lie within two successive lines:
// each search sees only the line where it starts and the next, so that its work is bounded by their
// length and not by the whole text's.
std::vector<std::pair<std::size_t, std::size_t>> SearchAllByLines(std::string_view text,
                                                                  const Regex& pattern) {
    std::vector<std::pair<std::size_t, std::size_t>> found;
    auto lineEnd = [&](std::size_t at) {
        std::size_t end = text.find('\n', at);
        return end == std::string_view::npos ? text.size() : end;
    };
    // Both are offsets into the whole text: lineStart is where the window begins, at where the
    // next search starts. at must not fall below lineStart, or the unsigned at - lineStart would
    // wrap around.
    std::size_t lineStart = 0, at = 0;
    while (lineStart <= text.size()) {
        std::size_t end = lineEnd(lineStart);
        std::size_t windowEnd = end == text.size() ? end : lineEnd(end + 1);
        std::string_view window = text.substr(lineStart, windowEnd - lineStart);
        std::optional<Regex::Match> match = pattern.Search(window, at - lineStart);
        // A match that begins past the line feed is left for a later pass, when its own line comes
        // first and the line after it is in view as well.
        if (match && lineStart + match->begin() <= end) {
            found.emplace_back(lineStart + match->begin(), lineStart + match->end());
            // After an empty match the next search starts one character on.
            at = lineStart + match->end() + (match->end() == match->begin() ? 1 : 0);
            // After a match that ran into the second line, the window moves on to the line holding
            // at. In "using\nA;\nusing B;" the first match ends at 8, past the line feed at 5, so
            // the next window starts at 6.
            while (at > end && end < text.size()) {
                lineStart = end + 1;
                end = lineEnd(lineStart);
            }
            if (at > text.size()) break;
            continue;
        }
        if (end == text.size()) break;
        lineStart = end + 1;
        at = std::max(at, lineStart);
    }
    return found;
}

bool TestAt(int level, std::string_view pattern, std::string_view line) {
    return Pattern(Parser::GetIndent(level) + std::string(pattern)).Matches(line);
}

// The brace lines that open and close a member at `level`.
struct Braces {
    const Regex& opening;
    const Regex& closing;
    explicit Braces(int level)
        : opening(Pattern(Parser::GetIndent(level) + "\\{.*$")),
          closing(Pattern(Parser::GetIndent(level) + "\\}.*$")) {}
};

}  // namespace

// The start line and the content are yielded, the member's own two brace lines are not. At level
// 1, "    int Get()", "    {", "        return 1;", "    }" yields the first and third line.
// Braces at deeper levels are content, and without a closing line everything to the end of the
// text is yielded.
void VisitClosure(const Lines& lines, std::size_t start, int level,
                  const std::function<void(std::string_view)>& yield) {
    if (start == std::string_view::npos) return;
    const Braces braces(level);
    bool opened = false;
    for (std::size_t i = start; i < lines.size(); ++i) {
        if (!opened && braces.opening.Matches(lines[i]))
            opened = true;
        else if (opened && braces.closing.Matches(lines[i]))
            return;
        else
            yield(lines[i]);
    }
}

// Unlike VisitClosure this keeps the brace lines, and it goes back over attribute lines of the
// same level above the start line so that they stay with the member. The start must be a valid
// index, as npos is not tested here; GetClosureString does that before the call.
std::string ClosureString(const Lines& lines, std::size_t start, int level) {
    std::size_t first = start;
    while (first >= 2 && Parser::IsAttribute(lines[first - 1], level)) --first;
    std::string text;
    for (std::size_t i = first; i < start; ++i) text.append(lines[i]).append("\n");

    const Braces braces(level);
    bool opened = false;
    for (std::size_t i = start; i < lines.size(); ++i) {
        text.append(lines[i]).append("\n");
        if (!opened)
            opened = braces.opening.Matches(lines[i]);
        else if (braces.closing.Matches(lines[i]))
            break;
    }
    return text;
}

}  // namespace detail

// Level 2 gives ^[ ]{8}. A pattern that goes on with a word character or a brace then rejects
// deeper lines, whose ninth character is a space.
std::string Parser::GetIndent(int level) {
    if (level <= 0) return "^";
    return fmt::format("^[ ]{{{}}}", SPACES_PER_TAB * level);
}

bool Parser::IsNameSpace(std::string_view line, int indent) {
    return detail::TestAt(indent, "namespace\\s.*$", line);
}

bool Parser::IsClass(std::string_view line, int indent) {
    return detail::TestAt(indent, ".*\\s?class\\s.*$", line);
}

bool Parser::IsMethod(std::string_view line, int indent) {
    // The first alternative needs a line feed; on a line without one, only the second is tried, as a
    // line of many parentheses would otherwise make the matcher try every pair of them first.
    if (line.find('\n') != std::string_view::npos)
        return detail::TestAt(indent, "((\\w+.*\\(.*\\)\\s?\\n)|(\\w+.*\\(.*\\)\\n?))", line);
    return detail::TestAt(indent, "(\\w+.*\\(.*\\)\\n?)", line);
}

bool Parser::IsAttribute(std::string_view line, int indent) {
    return detail::TestAt(indent, "\\[.*\\]", line);
}

// "int Count { get; set; }" also has a word, a space and a semicolon, so auto-properties have to
// be ruled out.
bool Parser::IsField(std::string_view line, int indent) {
    return detail::TestAt(indent, "\\w+\\s.*;", line) && !IsAutoProperty(line, indent);
}

bool Parser::IsOneLineProperty(std::string_view line, int indent) {
    return detail::TestAt(indent, "\\w+.*\\w+\\s+{\\s*get\\s*{\\s*.*}\\s*$", line);
}

// The line must end in a word, with the braces on later lines. "class Foo" has that shape too and
// is ruled out.
bool Parser::IsProperty(std::string_view line, int indent) {
    return detail::TestAt(indent, "\\w+.*\\w+\\s*$", line) && !IsClass(line, indent);
}

bool Parser::IsAutoProperty(std::string_view line, int indent) {
    return detail::TestAt(indent, "\\w+.*\\{\\s?(set|get);", line);
}

// Both alternatives end in a line feed, so only a line that still carries one can match; those
// split by Lines do not.
bool Parser::IsMethod(std::string_view line) {
    std::optional<Regex::Match> match =
        Pattern("^[ ]*?((\\w+.*\\(.*\\)\\s?\\n)|(\\w+.*\\(.*\\)\\n))").Search(line);
    return match && match->end() > match->begin();
}

bool Parser::IsClass(std::string_view line) {
    return Pattern(".*\\s*?class\\s.*$").Matches(line);
}

bool Parser::IsKeyword(std::string_view word) {
    return Pattern(fmt::format("\\s?({})\\s?", ALL_KEYWORDS)).Matches(word);
}

bool Parser::IsPrefix(std::string_view word) {
    return Pattern(fmt::format("\\s?({})\\s?", PREFIXES)).Matches(word);
}

bool Parser::IsProtectionKeyword(std::string_view word) {
    return Pattern(fmt::format("\\s?({})\\s?", PROTECTION_LEVELS)).Matches(word);
}

std::string Parser::GetProtectionLevel(std::string_view line) {
    return Pattern(PROTECTION_LEVELS).Filter(line, -1);
}

std::string Parser::GetPrefix(std::string_view line) {
    return Pattern(PREFIXES).Filter(line, -1);
}

std::vector<std::string> Parser::GetDirectives(std::string_view body) {
    // A match runs to the last semicolon of the line where its whitespace after "using" ends.
    const Regex& directive = Pattern("using\\s(.*);");
    std::vector<std::string> directives;
    // The search gives offsets only, so the pattern runs again on each match to take out the name:
    // "using System;" gives "System".
    for (auto [begin, end] : detail::SearchAllByLines(body, directive))
        directives.push_back(directive.Filter(body.substr(begin, end - begin), 0));
    return directives;
}

std::vector<std::string> Parser::GetRegions(std::string_view body, int indent) {
    // The name is what follows "#region " at the first column, whatever the indent.
    std::vector<std::string> regions;
    const Regex& region = Pattern(GetIndent(indent) + "\\#region\\s.*", Regex::Anchors::kEveryLine);
    for (auto [begin, end] : detail::SearchAllByLines(body, region))
        regions.emplace_back(body.substr(begin + 8, end - begin - 8));
    return regions;
}

std::vector<std::string> Parser::GetClosure(std::string_view body, std::string_view startLine, int level) {
    std::vector<std::string> closure;
    detail::Lines lines(body);
    detail::VisitClosure(lines, lines.FirstIndexOf(startLine), level,
                         [&](std::string_view line) { closure.emplace_back(line); });
    return closure;
}

std::string Parser::GetClosureString(std::string_view body, std::string_view startLine, int level) {
    detail::Lines lines(body);
    std::size_t start = lines.FirstIndexOf(startLine);
    if (start == std::string_view::npos) return {};
    return detail::ClosureString(lines, start, level);
}

std::string Parser::ReplaceRegion(std::string_view classBody, std::string_view regionName,
                                  std::string_view newRegionContent) {
    std::vector<std::string> lines = Split(classBody, '\n');
    const std::string startMark = "#region " + std::string(regionName);
    const std::string endMark = "#endregion " + std::string(regionName);
    std::size_t start = 0, end = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].find(startMark) != std::string::npos)
            start = i + 1;
        else if (lines[i].find(endMark) != std::string::npos)
            end = i;
    }
    // When only the start mark is found, end stays 0 and lies below start; erasing such a reversed
    // range would be undefined behaviour.
    if (end < start)
        throw std::out_of_range(fmt::format("region \"{}\" has no end line after its start", regionName));
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(start),
                lines.begin() + static_cast<std::ptrdiff_t>(end));
    // Empty content splits into one empty line, which leaves a blank line between the marks.
    std::vector<std::string> content = Split(newRegionContent, '\n');
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(start), content.begin(), content.end());
    return Join(lines, "\n");
}

}  // namespace Fennick
