/*
 * Keeps scores and achievements in memory and in one JSON file, which is read at construction and
 * rewritten as a whole at each report. Each board is held best score first and cut to kScoresKept,
 * an order that reporting and display both rely on. The two lists are shown on one shared card, so
 * opening one replaces the other.
 */
#include "desktop/services/local_leaderboard.h"

#include <algorithm>

#include "engine/base/file.h"
#include "engine/base/json.h"
#include "engine/base/log.h"

namespace velmora::desktop {

namespace {
constexpr const char* kPlayer = "Local player";
}  // namespace

LocalLeaderboard::LocalLeaderboard(std::string path) : _path(std::move(path)) {
    std::optional<std::string> text = engine::ReadFile(_path);
    if (!text) return;  // none yet, or logged
    std::optional<engine::json::Value> saved = engine::json::Parse(*text, _path);
    if (!saved) return;  // logged
    if (!saved->is_object()) {
        engine::Log::Warning("leaderboard: {} is not a JSON object; starting empty", _path);
        return;
    }
    // Entries of the wrong shape are skipped; the rest stands.
    if (auto boards = saved->find("scores"); boards != saved->end() && boards->is_object()) {
        for (const auto& [id, list] : boards->items()) {
            if (!list.is_array()) continue;
            auto& kept = _scores[id];
            for (const auto& score : list) {
                // A list of 40, "x", 90 and 12.5 keeps 40 and 90.
                if (score.is_number_integer()) kept.push_back(score.get<std::int64_t>());
            }
            // Sorting backwards puts the highest first. The file's order is not relied on, because
            // ReportScore needs this one for its search.
            std::sort(kept.rbegin(), kept.rend());
            if (kept.size() > kScoresKept) kept.resize(kScoresKept);
        }
    }
    if (auto achievements = saved->find("achievements");
        achievements != saved->end() && achievements->is_object()) {
        for (const auto& [id, percent] : achievements->items()) {
            if (percent.is_number()) _achievements[id] = percent.get<double>();
        }
    }
}

void LocalLeaderboard::Authenticate(Done done) {
    Answer(std::move(done), true);
}

void LocalLeaderboard::ReportScore(std::int64_t score, std::string leaderboardId, Done done) {
    if (_debugLog) engine::Log::Info("leaderboard: score {} reported to {}", score, leaderboardId);
    auto& kept = _scores[leaderboardId];
    // Goes in behind equal scores: 70 reported to 90, 70, 50 gives 90, 70, 70, 50. The order holds
    // without sorting again.
    kept.insert(std::upper_bound(kept.begin(), kept.end(), score, std::greater<>()), score);
    // A score too low for a full board drops out again here, and the report still succeeds if the
    // file is written.
    if (kept.size() > kScoresKept) kept.resize(kScoresKept);
    Answer(std::move(done), Save());
}

void LocalLeaderboard::ReportAchievement(std::string achievementId, double percent, Done done) {
    if (_debugLog) engine::Log::Info("leaderboard: achievement {} reported at {}%", achievementId, percent);
    double& kept = _achievements[achievementId];
    // Progress never falls: after 40, a report of 25 leaves 40, and one of 130 gives 100. A new
    // achievement starts from 0.
    kept = std::max(kept, std::clamp(percent, 0.0, 100.0));
    Answer(std::move(done), Save());
}

void LocalLeaderboard::ShowLeaderboard() {
    if (_scores.empty()) engine::Log::Info("leaderboard: no scores yet");
    std::vector<Card::Line> lines;
    for (const auto& [id, kept] : _scores) {
        engine::Log::Info("leaderboard {}: {}", id, fmt::join(kept, ", "));
        lines.push_back({.name = id, .heading = true});
        // The scores are already in order, so the position gives the rank, counted from 1.
        for (std::size_t i = 0; i < kept.size(); ++i)
            lines.push_back({std::to_string(i + 1), Card::Say(kPlayer), std::to_string(kept[i])});
    }
    OpenView("LEADERBOARD", Card::Say("LEADERBOARD"), lines, Card::Say("No scores yet."));
}

void LocalLeaderboard::ShowAchievements() {
    if (_achievements.empty()) engine::Log::Info("achievements: none yet");
    std::vector<Card::Line> lines;
    for (const auto& [id, percent] : _achievements) {
        engine::Log::Info("achievement {}: {}%", id, percent);
        lines.push_back({.name = id,
                         .value = fmt::format("{:g}%", percent),
                         .progress = static_cast<float>(percent / 100)});
    }
    OpenView("ACHIEVEMENTS", Card::Say("ACHIEVEMENTS"), lines, Card::Say("No achievements yet."));
}

void LocalLeaderboard::OpenView(const std::string& name, const std::string& title,
                                const std::vector<Card::Line>& lines, const std::string& none) {
    // Named in English whatever the language, so that the view is found by the same name.
    _view = Card(name);
    _view.Title(title);
    if (lines.empty()) _view.Message(none);
    _view.List(lines);
    _view.Buttons({{Card::Say("CLOSE"), [this] { CloseView(); }}});
    _view.Fit();
}

bool LocalLeaderboard::Back() {
    if (!_view.onTop()) return false;
    CloseView();
    return true;
}

// Returns a copy, so a later report does not change what the caller holds. An unknown board gives
// an empty list and is not created by asking.
std::vector<std::int64_t> LocalLeaderboard::scores(const std::string& leaderboardId) const {
    auto found = _scores.find(leaderboardId);
    return found == _scores.end() ? std::vector<std::int64_t>{} : found->second;
}

double LocalLeaderboard::progress(const std::string& achievementId) const {
    auto found = _achievements.find(achievementId);
    return found == _achievements.end() ? 0.0 : found->second;
}

bool LocalLeaderboard::Save() const {
    // The constructor looks for "scores" and "achievements" under these same names, so a change
    // here has to be made there too; "player" is not read back.
    engine::json::Value saved = {{"player", kPlayer}, {"scores", _scores}, {"achievements", _achievements}};
    return engine::ReplaceFile(_path, engine::json::Dump(saved));  // a failure is logged
}

// The callback is moved into the closure, because it has to outlive this call if it is answered
// later. Callers may pass none.
void LocalLeaderboard::Answer(Done done, bool success) const {
    if (done) engine::Services::Answer([done = std::move(done), success] { done(success); });
}

}  // namespace velmora::desktop
