#pragma once
// Prompt rules tuned from the remote settings.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/scene/component.h"
#include "meta/services/rule_records.h"

namespace velmora {

/// Holds the rule records and a few plain values. It starts from the scene's values and the records cached
/// at the last launch; the first remote update of a launch replaces them all and caches the rule records
/// (not the banner) in the preference store; later updates change nothing. It survives scene loads; a later
/// one destroys itself.
class RemoteVariables : public engine::Component {
public:
    using Value = std::variant<bool, int, std::string>;

    // Remote keys; each record is cached under its key, except stage_complete under kStageCompleteCache.
    static constexpr std::string_view kAdsActive = "ads_active";
    static constexpr std::string_view kAppVersion = "app_version";
    static constexpr std::string_view kGameOver = "game_over";
    static constexpr std::string_view kSoftBoot = "soft_boot";
    static constexpr std::string_view kHardBoot = "hard_boot";
    static constexpr std::string_view kStageComplete = "stage_complete";
    static constexpr std::string_view kStageCompleteCache = "level_complete";
    static constexpr std::string_view kBanner = "banner";
    static constexpr std::string_view kAfterTutorial = "after_tutorial";
    static constexpr std::string_view kNotifEnableSessionCount = "notif_enable_session_count";

    static RemoteVariables* Instance();  ///< the first that woke

    SoftBootRM softBoot;
    HardBootUpRM hardBoot;
    StageCompleteRM stageComplete;
    GameOverRM gameOver;
    BannerRM bannerAds;
    AfterTutorailRM afterTutorailRM;
    bool adsActive = false;                              ///< nothing else reads it
    std::string appVersion;                              ///< nothing else reads it
    int notifEnableSessionCount = 3;                     ///< nothing else reads it
    std::map<std::string, Value, std::less<>> defaults;  ///< by remote key: the values before the update
    bool loaded = false;
    std::function<void()> onConfigLoad;  ///< after the first update; nothing sets it

    /// Restores the cached records, builds the defaults and listens to the remote settings.
    void Init();
    void HandleRemoteUpdate();

    void Awake() override;
};

}  // namespace velmora
