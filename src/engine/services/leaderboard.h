#pragma once
// Scores and achievements of the local player. Each report hears whether it worked, on the main thread in a
// later frame; reports made before the player signed in fail.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/services/service.h"

namespace engine {

class Leaderboard : public Service {
public:
    using Done = std::function<void(bool success)>;
    /// How the game sets the service up; the game uses the default one.
    struct ClientConfiguration {};

    /// The start of the service, before the game's first frame: it is initialised with a configuration,
    /// its own debug lines switched on or off, and activated as the game's leaderboard.
    virtual void Initialize(ClientConfiguration configuration) = 0;
    virtual void DebugLog(bool on) = 0;
    virtual void Activate() = 0;

    virtual bool authenticated() const = 0;
    /// Signs the local player in.
    virtual void Authenticate(Done done) = 0;
    virtual void ReportScore(std::int64_t score, std::string leaderboardId, Done done) = 0;
    /// Progress of an achievement, in percent; 100 unlocks it.
    virtual void ReportAchievement(std::string achievementId, double percent, Done done) = 0;
    /// The views of what was reported; nothing when the player is not signed in.
    virtual void ShowLeaderboard() = 0;
    virtual void ShowAchievements() = 0;
};

namespace Services {
Leaderboard& leaderboard();
}

}  // namespace engine
