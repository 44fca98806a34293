#pragma once
// Private to the parsers: a compiled PCRE2 pattern. Patterns are compiled once and kept for the life of
// the process. They are applied without options (case-sensitive, "." stops at a line feed, which alone
// ends a line); \w, \s and \b know the letters and spaces of every script, as in the C# source the
// parsers read. Only the whole-text finders ask for ^ and $ at every line.
//
// Every match runs under limits, so no subject can make one run away. While a WorkBudget lives, each
// match draws from it; once a match finds no allowance left, the budget is spent and every later match
// on the thread finds nothing, so the parse winds down at once and its caller gives up its result.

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

    enum class Anchors { kText, kEveryLine };

    explicit Regex(std::string_view pattern, Anchors anchors = Anchors::kText);
    ~Regex();
    Regex(const Regex&) = delete;
    Regex& operator=(const Regex&) = delete;

    /// The first match at or after `start`; none also when the match is beyond the limits.
    std::optional<Match> Search(std::string_view subject, std::size_t start = 0) const;
    bool Matches(std::string_view subject) const { return Search(subject).has_value(); }
    /// Every match, each search starting where the last match ended.
    std::vector<Match> SearchAll(std::string_view subject) const;
    /// The text of group `groupIndex` + 1 of the first match, or empty.
    std::string Filter(std::string_view subject, int groupIndex) const;
    /// `subject` without its first match.
    std::string RemoveFirst(std::string_view subject) const;
    /// `subject` without any of its matches.
    std::string RemoveAll(std::string_view subject) const;

private:
    pcre2_real_code_8* _code;
};

/// The work one parse of a class may do, in the matcher's backtracking steps. Each match is granted
/// first a small allowance for its subject's length, and eight times more each time it runs out, up to
/// a cap; every allowance granted is drawn from the budget. So the budget bounds the whole matching
/// work of a parse, however its lines are made.
class WorkBudget {
public:
    explicit WorkBudget(std::uint64_t steps);
    ~WorkBudget();
    WorkBudget(const WorkBudget&) = delete;
    WorkBudget& operator=(const WorkBudget&) = delete;

    /// The budget of the parse running on this thread, or none.
    static WorkBudget* Current();

    bool spent() const { return m_spent; }
    std::uint64_t left() const { return m_left; }
    std::uint64_t used() const { return m_steps - m_left; }
    /// Takes `steps` from the budget; false, and the budget spent, when it holds fewer.
    bool Draw(std::uint64_t steps);
    /// Ends the parse's work: what it found is not to be trusted.
    void Spend() { m_spent = true; }

private:
    const std::uint64_t m_steps;
    std::uint64_t m_left;
    bool m_spent = false;
    WorkBudget* _outer;
};

/// The compiled form of `pattern`, made on first use.
const Regex& Pattern(std::string_view pattern, Regex::Anchors anchors = Regex::Anchors::kText);

/// The text of `group` of a match.
inline std::string GroupText(std::string_view subject, const Regex::Match& match, int group) {
    if (group >= match.groups() || match.begin(group) == std::string_view::npos) return {};
    return std::string(subject.substr(match.begin(group), match.end(group) - match.begin(group)));
}

}  // namespace Fennick::detail
