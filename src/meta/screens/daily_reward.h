#pragma once
// The seven-day reward popup.

#include <array>
#include <chrono>
#include <string_view>
#include <vector>

#include "core/engine_types.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "meta/coins/coin_burst.h"

namespace velmora {

/// A reward is due when the last one is 24 to 36 hours old; the popup offers it, and claiming pays coins or,
/// on days 3 and 7, gives a gift character once. A later check restarts the streak. Between rewards the
/// popup may open as a reminder with a countdown. The game-over screen runs the check.
class DailyReward : public engine::Component, public CoinBurst {
public:
    static constexpr std::array<int, 7> kRewards = {70, 90, 110, 130, 230, 330, 430};  ///< days 1 to 7
    static constexpr int kOtherDayReward = 50;
    static constexpr std::string_view kDay3Gift = "com.tornquill.velmora.flight17";
    static constexpr std::string_view kDay7Gift = "com.tornquill.velmora.flight20";
    static constexpr double kWindowStartHours = 24;
    static constexpr double kWindowEndHours = 36;  ///< later, the streak restarts
    static constexpr int kReminderStepHours = 7;
    static constexpr int kNotificationDelay = 86400;  ///< seconds
    static constexpr std::string_view kNotificationText = "Day {0} bonus is ready. Play to collect!";
    static constexpr std::chrono::hours kTimerAfterClaim{12};
    static constexpr float kFadeRate = 2;  ///< alpha a second of game time

    std::vector<engine::Ref<engine::SceneObject>> toggles;  ///< one a day, in day order
    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<engine::Text> day1Text;
    engine::Ref<engine::Text> day2Text;
    engine::Ref<engine::Text> day3Text;
    engine::Ref<engine::Text> day4Text;
    engine::Ref<engine::Text> day5Text;
    engine::Ref<engine::Text> day6Text;
    engine::Ref<engine::Text> day7Text;
    engine::Ref<engine::Text> dailyRewardText;
    engine::Ref<engine::Text> closeText;
    engine::Ref<engine::Image> day3Image;
    engine::Ref<engine::Image> day7Image;
    engine::Sprite* day3 = nullptr;  ///< the day-3 slot once its gift has been given
    engine::Sprite* day7 = nullptr;
    engine::Ref<engine::SceneObject> claimButton;  ///< exactly one of the two is shown
    engine::Ref<engine::SceneObject> closeButton;
    bool readyToReward = false;
    int dayz = 0;                          ///< the streak day shown
    int d = 0;                             ///< the same
    engine::Ref<engine::Text> coinTextRB;  ///< the balance, at least four digits
    engine::Ref<engine::Text> hours;
    engine::Ref<engine::Text> mins;
    engine::Ref<engine::Text> secs;
    engine::Ref<engine::SceneObject> timers;  ///< the countdown
    std::chrono::milliseconds timer{0};       ///< time left shown by the countdown

    void Init();
    /// The daily check: grants, reminds or restarts the streak. Writes nothing to disk.
    void ProcessWeeklyRewards();
    void Show(int days, bool reward25, std::chrono::milliseconds timeTillNext);
    void Claim();
    void RewardWithCharacter();
    void DailyRewardCharacter(int days);  ///< the gift of day 3 or 7, once
    static int GetRewardAmount(int day);
    void Reward(int amount);  ///< nothing calls it
    /// Also the back key while the popup is active. A reward still offered is paid as Claim pays it.
    void Close();
    /// One countdown step; called every second while counting, until it rests at 00:00:00.
    void SetTimer();

    void Start() override;              ///< translates its texts
    void OnApplicationQuit() override;  ///< pays a reward still offered, and writes the save

private:
    engine::Routine Showing();
    engine::Routine Closing();
    engine::Routine GiftAnimation(int total);
    /// Stops the fade in progress, in or out, and starts `routine`.
    void Fade(engine::Routine routine);

    engine::RoutineHandle fading;
};

}  // namespace velmora
