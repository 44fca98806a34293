#include <chrono>
#include <climits>
#include <string>
#include <vector>

#include "core/save/save_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/coins/coin_manager.h"
#include "meta/coins/coins_ui.h"
#include "meta/screens/daily_reward.h"
#include "meta/screens/rhomb_button.h"
#include "meta/screens/ui_manager.h"
#include "screen_fixture.h"
#include "support/time_zone.h"

using namespace engine;
using namespace std::chrono_literals;

namespace velmora::testing {
namespace {

constexpr Vector2 kClaim{200, 200};
constexpr Vector2 kClose{400, 200};

/// The popup as the scene lays it out: seven day toggles, the two buttons, the countdown and the coin
/// counter it pays into, under a registry.
class DailyRewardTest : public ScreenTest {
protected:
    void SetUp() override { BootPopup(); }

    void BootPopup(bool withCoinManager = false) {
        Boot([this, withCoinManager](Scene& scene, RectTransform& canvas) {
            auto& registryRect = FullScreen(scene, "Screens", canvas);
            auto& registry = registryRect.object().Add<UIManager>();
            if (withCoinManager) scene.CreateObject("Coins").Add<CoinManager>();

            auto& counter = Panel(scene, "Counter", registryRect, {500, 980}, {60, 60});
            auto& coinsUI = counter.object().Add<CoinsUI>();
            coinsUI.amountLabel = &Panel(scene, "Amount", counter).object().Add<Text>();
            registry._coins = coinsUI;

            auto& popupRect = FullScreen(scene, "DailyReward", registryRect);
            auto& popup = popupRect.object().Add<DailyReward>();
            registry._dailyRewardUI = popup;
            popup.group = popupRect.object().Add<CanvasGroup>();
            for (int day = 1; day <= 7; ++day) {
                auto& toggle =
                    Panel(scene, "Day" + std::to_string(day), popupRect, {60.0f * day, 700}, {50, 50});
                Panel(scene, "LocalizedTxt", toggle);
                popup.toggles.push_back(&toggle.object());
            }
            Ref<Text>* texts[] = {&popup.day1Text,   &popup.day2Text,        &popup.day3Text,
                                  &popup.day4Text,   &popup.day5Text,        &popup.day6Text,
                                  &popup.day7Text,   &popup.dailyRewardText, &popup.closeText,
                                  &popup.coinTextRB, &popup.hours,           &popup.mins,
                                  &popup.secs};
            for (Ref<Text>* text : texts) *text = &Box(scene, "Text", popupRect).object().Add<Text>();
            popup.day3Image = popup.toggles[2]->GetComponent<Image>();
            popup.day7Image = popup.toggles[6]->GetComponent<Image>();
            popup.timers = &scene.CreateObject("Timers", &popupRect);

            auto& claim = Panel(scene, "Claim", popupRect, kClaim, {120, 80});
            claim.object().Add<RhombButton>().AddListener(&popup, &DailyReward::Claim);
            popup.claimButton = &claim.object();
            auto& close = Panel(scene, "Close", popupRect, kClose, {120, 80});
            close.object().Add<RhombButton>().AddListener(&popup, &DailyReward::Close);
            popup.closeButton = &close.object();

            popup.coinIcon = &counter;
            popup.coinTemplate = &CoinTemplate(scene, canvas);
            popup.coinCurve = AnimationCurve::Linear(0, 0, 1, 1);
        });
        popup = UIManager::DailyRewardUI();
        popup->Init();
        save().totalSession = 1;
    }

    static GameSave& save() { return SaveManager::LoadedSave(); }
    void At(std::chrono::hours sinceStart) { services.application->clock = kStart + sinceStart; }
    bool Shown() const { return popup->object().activeSelf(); }
    bool ClaimShown() const { return popup->claimButton->activeSelf(); }
    std::string Countdown() const {
        return popup->hours->text() + ":" + popup->mins->text() + ":" + popup->secs->text();
    }
    /// Claims with the pointer and lets the coins fly home.
    void ClaimAll() {
        Run(1);  // the popup fades in first
        Click(kClaim);
        Run(3);
    }

