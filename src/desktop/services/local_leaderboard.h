#pragma once
// Leaderboards and achievements on the desktop, for one local player, signed in from the start: there is no
// account to sign in to, and nothing to configure. With its debug log on (as it starts) each report is
// written to the log as well. What was reported is kept in a JSON file in the data folder: each board's best
// scores and each achievement's progress. The views are cards over the game that list them (and write them
// to the log), until the player closes them.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "desktop/services/card.h"
#include "engine/services/leaderboard.h"

namespace velmora::desktop {

class LocalLeaderboard : public engine::Leaderboard {
public:
    static constexpr std::size_t kScoresKept = 10;

    /// Reads what `path` holds; a missing file is an empty board, an unreadable one too (after a log line).
    explicit LocalLeaderboard(std::string path);

    void Initialize(ClientConfiguration) override { _initialized = true; }
    void DebugLog(bool on) override { _debugLog = on; }
    void Activate() override { _active = true; }
    bool initialized() const { return _initialized; }
    bool debugLog() const { return _debugLog; }
    bool active() const { return _active; }

    bool authenticated() const override { return true; }
    void Authenticate(Done done) override;
    /// Kept among the board's best, highest first; fails when the file cannot be written.
    void ReportScore(std::int64_t score, std::string leaderboardId, Done done) override;
    /// Progress only grows.
    void ReportAchievement(std::string achievementId, double percent, Done done) override;
    void ShowLeaderboard() override;
    void ShowAchievements() override;
    /// On the topmost card, the back key closes the view.
    bool Back() override;

    /// The board's kept scores, highest first.
    std::vector<std::int64_t> scores(const std::string& leaderboardId) const;
    double progress(const std::string& achievementId) const;
    /// The view's button.
    void CloseView() { _view.Close(); }

private:
    bool Save() const;
    void Answer(Done done, bool success) const;
    void OpenView(const std::string& name, const std::string& title, const std::vector<Card::Line>& lines,
                  const std::string& none);

    bool _initialized = false;
    bool _debugLog = true;
    bool _active = false;
    std::string _path;
    std::map<std::string, std::vector<std::int64_t>> _scores;
    std::map<std::string, double> _achievements;
    Card _view;
};

}  // namespace velmora::desktop
