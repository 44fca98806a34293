#include "tools/fennick/regex.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

namespace Fennick::detail {

namespace {

// A match's first allowance, which most matches on real source keep within; some need up to some 30
// steps a character (the line tests on lines of 400,000 characters), and get them as their allowance
// grows eightfold each time it runs out. A single match may take up to the cap, and no more, however
// long or strange its line: that is a line of some 1.5 million characters at 30 steps each.
constexpr std::uint64_t kFirstSteps = 256;
constexpr std::uint64_t kFirstStepsPerChar = 4;
constexpr std::uint64_t kGrowth = 8;
constexpr std::uint64_t kMaxStepsPerMatch = 50'000'000;
// Memory for the matcher's backtracking frames and how deep they nest.
constexpr std::uint32_t kHeapLimitKiB = 64 * 1024;
constexpr std::uint32_t kDepthLimit = 1'000'000;

thread_local WorkBudget* t_budget = nullptr;

struct Contexts {
    pcre2_compile_context* compile = pcre2_compile_context_create(nullptr);
    Contexts() { pcre2_set_newline(compile, PCRE2_NEWLINE_LF); }
};

pcre2_compile_context* CompileContext() {
    static const Contexts contexts;
    return contexts.compile;
}

// Each thread's own match context and room for the groups of a match, reused by every match.
constexpr std::uint32_t kMaxGroups = 16;

struct Matching {
    pcre2_match_context* context = pcre2_match_context_create(nullptr);
    pcre2_match_data* data = pcre2_match_data_create(kMaxGroups, nullptr);
    Matching() {
        pcre2_set_heap_limit(context, kHeapLimitKiB);
        pcre2_set_depth_limit(context, kDepthLimit);
    }
    ~Matching() {
        pcre2_match_data_free(data);
        pcre2_match_context_free(context);
    }
};

std::string ErrorText(int code) {
    PCRE2_UCHAR buffer[256];
    pcre2_get_error_message(code, buffer, sizeof buffer);
    return reinterpret_cast<const char*>(buffer);
}

}  // namespace

WorkBudget::WorkBudget(std::uint64_t steps) : m_steps(steps), m_left(steps), _outer(t_budget) {
    t_budget = this;
}

WorkBudget::~WorkBudget() {
    t_budget = _outer;
}

WorkBudget* WorkBudget::Current() {
    return t_budget;
}

bool WorkBudget::Draw(std::uint64_t steps) {
    if (m_spent || steps > m_left) {
        m_spent = true;
        return false;
    }
    m_left -= steps;
    return true;
}

Regex::Regex(std::string_view pattern, Anchors anchors) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    std::uint32_t options = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF;
    if (anchors == Anchors::kEveryLine) options |= PCRE2_MULTILINE;
    _code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), options, &error,
                          &offset, CompileContext());
    // The parsers' patterns are fixed: one that fails to compile is a fault of the program.
    if (!_code)
        throw std::logic_error(fmt::format("pattern \"{}\" does not compile: {}", pattern, ErrorText(error)));
    std::uint32_t captures = 0;
    pcre2_pattern_info(_code, PCRE2_INFO_CAPTURECOUNT, &captures);
    if (captures >= kMaxGroups) {
        pcre2_code_free(_code);
        throw std::logic_error(
            fmt::format("pattern \"{}\" has more than {} groups", pattern, kMaxGroups - 1));
    }
}

Regex::~Regex() {
    pcre2_code_free(_code);
}

std::optional<Regex::Match> Regex::Search(std::string_view subject, std::size_t start) const {
    thread_local Matching matching;
    WorkBudget* budget = t_budget;
    if (budget && budget->spent()) return std::nullopt;
    std::uint64_t allowance =
        budget ? std::min(kFirstSteps + kFirstStepsPerChar * subject.size(), kMaxStepsPerMatch)
               : kMaxStepsPerMatch;
    int result;
    while (true) {
        if (budget && !budget->Draw(allowance)) return std::nullopt;
        pcre2_set_match_limit(matching.context, static_cast<std::uint32_t>(allowance));
        result = pcre2_match(_code, reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), start, 0,
                             matching.data, matching.context);
        if (result != PCRE2_ERROR_MATCHLIMIT || allowance >= kMaxStepsPerMatch) break;
        allowance = std::min(allowance * kGrowth, kMaxStepsPerMatch);
    }
    if (result == PCRE2_ERROR_NOMATCH) return std::nullopt;
    if (result <= 0) {
        // Beyond the limits: no answer is to be had for this subject.
        if (budget) budget->Spend();
        return std::nullopt;
    }
    const PCRE2_SIZE* vector = pcre2_get_ovector_pointer(matching.data);
    Match match;
    match.bounds.reserve(2 * static_cast<std::size_t>(result));
    for (int i = 0; i < 2 * result; ++i)
        match.bounds.push_back(vector[i] == PCRE2_UNSET ? std::string_view::npos : vector[i]);
    return match;
}

std::vector<Regex::Match> Regex::SearchAll(std::string_view subject) const {
    std::vector<Match> matches;
    std::size_t at = 0;
    while (at <= subject.size()) {
        std::optional<Match> match = Search(subject, at);
        if (!match) break;
        // After an empty match the next search starts one character on.
        at = match->end() > match->begin() ? match->end() : match->end() + 1;
        matches.push_back(std::move(*match));
    }
    return matches;
}

std::string Regex::Filter(std::string_view subject, int groupIndex) const {
    std::optional<Match> match = Search(subject);
    return match ? GroupText(subject, *match, groupIndex + 1) : std::string();
}

std::string Regex::RemoveFirst(std::string_view subject) const {
    std::optional<Match> match = Search(subject);
    if (!match) return std::string(subject);
    return std::string(subject.substr(0, match->begin())).append(subject.substr(match->end()));
}

std::string Regex::RemoveAll(std::string_view subject) const {
    std::string kept;
    std::size_t from = 0;
    for (const Match& match : SearchAll(subject)) {
        kept.append(subject.substr(from, match.begin() - from));
        from = match.end();
    }
    return kept.append(subject.substr(from));
}

const Regex& Pattern(std::string_view pattern, Regex::Anchors anchors) {
    static std::mutex mutex;
    static std::unordered_map<std::string, std::unique_ptr<Regex>> cache[2];
    std::lock_guard lock(mutex);
    auto& kept = cache[anchors == Regex::Anchors::kEveryLine ? 1 : 0];
    auto [it, added] = kept.try_emplace(std::string(pattern));
    if (added) {
        try {
            it->second = std::make_unique<Regex>(pattern, anchors);
        } catch (...) {
            kept.erase(it);
            throw;
        }
    }
    return *it->second;
}

}  // namespace Fennick::detail