    const std::chrono::system_clock::time_point kStart =
        std::chrono::system_clock::time_point(1'800'000'000s);
    Ref<DailyReward> popup;
};

TEST_F(DailyRewardTest, AStreakAcrossDaysRewardsRemindsAndRestarts) {
    At(0h);
    popup->ProcessWeeklyRewards();
    ASSERT_TRUE(Shown());
    EXPECT_TRUE(ClaimShown());
    EXPECT_EQ(popup->dayz, 1);
    EXPECT_EQ(popup->day1Text->text(), "DAY 1");
    EXPECT_EQ(popup->day7Text->text(), "DAY 7");
    ClaimAll();
    EXPECT_EQ(save().coins, 70);
    EXPECT_EQ(UIManager::Coins()->amountLabel->text(), "0070");
    EXPECT_EQ(popup->coinTextRB->text(), "0070");
    EXPECT_FALSE(ClaimShown());
    EXPECT_TRUE(popup->closeButton->activeSelf());
    Click(kClose);
    Run(1);
    EXPECT_FALSE(Shown());

    // Eight hours on, a reminder counts down to 24 hours after the reward, once a second.
    At(8h);
    popup->ProcessWeeklyRewards();
    ASSERT_TRUE(Shown());
    EXPECT_FALSE(ClaimShown());
    EXPECT_TRUE(popup->timers->activeSelf());
    EXPECT_EQ(Countdown(), "16:00:00");
    Run(1.02);
    EXPECT_EQ(Countdown(), "15:59:59");
    Click(kClose);
    Run(1);
    // The next reminder waits for 14 hours.
    At(10h);
    popup->ProcessWeeklyRewards();
    EXPECT_FALSE(Shown());

    // Thirty hours after the first reward: day 2 pays 90.
    At(30h);
    popup->ProcessWeeklyRewards();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(popup->dayz, 2);
    EXPECT_EQ(popup->toggles[0]->GetComponent<Image>()->color, Color(0.8f, 0.8f, 0.8f, 1));
    EXPECT_EQ(popup->toggles[1]->GetComponent<Image>()->color, Color::white());
    ClaimAll();
    EXPECT_EQ(save().coins, 160);
    // After a claim the countdown starts from 12 hours.
    EXPECT_EQ(Countdown().substr(0, 3), "11:");
    Click(kClose);
    Run(1);

    // Day 3 gives its gift character instead of coins, once: the popup closes and the flag clears.
    At(60h);
    popup->ProcessWeeklyRewards();
    EXPECT_EQ(popup->dayz, 3);
    ClaimAll();
    EXPECT_FALSE(save().day2Reward);
    EXPECT_EQ(save().coins, 160);
    EXPECT_FALSE(Shown());

    // Forty hours later the streak restarts at day 1 without a reward.
    At(100h);
    popup->ProcessWeeklyRewards();
    EXPECT_EQ(save().daysPlayedInARow, 1);
    EXPECT_FALSE(popup->readyToReward);
}

TEST_F(DailyRewardTest, AfterDaySevenDayOneFollowsAtOnce) {
    save().daysPlayedInARow = 6;
    save().day6Reward = false;
    save().lastTimePlayed = "";
    At(0h);
    popup->ProcessWeeklyRewards();  // the first check starts the clock: no reward yet for day 7
    At(25h);
    save().rewardShowCount = 7;
    popup->ProcessWeeklyRewards();
    EXPECT_EQ(popup->dayz, 7);
    EXPECT_EQ(save().daysPlayedInARow, 0);
    ClaimAll();
    EXPECT_EQ(save().coins, 430);
    // Seven toggles: the seventh is not greyed by the claim.
    EXPECT_EQ(popup->toggles[6]->GetComponent<Image>()->color, Color::white());
    Click(kClose);
    Run(1);
    At(25h + 1h);
    popup->ProcessWeeklyRewards();
    EXPECT_EQ(popup->dayz, 1);
    EXPECT_TRUE(popup->readyToReward);
}

TEST_F(DailyRewardTest, ClosingRightAfterClaimStillPaysTheWholeReward) {
    At(0h);
    popup->ProcessWeeklyRewards();
    Run(1);
    Click(kClaim);
    // The coins are still on their way: the player sees them arrive one by one.
    EXPECT_LT(save().coins, 70);
    Click(kClose);
    Run(1.5);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(save().coins, 70);
    EXPECT_EQ(UIManager::Coins()->amountLabel->text(), "0070");
}

TEST_F(DailyRewardTest, QuittingDuringTheCoinsStillSavesTheWholeReward) {
    game.reset();
    BootPopup(true);
    At(0h);
    popup->ProcessWeeklyRewards();
    Run(1);
    Click(kClaim);
    ASSERT_LT(save().coins, 70);
    game->Reboot();
    EXPECT_EQ(SaveManager::LoadedSave().coins, 70);
}

TEST_F(DailyRewardTest, CountsAtTheLargestValueDoNotOverflow) {
    save().daysPlayedInARow = 1;
    At(0h);
    popup->ProcessWeeklyRewards();  // starts the clock
    popup->Close();
    Run(1);
    save().daysPlayedInARow = INT_MAX;
    save().rewardShowCount = INT_MAX;
    At(30h);
    popup->ProcessWeeklyRewards();
    // The streak stops at the largest value, counts as past day 7 and starts again; the day pays the
    // amount of any other day.
    EXPECT_TRUE(popup->readyToReward);
    EXPECT_EQ(popup->dayz, INT_MAX);
    EXPECT_EQ(save().daysPlayedInARow, 0);
    ClaimAll();
    EXPECT_EQ(save().coins, DailyReward::kOtherDayReward);
    EXPECT_EQ(DailyReward::GetRewardAmount(INT_MIN), DailyReward::kOtherDayReward);
}

// The stored time carries its zone's offset, east or west, whole hours or not, and reads back as the instant
// it was written; the local time comes first, as the game has always read it.
TEST_F(DailyRewardTest, TheStoredTimeReadsBackAsTheSameInstantInEveryZone) {
    const struct {
        const char* zone;
        const char* offset;
    } zones[] = {{"UTC", "+00:00"}, {"America/New_York", "-05:00"}, {"Asia/Kolkata", "+05:30"}};
    for (const auto& z : zones) {
        SCOPED_TRACE(z.zone);
        TimeZone zone(z.zone);
        save().daysPlayedInARow = 0;
        save().lastTimePlayed = "";
        At(0h);
        popup->ProcessWeeklyRewards();
        ClaimAll();
        EXPECT_EQ(save().lastTimePlayed.size(), 25u);
        EXPECT_EQ(save().lastTimePlayed.substr(19), z.offset);
        Click(kClose);
        Run(1);
        for (auto [later, day] : {std::pair{23h, 1}, std::pair{25h, 2}}) {
            At(later);
            popup->ProcessWeeklyRewards();
            EXPECT_EQ(save().daysPlayedInARow, day) << later.count() << " hours later";
        }
        popup->Close();
        Run(4);
    }
}

TEST_F(DailyRewardTest, AStoredTimeThatCannotBeReadChangesNothing) {
    At(30h);
    save().lastTimePlayed = "yesterday";
    save().daysPlayedInARow = 2;
    popup->ProcessWeeklyRewards();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(save().daysPlayedInARow, 2);
    EXPECT_EQ(save().lastTimePlayed, "yesterday");
}

}  // namespace
}  // namespace velmora::testing
