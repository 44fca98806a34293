#pragma once
// Rewarded videos.

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace velmora {

/// The one component between the game and the rewarded-video service. A video can pay a continue, the
/// game-over coin reward, or a step towards unlocking a character; the reward goes by the placement asked
/// for. It counts launches, checks connectivity and availability first (with an untranslated information
/// dialog when it cannot show one), and mutes the engine sounds while a video plays. It survives scene
/// loads; a later one destroys itself.
class AdManager : public engine::Component {
public:
    enum class Placement {
        banner,
        bootup,
        sub_bootup,
        stage_complete,
        game_over,
        reward_coins,
        continue_by_video
    };
    static constexpr std::string_view kRewardCoins = "reward_coins";
    static constexpr std::string_view kContinueByVideo = "continue_by_video";

    /// The first manager found in the scene when none has woken yet.
    static AdManager* Instance();

    std::string placement;   ///< of the last request: a placement name or a character's product identifier
    int BootupCount = 0;     ///< this launch's number
    int SubBootupCount = 0;  ///< resumes counted in this launch
    bool isVideoDisplayed = false;      ///< nothing sets it
    bool rewarded = false;              ///< the current video has paid out
    bool rewardVideoAvailable = false;  ///< the service's last availability report

    void Init();
    /// Shows a rewarded video for `location`; false, with a dialog, when offline or none is available. A
    /// video that gives no reward is never shown.
    bool PlayVideoWithBackup(std::string location, bool incentivized);
    static bool IsInternetConnected();
    void OnShow(std::string_view placement, bool incentivized);
    /// Restores the engine sounds and, when the video paid out, hands out its reward.
    void OnClosed(std::string_view p, bool incentivized, bool rewarded);
    void SubSequentBootup(std::string msg);  ///< nothing calls it
    /// The rate-us rule over the remote rule records; nothing calls it.
    void ProcessRatusRequest(std::string_view placement);

    void Awake() override;
    void Start() override;  ///< counts the launch and starts the service
    void OnApplicationPause(bool pausing) override;

private:
    // The video service's reports.
    void OnOpened();
    void OnVideoClosed();
    void OnRewarded(std::string placement);
    void OnAvailabilityChanged(bool available);
};

}  // namespace velmora
