#pragma once
// Signs the player in to the leaderboard service when the game starts.

#include "engine/scene/component.h"

namespace velmora::world {

/// The leaderboard and achievements views open only for a signed-in player, and the service never signs in
/// by itself, so the scene asks once at start.
class SignInOnStart : public engine::Component {
public:
    void Start() override;
};

}  // namespace velmora::world
