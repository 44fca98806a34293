#include "tools/fennick/regex.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <fmt/format.h>

#include <memory>
#include <mutex>
#include <unordered_map>

#include "tools/fennick/parse_error.h"

namespace Fennick::detail {

namespace {

// Generous for any line of real source, and small enough that a pathological one stops in milliseconds.
constexpr std::uint32_t kMatchLimit = 5'000'000;
constexpr std::uint32_t kDepthLimit = 100'000;
constexpr std::uint32_t kHeapLimitKiB = 64 * 1024;

thread_local StepBudget* t_budget = nullptr;

// Called before every pattern item the matcher visits: the count of visits is the work done.
int CountStep(pcre2_callout_block*, void*) {
    if (t_budget && ++t_budget->used > t_budget->limit) return PCRE2_ERROR_CALLOUT;
    return 0;
}

struct Contexts {
    pcre2_compile_context* compile;
    pcre2_match_context* match;
    Contexts() : compile(pcre2_compile_context_create(nullptr)), match(pcre2_match_context_create(nullptr)) {
        pcre2_set_newline(compile, PCRE2_NEWLINE_LF);
        pcre2_set_match_limit(match, kMatchLimit);
        pcre2_set_depth_limit(match, kDepthLimit);
        pcre2_set_heap_limit(match, kHeapLimitKiB);
        pcre2_set_callout(match, CountStep, nullptr);
    }
};

const Contexts& SharedContexts() {
    static const Contexts contexts;
    return contexts;
}

std::string ErrorText(int code) {
    PCRE2_UCHAR buffer[256];
    pcre2_get_error_message(code, buffer, sizeof buffer);
    return reinterpret_cast<const char*>(buffer);
}

// Room for every group of the parsers' patterns; made once a thread and reused by every match.
constexpr std::uint32_t kMaxGroups = 16;

struct MatchData {
    pcre2_match_data* data = pcre2_match_data_create(kMaxGroups, nullptr);
    ~MatchData() { pcre2_match_data_free(data); }
};

}  // namespace

StepBudget::StepBudget(std::uint64_t limit) : limit(limit), _outer(t_budget) {
    t_budget = this;
}

StepBudget::~StepBudget() {
    t_budget = _outer;
}

Regex::Regex(std::string_view pattern) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    _code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), PCRE2_AUTO_CALLOUT,
                          &error, &offset, SharedContexts().compile);
    if (!_code)
        throw ParseError(fmt::format("pattern \"{}\" does not compile: {}", pattern, ErrorText(error)));
    std::uint32_t captures = 0;
    pcre2_pattern_info(_code, PCRE2_INFO_CAPTURECOUNT, &captures);
    if (captures >= kMaxGroups) {
        pcre2_code_free(_code);
        throw ParseError(fmt::format("pattern \"{}\" has more than {} groups", pattern, kMaxGroups - 1));
    }
}

Regex::~Regex() {
    pcre2_code_free(_code);
}

std::optional<Regex::Match> Regex::Search(std::string_view subject, std::size_t start, bool anchored) const {
    thread_local MatchData matchData;
    pcre2_match_data* data = matchData.data;
    int result = pcre2_match(_code, reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), start,
                             anchored ? PCRE2_ANCHORED : 0, data, SharedContexts().match);
    if (result == PCRE2_ERROR_NOMATCH) return std::nullopt;
    if (result == PCRE2_ERROR_CALLOUT)
        throw ParseError(fmt::format("reading the text takes more than {} pattern steps", t_budget->limit));
    if (result <= 0)
        throw ParseError(fmt::format("a line of {} characters is too complex to read: {}", subject.size(),
                                     ErrorText(result)));
    std::uint32_t groups = static_cast<std::uint32_t>(result);
    const PCRE2_SIZE* vector = pcre2_get_ovector_pointer(data);
    Match match;
    match.bounds.reserve(2 * groups);
    for (std::uint32_t i = 0; i < 2 * groups; ++i)
        match.bounds.push_back(vector[i] == PCRE2_UNSET ? std::string_view::npos : vector[i]);
    return match;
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

const Regex& Pattern(std::string_view pattern) {
    static std::mutex mutex;
    static std::unordered_map<std::string, std::unique_ptr<Regex>> cache;
    std::lock_guard lock(mutex);
    auto [it, added] = cache.try_emplace(std::string(pattern));
    if (added) {
        try {
            it->second = std::make_unique<Regex>(pattern);
        } catch (...) {
            cache.erase(it);
            throw;
        }
    }
    return *it->second;
}

}  // namespace Fennick::detail
