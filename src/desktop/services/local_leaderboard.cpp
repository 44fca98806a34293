#include "desktop/services/local_leaderboard.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"

namespace velmora::desktop {

namespace {

constexpr const char* kPlayer = "Local player";

bool WriteAndFlush(const std::string& path, const std::string& bytes) {
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = true;
    for (std::size_t done = 0; ok && done < bytes.size();) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        ok = n > 0;
        done += ok ? static_cast<std::size_t>(n) : 0;
    }
    ok = ok && fsync(fd) == 0;
    return close(fd) == 0 && ok;
}

/// Replaces the file whole: a temporary file beside it, flushed, renamed over it, and the folder flushed,
/// so that a power cut leaves the old file or the new one.
bool ReplaceWhole(const std::string& path, const std::string& bytes) {
    std::string temporary = path + ".tmp";
    if (!WriteAndFlush(temporary, bytes) || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    std::string folder = std::filesystem::path(path).parent_path().string();
    int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
    return true;
}

}  // namespace

LocalLeaderboard::LocalLeaderboard(std::string path) : _path(std::move(path)) {
    std::ifstream file(_path, std::ios::binary);
    if (!file) return;
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    nlohmann::json saved = nlohmann::json::parse(text, nullptr, false);
    if (!saved.is_object()) {
        engine::Log::Warning("leaderboard: {} is not readable; starting empty", _path);
        return;
    }
    // Entries of the wrong shape are skipped; the rest stands.
    if (auto boards = saved.find("scores"); boards != saved.end() && boards->is_object()) {
        for (const auto& [id, list] : boards->items()) {
            if (!list.is_array()) continue;
            auto& kept = _scores[id];
            for (const auto& score : list) {
                if (score.is_number_integer()) kept.push_back(score.get<std::int64_t>());
            }
            std::sort(kept.rbegin(), kept.rend());
            if (kept.size() > kScoresKept) kept.resize(kScoresKept);
        }
    }
    if (auto achievements = saved.find("achievements");
        achievements != saved.end() && achievements->is_object()) {
        for (const auto& [id, percent] : achievements->items()) {
            if (percent.is_number()) _achievements[id] = percent.get<double>();
        }
    }
}

void LocalLeaderboard::Authenticate(Done done) {
    Answer(std::move(done), true);
}

void LocalLeaderboard::ReportScore(std::int64_t score, std::string leaderboardId, Done done) {
    auto& kept = _scores[leaderboardId];
    kept.insert(std::upper_bound(kept.begin(), kept.end(), score, std::greater<>()), score);
    if (kept.size() > kScoresKept) kept.resize(kScoresKept);
    Answer(std::move(done), Save());
}

void LocalLeaderboard::ReportAchievement(std::string achievementId, double percent, Done done) {
    double& kept = _achievements[achievementId];
    kept = std::max(kept, std::clamp(percent, 0.0, 100.0));
    Answer(std::move(done), Save());
}

void LocalLeaderboard::ShowLeaderboard() {
    if (_scores.empty()) engine::Log::Info("leaderboard: no scores yet");
    for (const auto& [id, kept] : _scores) engine::Log::Info("leaderboard {}: {}", id, fmt::join(kept, ", "));
}

void LocalLeaderboard::ShowAchievements() {
    if (_achievements.empty()) engine::Log::Info("achievements: none yet");
    for (const auto& [id, percent] : _achievements) engine::Log::Info("achievement {}: {}%", id, percent);
}

std::vector<std::int64_t> LocalLeaderboard::scores(const std::string& leaderboardId) const {
    auto found = _scores.find(leaderboardId);
    return found == _scores.end() ? std::vector<std::int64_t>{} : found->second;
}

double LocalLeaderboard::progress(const std::string& achievementId) const {
    auto found = _achievements.find(achievementId);
    return found == _achievements.end() ? 0.0 : found->second;
}

bool LocalLeaderboard::Save() const {
    nlohmann::ordered_json saved = {
        {"player", kPlayer}, {"scores", _scores}, {"achievements", _achievements}};
    if (ReplaceWhole(_path, saved.dump(2))) return true;
    engine::Log::Error("leaderboard: {} cannot be written", _path);
    return false;
}

void LocalLeaderboard::Answer(Done done, bool success) const {
    if (done) engine::Services::Answer([done = std::move(done), success] { done(success); });
}

}  // namespace velmora::desktop
