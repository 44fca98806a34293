/*
 * Drives the game over screen inside a booted scene through a won run, a failed run, the two ways
 * of leaving, sharing and the rate-us strip. The fixture wires up by hand the managers, labels and
 * buttons the screen works with, then sets the saved coins and the attempt count so that each test
 * starts from the same numbers. Tests call Show, let time pass with Run or Step, and then read the
 * labels, the save and what the fake services recorded. The game settings are shared by the whole
 * process, so a test that changes them puts them back before its checks.
 */
#include <algorithm>
#include <filesystem>
#include <string>

#include "core/field/camera_controller.h"
#include "core/game_manager.h"
#include "core/run/game_overview.h"
#include "core/run/mission_controller.h"
#include "core/save/save_manager.h"
#include "engine/base/preferences.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/coins/coins_ui.h"
#include "meta/screens/game_over_screen.h"
#include "meta/screens/rhomb_button.h"
#include "meta/screens/screenshot_taker.h"
#include "meta/screens/ui_manager.h"
#include "meta/services/ad_manager.h"
#include "meta/services/game_settings.h"
#include "meta/services/remote_variables.h"
#include "screen_fixture.h"
#include "support/log_capture.h"

using namespace engine;

namespace velmora::testing {
namespace {

// Both the fixture, which places the buttons, and the tests, which click them, use these centres,
// so moving a button here moves the click with it.
constexpr Vector2 kContinue{288, 200};
constexpr Vector2 kReward{288, 400};

class GameOverTest : public ScreenTest {
protected:
    void SetUp() override {
        Boot([](Scene& scene, RectTransform& canvas) {
            auto& game = scene.CreateObject("Game").Add<GameManager>();
            auto& camera = scene.CreateObject("Camera");
            camera.Add<Camera>();
            game._camController = camera.Add<CameraController>();
            auto& snapshot = scene.CreateObject("Snapshot", &camera.transform());
            snapshot.Add<Camera>();
            game._camController->screenShotTaker = snapshot.Add<ScreenshotTaker>();
            snapshot.SetActive(false);
            scene.CreateObject("Ads").Add<AdManager>();
            scene.CreateObject("Rules").Add<RemoteVariables>();
            // Added disabled, so that no mission runs by itself; the tests set its attempt count
            // directly.
            scene.CreateObject("Run").Add<MissionController>().enabled(false);

            auto& screens = canvas.object().Add<UIManager>();
            auto& counter = Panel(scene, "Counter", canvas, {500, 980}, {60, 60});
            auto& coinsUI = counter.object().Add<CoinsUI>();
            coinsUI.amountLabel = &Box(scene, "Amount", counter).object().Add<Text>();
            screens._coins = coinsUI;

            auto& rect = FullScreen(scene, "GameOver", canvas);
            rect.object().Add<CanvasGroup>();
            auto& over = rect.object().Add<GameOverScreen>();
            screens._gameOverScreen = over;
            over.titleLabel = &Box(scene, "Title", rect).object().Add<Text>();
            over.rescuedCountLabel = &Box(scene, "Rescued", rect).object().Add<Text>();
            over.bestRescuedCountLabel = &Box(scene, "Best", rect).object().Add<Text>();
            auto& continueButton = Panel(scene, "Continue", rect, kContinue, {160, 80});
            Panel(scene, "Locale", continueButton);
            over.continueButton = continueButton.object().Add<RhombButton>();
            auto& reward = Panel(scene, "Reward", rect, kReward, {160, 80});
            auto& rewardImage = Box(scene, "Image", reward);
            // The names "Image" and "Text" form the path that RewardLabel looks up, so they have
            // to change together.
            Box(scene, "Text", rewardImage).object().Add<Text>();
            over.rewardButton = reward.object().Add<RhombButton>();
            auto& badge = Panel(scene, "AutoReward", rect, {288, 600});
            badge.object().Add<CanvasGroup>();
            over.autoRewardButton = badge.object().Add<RhombButton>();
            over.gameCenterButton = Panel(scene, "GameCenter", rect, {60, 60}).object().Add<RhombButton>();
            auto& strip = Box(scene, "rateUs_panel", rect);
            Box(scene, "Background", strip).object().Add<Image>();
            Box(scene, "txt", strip).object().Add<Text>();
            Box(scene, "pos", rect).anchoredPosition({0, 300});
            over.coinIcon = &counter;
            over.coinTemplate = &CoinTemplate(scene, canvas);
            over.coinCurve = AnimationCurve::Linear(0, 0, 1, 1);
            // Two different colours, so that the title's colour tells a win from a failure.
            over.successClr = Color::green();
            over.failedClr = Color::red();
        });
        // The builder captures nothing and its own `over` is a local reference, so the member is
        // fetched from the UIManager once the scene stands.
        over = UIManager::GameOverScreen();
        // Starting from zero makes the saved total equal to what one run paid, which is why the
        // tests can expect exactly 20.
        SaveManager::LoadedSave().coins = 0;
        MissionController::Instance()->missionAttempts = 1;
    }
    // Counts the recorded vibrations whose value is 20. Nothing here empties the record, so the
    // result covers the whole test so far.
    int MediumPulses() const {
        const auto& sent = services.haptics->vibrations;
        return static_cast<int>(std::count(sent.begin(), sent.end(), 20));
    }
    bool ContinueShown() const { return over->continueButton->object().activeSelf(); }
    std::string RewardLabel() const {
        return over->rewardButton->transform().Find("Image/Text")->object().GetComponent<Text>()->text();
    }
    Ref<GameOverScreen> over;
};

TEST_F(GameOverTest, AWinPaysTwentyCoinsBeforeContinueAppears) {
    over->Show({.stageCompleted = true, .aircraftsRescued = 2, .previousBestAircraftsRescued = 5}, 1);
    // Continue is held back on a win until the coins are paid; after a failure it is there at
    // once.
    EXPECT_FALSE(ContinueShown());
    EXPECT_TRUE(over->cGroup->blocksRaycasts);  // it catches taps while still invisible
    Run(1.1);
    EXPECT_EQ(over->titleLabel->text(), "SUCCESS");
    EXPECT_EQ(over->titleLabel->color, Color::green());
    EXPECT_EQ(over->rescuedCountLabel->text(), "2");
    // Rescuing 2 does not beat the earlier best of 5, so the best label keeps the 5.
    EXPECT_EQ(over->bestRescuedCountLabel->text(), "5");
    EXPECT_EQ(RewardLabel(), "+40");
    // A win gives no counting pulses, unlike the failure below, where ten rescued aircraft give
    // ten.
    EXPECT_EQ(MediumPulses(), 0);
    // Checked again at 1.1 s, when the labels are already filled in but the payout is not over. By
    // 3.6 s in all, the coins are saved and the button is out.
    EXPECT_FALSE(ContinueShown());
    Run(2.5);
    EXPECT_EQ(SaveManager::LoadedSave().coins, 20);
    // The counter pads to four digits, so 20 coins read "0020".
    EXPECT_EQ(UIManager::Coins()->amountLabel->text(), "0020");
    EXPECT_TRUE(ContinueShown());
    EXPECT_FLOAT_EQ(over->autoRewardButton->GetComponent<CanvasGroup>()->alpha(), 0.5f);
}

TEST_F(GameOverTest, AFailureCountsUpAndAWatchedVideoPaysTwenty) {
    // Reported before Show, so that a video is already on offer when the screen comes up.
    services.rewardedVideo->ReportAvailability(true);
    over->Show({.stageCompleted = false, .aircraftsRescued = 10, .previousBestAircraftsRescued = 12}, 0);
    EXPECT_TRUE(ContinueShown());
    Step();
    EXPECT_EQ(over->titleLabel->text(), "FAILED");
    EXPECT_EQ(RewardLabel(), "+20");
    Run(0.7);
    // About 0.7 s in, the number is still climbing; by about 1.6 s it has reached 10, with one
    // pulse for each aircraft.
    EXPECT_NE(over->rescuedCountLabel->text(), "10");
    Run(0.9);
    EXPECT_EQ(over->rescuedCountLabel->text(), "10");
    EXPECT_EQ(MediumPulses(), 10);

    Click(kReward);
    // The tap only asks for the video under this placement name. The coins follow once Watch
    // reports it as watched to the end, and the button goes away so that the reward cannot be
    // claimed twice.
    ASSERT_EQ(services.rewardedVideo->shown, std::vector<std::string>{"reward_coins"});
    services.rewardedVideo->Watch(true);
    Step(2);
    EXPECT_FALSE(over->rewardButton->object().activeSelf());
    Run(2.5);
    EXPECT_EQ(SaveManager::LoadedSave().coins, 20);
}

TEST_F(GameOverTest, ContinueAndTheBackKeyLeaveAndPromptAtTheRulesSpacing) {
    RemoteVariables::Instance()->gameOver.notifCount = 2;
    RemoteVariables::Instance()->gameOver.rateusCount = 3;
    struct Case {
        int attempts;
        bool backKey;
        std::size_t dialogs;  ///< rate-us dialogs shown so far
    };
    // With a rate-us spacing of 3, attempt 2 adds no dialog, attempt 3 the first and attempt 6 the
    // second. Since 6 is also a multiple of the notification spacing of 2, it shows that the
    // rate-us dialog still appears when both fall together. The expected count is a running total
    // because the dialogs pile up over the loop.
    for (Case c : {Case{2, false, 0}, Case{3, true, 1}, Case{6, false, 2}}) {
        MissionController::Instance()->missionAttempts = c.attempts;
        over->Show({.stageCompleted = false, .aircraftsRescued = 1}, 0);
        Run(1.2);
        // Leaving is tested from a screen that is really up, so a failed Show ends the test here.
        ASSERT_TRUE(over->IsVisible());
        if (c.backKey) {
            // The press and the release each get a frame of their own, so the key is seen going
            // down and is up again before the next case.
            Input::FeedKey(KeyCode::Escape, true);
            Step();
            Input::FeedKey(KeyCode::Escape, false);
            Step();
        } else {
            Click(kContinue);
        }
        // Only the target is checked: the fade has been started but need not be finished.
        EXPECT_EQ(over->targetAlpha, 0);
        EXPECT_EQ(services.dialogs->shown.size(), c.dialogs) << c.attempts;
    }
    // The dialog's "NOW" opens the store page and is never offered again.
    services.dialogs->PressPositive();
    Step();
    ASSERT_EQ(services.application->openedUrls.size(), 1u);
    EXPECT_EQ(services.application->openedUrls[0], "market://details?id=com.tornquill.velmora");
    EXPECT_EQ(Preferences::Shared().GetInt("rated"), 1);
    EXPECT_EQ(services.dialogs->shown[0].positive.label, "NOW");
    EXPECT_EQ(services.dialogs->shown[0].negative->label, "LATER");
    // This asks for the dialog directly, past the attempt spacing, and the total still stays at
    // the two from the loop.
    UIManager::ShowRateUsDialog("", "again?", "LATER", "NOW");
    EXPECT_EQ(services.dialogs->shown.size(), 2u);
}

TEST_F(GameOverTest, ASnapshotThatCannotBeWrittenIsNotShared) {
    // A folder with something in it takes the picture's path, so the file cannot be written there.
    std::filesystem::create_directories(game->dataFolder() + "/share.jpg/inside");
    LogCapture log;
    over->OnShareClick();
    EXPECT_TRUE(services.share->shared.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Could not write the picture to share"));

    // With the place free, the blank snapshot of a won run is shared with the counts and the game's page
    // from the settings.
    std::filesystem::remove_all(game->dataFolder() + "/share.jpg");
    // Kept so that the shipped settings can go back right after the call under test. A failing
    // ASSERT leaves the test at once, so restoring them after it could let the changed link leak
    // into other tests.
    const GameSettings shipped = GameSettings::Current();
    GameSettings settings = shipped;
    settings.gameStoreLink = "https://games.test/velmora";
    GameSettings::Current(settings);
    // Show was never called here, so the labels are filled by hand; the shared message takes its
    // counts, 7 and 9, from them.
    over->rescuedCountLabel->text("7");
    over->bestRescuedCountLabel->text("9");
    over->OnShareClick();
    GameSettings::Current(shipped);
    ASSERT_EQ(services.share->shared.size(), 1u);
    EXPECT_EQ(
        services.share->shared[0].text,
        "🎉 🎉 I rescued 7 on #Velmora by @Tornquill. My Best is 9. Play now! https://games.test/velmora");
    EXPECT_EQ(services.share->shared[0].subject, "Velmora");
}

TEST_F(GameOverTest, TheRateUsStripMarksTheSaveAndOpensTheReviewPageOfTheSettings) {
    const GameSettings shipped = GameSettings::Current();
    GameSettings settings = shipped;
    settings.reviewStoreID = "test.review.page";
    GameSettings::Current(settings);
    LogCapture log;
    over->RateUsClick();
    GameSettings::Current(shipped);
    // The strip marks the save itself, whereas the dialog's answer is checked in Preferences under
    // a key of the same name.
    EXPECT_TRUE(SaveManager::LoadedSave().rated);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Rate US Click"));
    ASSERT_EQ(services.application->openedUrls.size(), 1u);
    EXPECT_EQ(services.application->openedUrls[0], "market://details?id=test.review.page");
}

}  // namespace
}  // namespace velmora::testing
