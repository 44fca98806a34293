#pragma once
// The social-network service.

#include <string_view>

#include "engine/scene/component.h"

namespace velmora {

/// Starts or re-activates the social-network service whenever the game starts or comes back.
class SocialManager : public engine::Component {
public:
    static constexpr std::string_view kGameStart = "game_start";
    static constexpr std::string_view kGameEnd = "game_end";

    /// A named app event with no value and no parameters.
    static void LogAppEvent(std::string_view name);

    void Awake() override;
    void OnApplicationPause(bool pausing) override;  ///< re-activates when the game comes back
};

}  // namespace velmora
