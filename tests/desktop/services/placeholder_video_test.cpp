#include <gtest/gtest.h>

#include "desktop/services/card_dialogs.h"
#include "desktop/services/clipboard_share.h"
#include "desktop/services/desktop_services.h"
#include "desktop/services/placeholder_video.h"
#include "support/harness.h"
#include "support/log_capture.h"

using namespace engine;
using velmora::desktop::CardDialogs;
using velmora::desktop::ClipboardShare;
using velmora::desktop::PlaceholderVideo;
using velmora::testing::Harness;
using velmora::testing::LogCapture;

namespace {

class PlaceholderVideoTest : public ::testing::Test {
protected:
    PlaceholderVideo* video = nullptr;
    std::vector<std::string> reports;
    Harness game{{}, {[this] {
                     ServiceSet set;
                     auto made = std::make_unique<PlaceholderVideo>();
                     video = made.get();
                     set.rewardedVideo = std::move(made);
                     return std::make_unique<ServicesModule>(std::move(set));
                 }}};

    void SetUp() override {
        // Builds a listener that carries its own copy of the text, since the argument is gone by
        // the time the event fires.
        auto note = [this](std::string what) { return [this, what] { reports.push_back(what); }; };
        video->onOpened.AddListener(note("opened"));
        video->onStarted.AddListener(note("started"));
        video->onEnded.AddListener(note("ended"));
        video->onClosed.AddListener(note("closed"));
        video->onRewarded.AddListener(
            [this](std::string placement) { reports.push_back("rewarded " + placement); });
        video->onShowFailed.AddListener([this](std::string why) { reports.push_back("failed: " + why); });
        video->onAvailabilityChanged.AddListener(
            [this](bool available) { reports.push_back(available ? "available" : "unavailable"); });
        video->Init("0123abcd");
        // The availability report has arrived once this frame is over, so the lists compared in
        // the tests begin with "available".
        game.Step();
    }
};

}  // namespace

TEST_F(PlaceholderVideoTest, WatchedForThreeSecondsItRewardsBeforeTheClose) {
    EXPECT_EQ(reports, std::vector<std::string>{"available"});
    LogCapture log;
    video->Show("reward_coins");
    EXPECT_FALSE(video->isAvailable()) << "one at a time";
    // Stops at 2.9 s, short of the end; the next 0.2 s brings the total to 3.1 s and crosses it.
    game.Run(2.9);
    EXPECT_EQ(reports, (std::vector<std::string>{"available", "opened", "started"}));
    game.Run(0.2);
    video->Close();
    game.Step();
    // The list has no "unavailable" entry: showing a video turns isAvailable() false without an
    // availability event.
    EXPECT_EQ(reports, (std::vector<std::string>{"available", "opened", "started", "ended",
                                                 "rewarded reward_coins", "closed"}));
    EXPECT_TRUE(video->isAvailable());
}

TEST_F(PlaceholderVideoTest, ClosedEarlyItGivesNoRewardAndASecondShowFails) {
    LogCapture log;
    video->Show("continue_by_video");
    video->Show("reward_coins");
    game.Run(1);
    video->Close();
    // Runs well past the three seconds, to show that a closed video does not end or reward later.
    game.Run(5);
    // The refused second call leaves the first video running. Its failure comes after "started",
    // and no event for "reward_coins" follows.
    EXPECT_EQ(reports, (std::vector<std::string>{"available", "opened", "started",
                                                 "failed: a video is already showing", "closed"}));
}

TEST_F(PlaceholderVideoTest, ItHoldsStillWhileTheApplicationIsAway) {
    LogCapture log;
    video->Show("reward_coins");
    game.Run(1);
    video->ApplicationPause(true);
    game.Run(5);
    // Five seconds away add nothing to the one second already watched.
    EXPECT_NEAR(video->elapsed(), 1, 0.05);
    video->ApplicationPause(false);
    // 1 s before the pause and 2.1 s after it make 3.1 s, just enough for the reward.
    game.Run(2.1);
    EXPECT_EQ(reports.back(), "rewarded reward_coins");
}

