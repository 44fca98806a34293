#include "tools/fennick/parser.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "tools/fennick/parse_error.h"
#include "tools/fennick/parse_work.h"
#include "tools/fennick/regex.h"
#include "tools/fennick/text.h"

namespace Fennick {

using detail::Pattern;

namespace detail {

Lines::Lines(std::string_view text) {
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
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

std::string Terminated(std::string_view line) {
    if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return std::string(line) + "\n";
}

void Work::Spend(std::string_view line) {
    std::size_t cost = line.size() + kCostPerLine;
    if (cost > left)
        throw ParseError(
            fmt::format("reading the text visits more than {} characters of its lines; its braces "
                        "are unbalanced or its classes nest too deep",
                        limit));
    left -= cost;
}

namespace {

bool Test(std::string_view pattern, std::string_view line) {
    return Pattern(pattern).Matches(Terminated(line));
}

bool TestAt(int level, std::string_view pattern, std::string_view line) {
    return Test(Parser::GetIndent(level) + std::string(pattern), line);
}

}  // namespace

void VisitClosure(const Lines& lines, std::size_t start, int level, Work* work,
                  const std::function<void(std::string_view)>& yield) {
    const std::string indent = Parser::GetIndent(level);
    const Regex& opening = Pattern(indent + "\\{.*$");
    const Regex& closing = Pattern(indent + "\\}.*$");
    bool opened = false;
    for (std::size_t i = start; i < lines.size(); ++i) {
        if (work) work->Spend(lines[i]);
        std::string line = Terminated(lines[i]);
        if (!opened && opening.Matches(line)) {
            opened = true;
        } else if (opened && closing.Matches(line)) {
            return;
        } else {
            yield(lines[i]);
        }
    }
}

std::string ClosureString(const Lines& lines, std::size_t start, int level, Work* work) {
    std::size_t first = start;
    while (first >= 2 && Parser::IsAttribute(lines[first - 1], level)) --first;
    std::string text;
    for (std::size_t i = first; i < start; ++i) text.append(lines[i]).append("\n");

    const std::string indent = Parser::GetIndent(level);
    const Regex& opening = Pattern(indent + "\\{.*$");
    const Regex& closing = Pattern(indent + "\\}.*$");
    bool opened = false;
    for (std::size_t i = start; i < lines.size(); ++i) {
        if (work) work->Spend(lines[i]);
        text.append(lines[i]).append("\n");
        std::string line = Terminated(lines[i]);
        if (!opened)
            opened = opening.Matches(line);
        else if (closing.Matches(line))
            break;
    }
    return text;
}

std::optional<Regex::Match> SearchFromFirst(std::string_view subject, std::string_view candidate,
                                            std::string_view pattern) {
    std::optional<Regex::Match> at = Pattern(candidate).Search(subject);
    if (!at) return std::nullopt;
    return Pattern(pattern).Search(subject, at->begin(), true);
}

std::string FilterFromFirst(std::string_view subject, std::string_view candidate, std::string_view pattern,
                            int groupIndex) {
    std::optional<Regex::Match> match = SearchFromFirst(subject, candidate, pattern);
    return match ? GroupText(subject, *match, groupIndex + 1) : std::string();
}

}  // namespace detail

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
    return detail::TestAt(indent, "((\\w+.*\\(.*\\)\\s?\\n)|(\\w+.*\\(.*\\)\\n?))", line);
}

bool Parser::IsAttribute(std::string_view line, int indent) {
    return detail::TestAt(indent, "\\[.*\\]", line);
}

bool Parser::IsField(std::string_view line, int indent) {
    return detail::TestAt(indent, "\\w+\\s.*;", line) && !IsAutoProperty(line, indent);
}

bool Parser::IsOneLineProperty(std::string_view line, int indent) {
    return detail::TestAt(indent, "\\w+.*\\w+\\s+{\\s*get\\s*{\\s*.*}\\s*$", line);
}

bool Parser::IsProperty(std::string_view line, int indent) {
    return detail::TestAt(indent, "\\w+.*\\w+\\s*$", line) && !IsClass(line, indent);
}

bool Parser::IsAutoProperty(std::string_view line, int indent) {
    return detail::TestAt(indent, "\\w+.*\\{\\s?(set|get);", line);
}

bool Parser::IsMethod(std::string_view line) {
    std::string text = detail::Terminated(line);
    std::optional<detail::Regex::Match> match =
        Pattern("^[ ]*?((\\w+.*\\(.*\\)\\s?\\n)|(\\w+.*\\(.*\\)\\n))").Search(text);
    return match && match->end() > match->begin();
}

bool Parser::IsClass(std::string_view line) {
    return detail::Test(".*\\s*?class\\s.*$", line);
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
    std::vector<std::string> directives;
    detail::Lines lines(body);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A directive ends at the line's last semicolon, so at most one starts on each line.
        std::string line = detail::Terminated(lines[i]);
        if (line.find(';') == std::string::npos) continue;
        if (auto directive = detail::SearchFromFirst(line, "using\\s", "using\\s(.*);"))
            directives.push_back(detail::GroupText(line, *directive, 1));
    }
    return directives;
}

std::vector<std::string> Parser::GetRegions(std::string_view body, int indent) {
    std::vector<std::string> regions;
    const detail::Regex& region = Pattern(GetIndent(indent) + "\\#region\\s.*");
    const std::size_t nameStart = static_cast<std::size_t>(SPACES_PER_TAB * std::max(indent, 0)) + 8;
    detail::Lines lines(body);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string line = detail::Terminated(lines[i]);
        if (auto match = region.Search(line))
            regions.push_back(
                line.substr(match->begin() + nameStart, match->end() - match->begin() - nameStart));
    }
    return regions;
}

std::vector<std::string> Parser::GetClosure(std::string_view body, std::string_view startLine, int level) {
    std::vector<std::string> closure;
    detail::Lines lines(body);
    std::size_t start = lines.FirstIndexOf(detail::Lines(startLine)[0]);
    if (start == std::string_view::npos) return closure;
    detail::VisitClosure(lines, start, level, nullptr,
                         [&](std::string_view line) { closure.emplace_back(line); });
    return closure;
}

std::string Parser::GetClosureString(std::string_view body, std::string_view startLine, int level) {
    detail::Lines lines(body);
    std::size_t start = lines.FirstIndexOf(detail::Lines(startLine)[0]);
    if (start == std::string_view::npos) return {};
    return detail::ClosureString(lines, start, level, nullptr);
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
    if (end < start)
        throw std::out_of_range(fmt::format("region \"{}\" has no end line after its start", regionName));
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(start),
                lines.begin() + static_cast<std::ptrdiff_t>(end));
    std::vector<std::string> content = Split(newRegionContent, '\n');
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(start), content.begin(), content.end());
    return Join(lines, "\n");
}

}  // namespace Fennick
