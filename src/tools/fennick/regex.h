#pragma once
// Private to the parsers: a compiled PCRE2 pattern. Patterns are compiled once, kept for the life of the
// process and applied without options (case-sensitive, "." stops at a line feed, which alone ends a
// line). Every match runs under limits, so no subject can make one run away; reaching a limit throws
// ParseError.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct pcre2_real_code_8;

namespace Fennick::detail {

class Regex {
public:
    /// Where one match lies: each group's [begin, end), or npos for a group that took no part.
    struct Match {
        std::vector<std::size_t> bounds;
        std::size_t begin(int group = 0) const { return bounds[2 * group]; }
        std::size_t end(int group = 0) const { return bounds[2 * group + 1]; }
        int groups() const { return static_cast<int>(bounds.size() / 2); }
    };

    explicit Regex(std::string_view pattern);
    ~Regex();
    Regex(const Regex&) = delete;
    Regex& operator=(const Regex&) = delete;

    /// The first match at or after `start`; with `anchored`, only one starting exactly there.
    std::optional<Match> Search(std::string_view subject, std::size_t start = 0, bool anchored = false) const;
    bool Matches(std::string_view subject) const { return Search(subject).has_value(); }
    /// The text of group `groupIndex` + 1 of the first match, or empty.
    std::string Filter(std::string_view subject, int groupIndex) const;
    /// `subject` without its first match.
    std::string RemoveFirst(std::string_view subject) const;

private:
    pcre2_real_code_8* _code;
};

/// While it lives, every match on this thread counts its steps against `limit` and throws ParseError
/// once they run out: one parse of a class shares one budget, so no text makes it run for long.
class StepBudget {
public:
    explicit StepBudget(std::uint64_t limit);
    ~StepBudget();
    StepBudget(const StepBudget&) = delete;
    StepBudget& operator=(const StepBudget&) = delete;

    const std::uint64_t limit;
    std::uint64_t used = 0;

private:
    StepBudget* _outer;
};

/// The compiled form of `pattern`, made on first use.
const Regex& Pattern(std::string_view pattern);

/// The text of `group` of a match.
inline std::string GroupText(std::string_view subject, const Regex::Match& match, int group) {
    if (group >= match.groups() || match.begin(group) == std::string_view::npos) return {};
    return std::string(subject.substr(match.begin(group), match.end(group) - match.begin(group)));
}

}  // namespace Fennick::detail