TEST(CardDialogsTest, DialogsOpenInTurnAndAPressRunsItsActionNextFrame) {
    Harness game({}, {[] {
                     ServiceSet set;
                     set.dialogs = std::make_unique<CardDialogs>();
                     return std::make_unique<ServicesModule>(std::move(set));
                 }});
    // The cast gives access to open() and Press(), and is valid because the factory above
    // installed a CardDialogs.
    auto& dialogs = static_cast<CardDialogs&>(Services::dialogs());
    std::vector<std::string> pressed;
    LogCapture log;
    dialogs.Show(
        {"", "EXIT ?", {"YES", [&] { pressed.push_back("yes"); }}, DialogButton{"NO", [&] {
                                                                                    pressed.push_back("no");
                                                                                }}});
    dialogs.Show({"Network Error", "No Connection!", {"OK", [&] { pressed.push_back("ok"); }}, std::nullopt});
    ASSERT_NE(dialogs.open(), nullptr);
    EXPECT_EQ(dialogs.open()->message, "EXIT ?");
    // False presses the negative button, "NO". The dialog leaves at once and the waiting one opens
    // within the same call; only the action is put off.
    dialogs.Press(false);
    EXPECT_TRUE(pressed.empty()) << "the action runs next frame";
    EXPECT_EQ(dialogs.open()->message, "No Connection!");
    dialogs.Press(false);  // a one-button dialog has no negative button
    EXPECT_NE(dialogs.open(), nullptr);
    dialogs.Press(true);
    EXPECT_EQ(dialogs.open(), nullptr);
    game.Step();
    // Both presses came before the step, and their actions run in the order of the presses.
    EXPECT_EQ(pressed, (std::vector<std::string>{"no", "ok"}));
    EXPECT_EQ(log.Count(LogLevel::Info), 2) << "each dialog is written to the log as it opens";
}

TEST(ClipboardShareTest, TheTextGoesToTheClipboardAndTheNoticeSaysWhereThePictureIs) {
    std::vector<std::string> clipboard;
    // The return value tells the share object whether the copy worked.
    ClipboardShare share([&](const std::string& text) {
        clipboard.push_back(text);
        return true;
    });
    LogCapture log;
    share.ShareImage("/data/share.jpg", "Velmora", "I rescued 12");
    EXPECT_EQ(clipboard, std::vector<std::string>{"I rescued 12"});
    EXPECT_NE(share.notice().find("/data/share.jpg"), std::string::npos);
    share.ShareImage("/data/share.jpg", "Velmora", "");
    EXPECT_EQ(clipboard.size(), 1u) << "an empty text leaves the clipboard alone";

    ClipboardShare failing([](const std::string&) { return false; });
    failing.ShareImage("/data/share.jpg", "Velmora", "text");
    // The capture also spans the two shares above, so a count of one shows that they gave no
    // warning, not even the one with an empty text.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST(DesktopServicesTest, TheDesktopSetFillsEveryService) {
    LogCapture log;
    // The full set is built by the factory the application code provides. The calls below fetch
    // each service once, so a slot left empty would show up here.
    Harness game({}, {[] {
                     return std::make_unique<ServicesModule>(
                         velmora::desktop::MakeDesktopServices({"com.tornquill.velmora", "1.0", "", ""}));
                 }});
    Services::analytics().Progression(ProgressionStatus::Start, "game", "stage_0");
    Services::social().LogAppEvent("game_start");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "progression start game stage_0"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "app event game_start"));
    EXPECT_EQ(Services::application().identifier(), "com.tornquill.velmora");
    (void)Services::reachability().status();
    EXPECT_TRUE(Services::leaderboard().authenticated());
    EXPECT_FALSE(Services::rewardedVideo().isAvailable()) << "until it is started";
    EXPECT_FALSE(Services::remoteSettings().Has("anything"));
    (void)Services::http();
    (void)Services::dialogs();
    (void)Services::share();
    (void)Services::haptics();
    // Two frames let the services do their per-frame work together.
    game.Step(2);
}
