#pragma once
// The screen shown when a run ends.

#include <memory>
#include <optional>
#include <string_view>

#include "core/engine_types.h"
#include "core/run/game_overview.h"
#include "engine/base/animation_curve.h"
#include "engine/base/color.h"
#include "engine/base/vector2.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "meta/coins/coin_burst.h"
#include "meta/screens/fadeable_c_group.h"
#include "meta/screens/game_over_panel.h"

namespace velmora {

class RhombButton;

/// Shows the result, counts the rescued aircraft up, shows the best, pays 20 coins after a win and offers
/// more for a watched video, shares the failed run's screenshot, and its Continue returns to the start
/// menu, followed at the remote rule's intervals by the notification request and the rate-us dialog. From
/// the fifth run of a launch on, every opening also runs the daily-reward check.
class GameOverScreen : public FadeableCGroup, public CoinBurst {
public:
    using Panel = GameOverPanel;
    using ButtonPanel = GameOverButtonPanel;
    using TextPanel = GameOverTextPanel;

    static constexpr int kWinReward = 20;  ///< paid automatically after a win
    static constexpr int kWinVideoReward = 40;
    static constexpr int kFailVideoReward = 20;
    static constexpr float kCountUpRate = 0.7f;  ///< the count-up takes about 1.43 s
    static constexpr int kCountUpFrom = 3;       ///< fewer rescued are shown at once
    static constexpr float kPanelDelay = 0.3f;
    static constexpr int kDailyCheckAfterRuns = 4;  ///< the check runs when more runs have ended
    static constexpr float kNotificationDelay = 1;

    engine::Ref<engine::Text> titleLabel;
    engine::Ref<RhombButton> continueButton;
    engine::Ref<RhombButton> rewardButton;      ///< its child "Image/Text" shows the amount
    engine::Ref<RhombButton> autoRewardButton;  ///< the automatic reward's badge, after a win
    engine::Ref<engine::Text> rescuedCountLabel;
    engine::Ref<engine::Text> bestRescuedCountLabel;
    engine::Sprite* retryButtonSprite = nullptr;        ///< Continue's image after a failure
    engine::Sprite* nextButtonSprite = nullptr;         ///< ... after a win
    engine::Sprite* retryButtonLocaleSprite = nullptr;  ///< its first child's image after a failure
    engine::Sprite* nextButtonLocaleSprite = nullptr;
    engine::Ref<RhombButton> gameCenterButton;  ///< the achievements view
    std::optional<ButtonPanel> rateUsPanel;     ///< built by Init
    std::optional<TextPanel> rateUsText;
    engine::AnimationCurve popCurve;
    engine::Vector2 pos2;  ///< where the strip comes to rest: the child "pos"
    engine::Sprite* rateUsSprite = nullptr;
    /// What is shared; the run controller's screenshot fills it when a run fails.
    std::shared_ptr<engine::Texture2D> gameOverSnapshot;
    int rewardCoins = 0;      ///< paid for the video in this showing
    bool autoReward = false;  ///< the automatic reward is being paid
    engine::Color successClr;
    engine::Color failedClr;

    void Init();
    /// Opens after `delay` s of game time (1 after a win, 0 after a failure).
    void Show(const GameOverview& gameOverview, float delay);
    void OnClickReward();    ///< asks for the "reward_coins" video
    void OnRewardSuccess();  ///< the video paid out
    /// Also the back key while the screen is visible.
    void ContinueBTN_OnClick();
    void OnClickGameCenter();
    void OnSettingsClick();
    void OnShareClick();
    void RateUsClick();
    void FlashAll();  ///< nothing calls it

private:
    engine::Routine ShowRoutine(GameOverview gameOverview, float delay);
    void StartAnimation(float delay);
    engine::Routine ShowingPanel(float delay);
    engine::Routine RewardAnimation(int total);
    engine::Routine ShowLocalNotifAuth();
};

}  // namespace velmora
