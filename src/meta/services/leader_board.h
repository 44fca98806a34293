#pragma once
// Leaderboard and achievements.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace velmora {

/// An achievement earned by completing a stage.
struct Achievement {
    int stageIndex = 0;
    std::string id;  ///< on the leaderboard service
};

/// Starts the leaderboard service; signing in happens only when the scene asks. Without a signed-in
/// player scores are still reported (and fail) and the views do not open.
class LeaderBoard : public engine::Component {
public:
    static LeaderBoard* Instance();  ///< the last that woke

    std::vector<Achievement> achievements;

    static void AuthenticateToGameCenter();  ///< nothing when already signed in
    static void ReportScore(std::int64_t score, std::string_view leaderboardID);
    static void ShowLeaderboard();
    static void ShowAchievements();
    void UnlockAchievement(int stageIndex);  ///< nothing calls it

    void Awake() override;
    void Start() override;
};

}  // namespace velmora
