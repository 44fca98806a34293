/*
 * Connects the game to the leaderboard service. Start sets the service up without signing in; the
 * static calls go straight to it and need no component, while UnlockAchievement first looks the
 * stage up in the component's own list. Outcomes arrive in callbacks that merely log.
 */
#include "meta/services/leader_board.h"

#include "engine/base/log.h"
#include "engine/services/leaderboard.h"
#include "utility/misc/loop_hooks.h"

namespace velmora {

namespace {

// The last that woke; forgotten at shutdown, so that the next boot starts fresh.
engine::Ref<LeaderBoard> instance;
const Gadrin::LoopHooks kHooks({.atShutdown = [] { instance.Reset(); }});

}  // namespace

LeaderBoard* LeaderBoard::Instance() {
    return instance.get();
}

void LeaderBoard::Awake() {
    instance = this;
}

void LeaderBoard::Start() {
    // Signing in waits for the player's request.
    engine::Leaderboard& board = engine::Services::leaderboard();
    board.Initialize(engine::Leaderboard::ClientConfiguration{});
    board.DebugLog(false);
    board.Activate();
}

void LeaderBoard::AuthenticateToGameCenter() {
    engine::Leaderboard& board = engine::Services::leaderboard();
    if (board.authenticated()) return;
    board.Authenticate([](bool success) {
        if (success)
            engine::Log::Info("Authentication successful");
        else
            engine::Log::Info("Authentication failed");
    });
}

void LeaderBoard::ReportScore(std::int64_t score, std::string_view leaderboardID) {
    // The score is captured by value, since the answer may come after this call has returned.
    engine::Services::leaderboard().ReportScore(score, std::string(leaderboardID), [score](bool success) {
        if (success)
            engine::Log::Info("Reported score successfully");
        else
            engine::Log::Info("Failed to report score");
        engine::Log::Info("New Score:{}", score);
    });
}

void LeaderBoard::ShowLeaderboard() {
    engine::Leaderboard& board = engine::Services::leaderboard();
    if (board.authenticated()) board.ShowLeaderboard();
}

void LeaderBoard::ShowAchievements() {
    engine::Leaderboard& board = engine::Services::leaderboard();
    if (board.authenticated()) board.ShowAchievements();
}

void LeaderBoard::UnlockAchievement(int stageIndex) {
    // The first entry for a stage wins, so a second one with the same stageIndex is never
    // reported.
    const Achievement* found = nullptr;
    for (const Achievement& achievement : achievements) {
        if (achievement.stageIndex == stageIndex) {
            found = &achievement;
            break;
        }
    }
    if (found == nullptr) return;
    // Logged before the sign-in check, so this line appears even when nothing is reported to the
    // service.
    engine::Log::Info("Achievement unclocked - {}", found->id);
    engine::Leaderboard& board = engine::Services::leaderboard();
    if (!board.authenticated()) return;
    // The callback keeps its own copy of the id: found points into achievements, which may change
    // or go away with the component before the answer comes.
    board.ReportAchievement(found->id, 100.0, [id = found->id](bool success) {
        if (success)
            engine::Log::Info("Successfully reported achievement {0}", id);
        else
            engine::Log::Info("Failed to report achievement {0}", id);
    });
}

}  // namespace velmora
