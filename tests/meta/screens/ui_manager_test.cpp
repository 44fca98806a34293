/*
 * Exercises the screen registry through its static calls: the quit, rate and info dialogs, the
 * fight HUD's visibility, the centre message and the lookup of child screens. SetUp builds the
 * controllers before the registry and assigns the pause and continue screens to it. Dialogs land
 * in a fake service that records them, and the tests press a button there, run a frame and read
 * the effect on the screens or on the fake application.
 */
#include <string>

#include "core/combat/fight.h"
#include "core/combat/fight_controller.h"
#include "core/game_manager.h"
#include "core/run/mission_controller.h"
#include "engine/base/preferences.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/screens/continue_ui.h"
#include "meta/screens/pause_ui.h"
#include "meta/screens/rhomb_button.h"
#include "meta/screens/tap_to_action_region.h"
#include "meta/screens/ui_manager.h"
#include "screen_fixture.h"
#include "support/log_capture.h"
#include "widgets/toggle.h"

using namespace engine;

namespace velmora::testing {
namespace {

/// The registry with the pause screen, the continue offer, a fight HUD and the two controllers it hooks.
class UIManagerTest : public ScreenTest {
protected:
    void SetUp() override {
        Boot([](Scene& scene, RectTransform& canvas) {
            scene.CreateObject("Game").Add<GameManager>();
            scene.CreateObject("Fights").Add<FightController>();
            // The controller is disabled, yet its instance and its onOperationStarted event are
            // still used by the HUD test.
            scene.CreateObject("Run").Add<MissionController>().enabled(false);
            auto& screens = canvas.object().Add<UIManager>();
            screens.fightUI = &scene.CreateObject("FightHUD", &canvas);
            screens.centerMessage = &Box(scene, "Message", canvas).object().Add<Text>();

            auto& pauseRect = FullScreen(scene, "Pause", canvas);
            auto& pause = pauseRect.object().Add<PauseUI>();
            pause.countDownText = &Box(scene, "Count", pauseRect).object().Add<Text>();
            pause.continueBtn = Panel(scene, "Continue", pauseRect, {150, 300}).object().Add<RhombButton>();
            pause.retryBtn = Panel(scene, "Retry", pauseRect, {420, 300}).object().Add<RhombButton>();
            Panel(scene, "music_btn", pauseRect, {150, 800}).object().Add<Morvane::MVNToggle>();
            Panel(scene, "sound_btn", pauseRect, {420, 800}).object().Add<Morvane::MVNToggle>();
            screens._pauseUI = pause;

            auto& offerRect = FullScreen(scene, "Offer", canvas);
            auto& offer = offerRect.object().Add<ContinueUI>();
            offer.countDownText = &Box(scene, "Count", offerRect).object().Add<Text>();
            offer.parent = &FullScreen(scene, "Content", offerRect);
            offer.continueBtn = Panel(scene, "Watch", *offer.parent, {150, 300}).object().Add<RhombButton>();
            offer.closeBtn = Panel(scene, "Close", *offer.parent, {420, 300}).object().Add<RhombButton>();
            screens._continueUI = offer;
        });
    }
    // Needs at least one recorded dialog, since back() on an empty list is undefined; call it
    // after a Show call.
    const Dialog& LastDialog() const { return services.dialogs->shown.back(); }
};

TEST_F(UIManagerTest, DecliningTheQuitDialogResumesThePauseDeclinesTheOfferOrDoesNothing) {
    UIManager::ShowQuitDialog("", "EXIT ?", "YES", "NO");
    EXPECT_EQ(LastDialog().positive.label, "YES");
    EXPECT_EQ(LastDialog().negative->label, "NO");
    services.dialogs->PressNegative();
    Step();
    // Neither screen was opened, so declining must leave both inactive and must not quit.
    EXPECT_FALSE(UIManager::PauseUI()->object().activeSelf());
    EXPECT_FALSE(UIManager::ContinueUI()->object().activeSelf());
    EXPECT_EQ(services.application->quits, 0);

    // The dialog reads the screens when it is answered, not when it opened.
    UIManager::ShowQuitDialog("", "EXIT ?", "YES", "NO");
    UIManager::PauseUI()->Show();
    services.dialogs->PressNegative();
    Step();
    EXPECT_TRUE(UIManager::PauseUI()->countDownText->object().activeSelf());  // the 3-2-1 runs
    // Declining does not close the pause screen at once: it starts the countdown, and the screen
    // goes inactive when that ends. The three counts together fit within 1.4 s.
    Run(1.4);
    EXPECT_FALSE(UIManager::PauseUI()->object().activeSelf());

    int declined = 0;
    // The counter shows that one decline raises unPause exactly once, which the screen closing
    // would not prove by itself.
    UIManager::ContinueUI()->unPause.AddListener(std::function<void()>([&declined] { ++declined; }));
    UIManager::ContinueUI()->Show();
    UIManager::ShowQuitDialog("", "EXIT ?", "YES", "NO");
    services.dialogs->PressNegative();
    Step();
    EXPECT_FALSE(UIManager::ContinueUI()->object().activeSelf());
    EXPECT_EQ(declined, 1);

    UIManager::ShowQuitDialog("", "EXIT ?", "YES", "NO");
    services.dialogs->PressPositive();
    Step();
    // The total is 1 after three declines and one acceptance, so none of the declines quit.
    EXPECT_EQ(services.application->quits, 1);
}

TEST_F(UIManagerTest, TheRateUsDialogSwapsItsLabelsAndStopsOnceTheStoreWasOpened) {
    LogCapture log;
    UIManager::ShowRateUsDialog("", "Rate?", "LATER", "NOW");
    // The third argument labels the negative button here, while in ShowQuitDialog it labels the
    // positive one. Swapping the last two arguments would therefore swap what the buttons do.
    EXPECT_EQ(LastDialog().positive.label, "NOW");
    EXPECT_EQ(LastDialog().negative->label, "LATER");
    services.dialogs->PressNegative();
    Step();
    EXPECT_TRUE(services.application->openedUrls.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "No"));

