/*
 * Runs the rewarded-video round trip and counts launches for the rate-us rule. PlayVideoWithBackup
 * notes the placement and shows the video; the service then answers through the listeners set up
 * in Start, where a reward report merely sets a flag and the close report pays out. The placement
 * and rewarded fields carry the request across those callbacks. ProcessRatusRequest stands apart:
 * it weighs the launch, resume and session counters against the remote rules.
 */
#include "meta/services/ad_manager.h"

#include <climits>

#include "core/effects/audio_manager.h"
#include "core/game_manager.h"
#include "core/save/save_manager.h"
#include "engine/base/log.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "engine/services/reachability.h"
#include "engine/services/rewarded_video.h"
#include "meta/characters/character_manager.h"
#include "meta/screens/continue_ui.h"
#include "meta/screens/game_over_screen.h"
#include "meta/screens/ui_manager.h"
#include "meta/services/game_settings.h"
#include "meta/services/local_notification.h"
#include "meta/services/remote_variables.h"

namespace velmora {

namespace {

constexpr std::string_view kErrorTitle = "Network Error";
constexpr std::string_view kNoConnection = "No Connection!";
constexpr std::string_view kNoVideo = "No videos are available at this moment. Please try again later!";
constexpr std::string_view kOk = "OK";

// Forgotten at shutdown, so that the next boot starts fresh.
engine::Ref<AdManager> instance;

// The initialiser runs for its side effect, registering the shutdown hook once; the bool just
// gives it something to initialise.
const bool kResetAtShutdown = [] {
    engine::Loop::AtShutdown([] { instance.Reset(); });
    return true;
}();

}  // namespace

AdManager* AdManager::Instance() {
    if (!instance) instance = engine::FindObjectOfType<AdManager>();
    return instance.get();
}

void AdManager::Awake() {
    (void)kResetAtShutdown;
    // Instance() may already have cached this very component before it woke, so only a different
    // one counts as a duplicate. The duplicate takes its whole object with it, not just the
    // component.
    if (instance && instance.get() != this) {
        engine::Destroy(object());
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(object());
}

void AdManager::Start() {
    engine::Log::Info("Admanager start");
    GameSave& save = SaveManager::LoadedSave();
    // The count comes from a file, which may hold anything: it stops at the largest value.
    if (save.bootupCount < INT_MAX) ++save.bootupCount;
    BootupCount = save.bootupCount;
    SubBootupCount = 0;

    engine::RewardedVideo& video = engine::Services::rewardedVideo();
    video.Init(GameSettings::Current().rewardedVideoKey);
    video.onOpened.AddListener(this, &AdManager::OnOpened);
    video.onClosed.AddListener(this, &AdManager::OnVideoClosed);
    video.onAvailabilityChanged.AddListener(this, &AdManager::OnAvailabilityChanged);
    video.onRewarded.AddListener(this, &AdManager::OnRewarded);
    engine::Log::Info("Admanager end");
}

void AdManager::Init() {
    isVideoDisplayed = false;
}

bool AdManager::PlayVideoWithBackup(std::string location, bool incentivized) {
    engine::Log::Info("** PlayVideoWithBackup **");
    if (!IsInternetConnected()) {
        if (incentivized)
            UIManager::ShowInfoDialog(std::string(kErrorTitle), std::string(kNoConnection), std::string(kOk));
        return false;
    }
    if (!incentivized) return false;  // a video that pays nothing is never shown
    // Set before the availability check, so after a refusal the field names the refused request;
    // OnClosed reads it to choose the reward.
    placement = std::move(location);
    engine::Log::Info("Before PlayVideoWithBackup");
    engine::RewardedVideo& video = engine::Services::rewardedVideo();
    // Two sources must agree: the service's present answer and its last report to
    // OnAvailabilityChanged. The flag starts false, so before a first report of true the dialog
    // appears even if the service says yes.
    if (!video.isAvailable() || !rewardVideoAvailable) {
        UIManager::ShowInfoDialog(std::string(kErrorTitle), std::string(kNoVideo), std::string(kOk));
        return false;
    }
    engine::Log::Info("Playing PlayVideoWithBackup");
    video.Show(placement);
    return true;
}

bool AdManager::IsInternetConnected() {
    using engine::NetworkReachability;
    const NetworkReachability status = engine::Services::reachability().status();
    return status == NetworkReachability::CarrierData || status == NetworkReachability::LocalAreaNetwork;
}

void AdManager::OnShow(std::string_view /*placement*/, bool /*incentivized*/) {
    AudioManager::MuteMusic(true);
    if (GameManager* game = GameManager::Instance()) game->Pause();
}

void AdManager::OnClosed(std::string_view /*p*/, bool incentivized, bool paid) {
    // Back to the player's setting, not simply on: with music switched off, IsMusicOn() is false
    // and the call keeps it muted.
    AudioManager::MuteMusic(!AudioManager::IsMusicOn());
    if (!incentivized || !paid) return;
    // The placement field is tried as a product identifier here and as a fixed placement name
    // below, so the two kinds of name must not overlap: an ad-unlockable character with the
    // identifier "reward_coins" would trigger both rewards.
    if (CharacterManager* characters = GameManager::Characters()) {
        // Copied first: unlocking may redraw the menu, which reads the list.
        std::vector<std::string> products;
        for (const Character& character : characters->characters)
            if (character.canUnlockWithAds && character.productID == placement)
                products.push_back(character.productID);
        for (const std::string& product : products) characters->UnlockByVideo(product);
    }
    if (placement == kRewardCoins) {
        if (GameOverScreen* screen = UIManager::GameOverScreen()) screen->OnRewardSuccess();
    } else if (placement == kContinueByVideo) {
        if (ContinueUI* offer = UIManager::ContinueUI()) offer->StartCountDown();
    }
}

void AdManager::SubSequentBootup(std::string /*msg*/) {
    ++SubBootupCount;
    // The session counter restarts with each counted resume, so the "stage_complete" and
    // "game_over" rules count from the last one.
    if (GameManager* game = GameManager::Instance()) game->SessionCount = 0;
}

// Each known place picks a counter and its rule's period, and FallsOnSpacing decides. With
// hardBoot active at rateusCount 5 on launch 10 it gets (10, 5); with the rule inactive it gets
// (0, 0). An unknown place or missing rules also leave both at 0.
void AdManager::ProcessRatusRequest(std::string_view where) {
    const RemoteVariables* rules = RemoteVariables::Instance();
    auto period = [](const auto& record) { return record.rateusActive ? record.rateusCount : 0; };
    const int sessions = GameManager::Instance() ? GameManager::Instance()->SessionCount : 0;
    int count = 0;
    int every = 0;
    if (where == "bootup" && rules) {
        count = period(rules->hardBoot) != 0 ? BootupCount : 0;
        every = period(rules->hardBoot);
    } else if (where == "sub_bootup" && rules) {
        count = period(rules->softBoot) != 0 ? SubBootupCount : 0;
        every = period(rules->softBoot);
    } else if (where == "stage_complete" && rules) {
        count = period(rules->stageComplete) != 0 ? sessions : 0;
        every = period(rules->stageComplete);
    } else if (where == "game_over" && rules) {
        count = period(rules->gameOver) != 0 ? sessions : 0;
        every = period(rules->gameOver);
    }
    if (FallsOnSpacing(count, every)) {
        UIManager::AskForRating();
    } else if (where == "stage_complete" || where == "game_over") {
        LocalNotification::Init();
    }
}

void AdManager::OnApplicationPause(bool pausing) {
    engine::Services::rewardedVideo().ApplicationPause(pausing);
}

void AdManager::OnOpened() {
    OnShow({}, false);
}

void AdManager::OnVideoClosed() {
    // The flag is handed over before it is cleared: clearing it first would drop the reward, and
    // leaving it set would let the next close pay without a reward report.
    OnClosed({}, true, rewarded);
    rewarded = false;
}

void AdManager::OnRewarded(std::string /*placement*/) {
    rewarded = true;
}

void AdManager::OnAvailabilityChanged(bool available) {
    rewardVideoAvailable = available;
}

}  // namespace velmora