    // Declining stores nothing that blocks the dialog, so the second call shows it again; opening
    // the store is what stops it.
    UIManager::ShowRateUsDialog("", "Rate?", "LATER", "NOW");
    services.dialogs->PressPositive();
    Step();
    EXPECT_EQ(services.application->openedUrls,
              std::vector<std::string>{"market://details?id=com.tornquill.velmora"});
    UIManager::ShowRateUsDialog("", "Rate?", "LATER", "NOW");
    // Three calls, two dialogs: the third call came after the store was opened and added none.
    EXPECT_EQ(services.dialogs->shown.size(), 2u);

    // The choice is stored at once and outlives the launch.
    game->Reboot();
    // Preferences are opened again on the same data folder, so the value read next comes from what
    // was stored there.
    Preferences::Shared().Open(game->dataFolder());
    EXPECT_EQ(Preferences::Shared().GetInt("rated"), 1);
    UIManager::ShowRateUsDialog("", "Rate?", "LATER", "NOW");
    // The fake's record held two dialogs before the reboot and starts empty after it, so an empty
    // list means this call showed nothing.
    EXPECT_TRUE(services.dialogs->shown.empty());
}

TEST_F(UIManagerTest, TheInfoDialogAlwaysReadsOk) {
    // The last argument, "Fine", is ignored: the button reads "OK" and there is no negative
    // button.
    UIManager::ShowInfoDialog("No video", "Try later", "Fine");
    EXPECT_EQ(LastDialog().positive.label, "OK");
    EXPECT_FALSE(LastDialog().negative.has_value());
}

TEST_F(UIManagerTest, TheFightHudShowsFromAFightsStartToItsEndOrTheNextOperation) {
    SceneObject& hud = *UIManager::Instance()->fightUI;
    // Switched off first, so that the HUD being active afterwards can only come from the start
    // event.
    hud.SetActive(false);
    Fight fight;
    FightController::Instance()->onFightStarted.Invoke(fight);
    EXPECT_TRUE(hud.activeSelf());
    FightController::Instance()->onFightEnded.Invoke();
    EXPECT_FALSE(hud.activeSelf());
    // A second start brings the HUD back without an end event, which leaves onOperationStarted
    // alone to hide it.
    FightController::Instance()->onFightStarted.Invoke(fight);
    MissionController::Instance()->onOperationStarted.Invoke();
    EXPECT_FALSE(hud.activeSelf());
}

TEST_F(UIManagerTest, TheMessageShowsForItsRealTime) {
    UIManager& screens = *UIManager::Instance();
    screens.StartRoutine(screens.MessageRoutine("HELLO", 0.5f));
    // No frame has run yet: the routine sets the text as soon as it is started. After 0.6 s, past
    // the 0.5 s asked for, the text is blank again.
    EXPECT_EQ(screens.centerMessage->text(), "HELLO");
    Run(0.6);
    EXPECT_EQ(screens.centerMessage->text(), "");
}

// Uses the bare screen fixture because the test needs two registries of its own and none of the
// controllers.
class RegistryLookup : public ScreenTest {};

TEST_F(RegistryLookup, TheLastRegistryToWakeWinsAndFindsItsTapRegionBelowIt) {
    Ref<UIManager> first, second;
    Ref<TapToActionRegion> region;
    Boot([&](Scene& scene, RectTransform& canvas) {
        first = scene.CreateObject("First", &canvas).Add<UIManager>();
        auto& secondObject = scene.CreateObject("Second", &canvas);
        second = secondObject.Add<UIManager>();
        // The region is created after its registry and assigned to no field, so TapToAction has to
        // find it among the second registry's children. The first registry has no such child.
        auto& tap = FullScreen(scene, "Tap", secondObject.transform());
        tap.object().Add<CanvasGroup>();
        region = tap.object().Add<TapToActionRegion>();
    });
    EXPECT_EQ(UIManager::Instance(), second.get());
    EXPECT_EQ(UIManager::TapToAction(), region.get());
    // A screen that the scene does not contain is reported as null.
    EXPECT_EQ(UIManager::Powerup(), nullptr);
}

}  // namespace
}  // namespace velmora::testing
