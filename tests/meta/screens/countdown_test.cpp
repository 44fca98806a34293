/*
 * Exercises the pause screen, the continue offer and the settings together with the countdown that
 * the first two share. The fixture builds all three under one UIManager and counts how often each
 * countdown panel fires unPause. Tests show a screen, click or press the back key, and step
 * through time to see which digit is up and how the screen ends. The two panels end differently: a
 * finished pause fires unPause, while a continue paid by a video closes without it.
 */
#include <string>

#include "core/game_manager.h"
#include "core/save/save_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/screens/continue_ui.h"
#include "meta/screens/life_bar.h"
#include "meta/screens/pause_ui.h"
#include "meta/screens/rhomb_button.h"
#include "meta/screens/settings_ui.h"
#include "meta/screens/ui_manager.h"
#include "meta/services/ad_manager.h"
#include "screen_fixture.h"
#include "widgets/toggle.h"

using namespace engine;

namespace velmora::testing {
namespace {

// Pause and offer place their buttons at the same two points. Clicks still reach the right screen
// because both start hidden and a test shows only one of them.
constexpr Vector2 kFirstButton{150, 300};
constexpr Vector2 kSecondButton{420, 300};

/// The pause screen, the continue offer and the settings over a game manager, which answers the back key.
class CountdownTest : public ScreenTest {
protected:
    void SetUp() override {
        Boot([](Scene& scene, RectTransform& canvas) {
            scene.CreateObject("Game").Add<GameManager>();
            scene.CreateObject("Ads").Add<AdManager>();
            auto& screens = canvas.object().Add<UIManager>();
            screens.lifeBar = &scene.CreateObject("Lives", &canvas).Add<LifeBar>();

            auto& pauseRect = FullScreen(scene, "Pause", canvas);
            auto& pause = pauseRect.object().Add<PauseUI>();
            pause.countDownText = &Panel(scene, "Count", pauseRect, {288, 600}).object().Add<Text>();
            pause.continueBtn = Panel(scene, "Continue", pauseRect, kFirstButton).object().Add<RhombButton>();
            pause.retryBtn = Panel(scene, "Retry", pauseRect, kSecondButton).object().Add<RhombButton>();
            // No reference is assigned for the toggles, yet a test reads musicToggle, so the
            // screen finds them itself. Keep their object names and their place in the hierarchy.
            Panel(scene, "music_btn", pauseRect, {150, 800}).object().Add<Morvane::MVNToggle>();
            Panel(scene, "sound_btn", pauseRect, {420, 800}).object().Add<Morvane::MVNToggle>();
            screens._pauseUI = pause;

            auto& offerRect = FullScreen(scene, "Continue", canvas);
            auto& offer = offerRect.object().Add<ContinueUI>();
            offer.countDownText = &Panel(scene, "Count", offerRect, {288, 600}).object().Add<Text>();
            auto& content = FullScreen(scene, "Content", offerRect);
            // The buttons lie under this rect and the countdown text beside it. Hiding it removes
            // both buttons while the digits can still show.
            offer.parent = &content;
            offer.continueBtn = Panel(scene, "Watch", content, kFirstButton).object().Add<RhombButton>();
            offer.closeBtn = Panel(scene, "Close", content, kSecondButton).object().Add<RhombButton>();
            screens._continueUI = offer;

            auto& settingsRect = FullScreen(scene, "Settings", canvas);
            auto& panel = FullScreen(scene, "panel", settingsRect);
            Panel(scene, "music_btn", panel, {100, 800}).object().Add<Morvane::MVNToggle>();
            Panel(scene, "sound_btn", panel, {288, 800}).object().Add<Morvane::MVNToggle>();
            Panel(scene, "haptic_btn", panel, {476, 800}).object().Add<Morvane::MVNToggle>();
            Panel(scene, "close_btn", settingsRect, {288, 200}).object().Add<RhombButton>();
            // Added once the toggles and the close button exist, so they are there for the screen
            // to find.
            screens._settingsUI = settingsRect.object().Add<SettingsUI>();
        });
        pause = UIManager::PauseUI();
        offer = UIManager::ContinueUI();
        // These listeners come on top of those the game adds itself, so the counters record the
        // event without replacing its effect.
        pause->unPause.AddListener(std::function<void()>([this] { ++pauseEnds; }));
        offer->unPause.AddListener(std::function<void()>([this] { ++offerEnds; }));
    }
    // Press and release each get a step of their own, so that every call is seen as a new press
    // and leaves no key held for the next one.
    void BackKey() {
        Input::FeedKey(KeyCode::Escape, true);
        Step();
        Input::FeedKey(KeyCode::Escape, false);
        Step();
    }
    std::string Count(const CountdownPanel& panel) const { return panel.countDownText->text(); }

    Ref<PauseUI> pause;
    Ref<ContinueUI> offer;
    int pauseEnds = 0;
    int offerEnds = 0;
};

TEST_F(CountdownTest, ScreensStartHidden) {
    EXPECT_FALSE(pause->object().activeSelf());
    EXPECT_FALSE(offer->object().activeSelf());
    EXPECT_FALSE(UIManager::SettingsUI()->object().activeSelf());
    EXPECT_EQ(pause->count, 3);
}

TEST_F(CountdownTest, ThePauseResumesAfterARealTimeCountdownThatTheBackKeyRestarts) {
    // With game time stopped, the digits below can only advance if the countdown runs on real
    // time.
    Time::timeScale(0);  // as the game manager pauses
    pause->Show();
    EXPECT_TRUE(pause->object().activeSelf());
    EXPECT_FALSE(pause->countDownText->object().activeSelf());
    Click(kFirstButton);
    EXPECT_TRUE(pause->countDownText->object().activeSelf());
    EXPECT_FALSE(pause->continueBtn->object().activeSelf());
    EXPECT_FALSE(pause->musicToggle->object().activeSelf());
    // The text is empty until the first beat. The checks fit a beat of about 0.3 s: "3" is up at
    // 0.35 s, "2" at 0.65 s, then "1", and the panel closes one beat later.
    EXPECT_EQ(Count(*pause), "");
    Run(0.35);
    EXPECT_EQ(Count(*pause), "3");
    Run(0.3);
    EXPECT_EQ(Count(*pause), "2");

    // The back key while the panel is up starts the countdown again from the beginning.
    BackKey();
    Run(0.2);
    // The restart leaves the old digit standing until its own first beat, so "2" is still there
    // after 0.2 s and "3" replaces it by 0.45 s. After another 0.6 s, about 1.05 s in, "1" is up.
    EXPECT_EQ(Count(*pause), "2");
    Run(0.25);
    EXPECT_EQ(Count(*pause), "3");
    Run(0.6);
    EXPECT_EQ(Count(*pause), "1");
    EXPECT_EQ(pauseEnds, 0);
    Run(0.4);
    EXPECT_FALSE(pause->object().activeSelf());
    EXPECT_EQ(pauseEnds, 1);
    EXPECT_EQ(Time::timeScale(), 1);  // the game manager's un-pause listens too
}

TEST_F(CountdownTest, AWatchedVideoContinuesWithThreeLivesAfterTheCountdown) {
    services.rewardedVideo->ReportAvailability(true);
    // Starting from 0 makes sure that the 3 lives checked later come from the continue.
    UIManager::Instance()->LifeBar()->lives(0);
    offer->Show();
    Click(kFirstButton);
    // An assertion that stops the test, because the Watch calls below make sense only if a video
    // was really requested.
    ASSERT_EQ(services.rewardedVideo->shown, std::vector<std::string>{"continue_by_video"});

    // Closed before it paid: the offer stays with both buttons.
    services.rewardedVideo->Watch(false);
    // Lets the frames pass in which the screen handles the video's result.
    Step(2);
    EXPECT_TRUE(offer->object().activeSelf());
    EXPECT_TRUE(offer->continueBtn->object().activeSelf());
    EXPECT_TRUE(offer->closeBtn->object().activeSelf());

    // The first video ended without a reward and left the button active, so the offer can be tried
    // again.
    Click(kFirstButton);
    services.rewardedVideo->Watch(true);
    Step(2);
    EXPECT_EQ(UIManager::Instance()->LifeBar()->lives(), 3);
    // The reward hides only the content. The offer object itself must stay active to run its
    // countdown, which 1.3 s is enough to complete.
    EXPECT_FALSE(offer->parent->object().activeSelf());
    EXPECT_TRUE(offer->object().activeSelf());
    Run(1.3);
    EXPECT_FALSE(offer->object().activeSelf());
    EXPECT_EQ(offerEnds, 0);  // a continue resumes the run without an un-pause
}

TEST_F(CountdownTest, TheBackKeyDeclinesTheOffer) {
    offer->Show();
    BackKey();
    EXPECT_FALSE(offer->object().activeSelf());
    // Declining fires unPause, unlike the paid continue above, and closes the offer with no
    // countdown.
    EXPECT_EQ(offerEnds, 1);
}

TEST_F(CountdownTest, SettingsShowTheSavedSwitchesWriteChangesAndCloseByButtonOrBackKey) {
    // Changed before Show, which sets the toggles from the save. Music keeps its default of on, so
    // the two toggles must differ, and a screen that ignored the save would be noticed.
    SaveManager::LoadedSave().soundOn = false;
    SettingsUI& settings = *UIManager::SettingsUI();
    settings.Show();
    EXPECT_TRUE(settings.musicToggle->isOn());
    EXPECT_FALSE(settings.soundToggle->isOn());
    // Setting the toggles during Show must not flip the saved value.
    EXPECT_TRUE(SaveManager::LoadedSave().musicOn);

    // The two toggles cover both directions, music from on to off and sound from off to on, and
    // the save follows at once without closing the screen.
    settings.musicToggle->Toggle();
    EXPECT_FALSE(SaveManager::LoadedSave().musicOn);
    settings.soundToggle->Toggle();
    EXPECT_TRUE(SaveManager::LoadedSave().soundOn);

    Click({288, 200});
    EXPECT_FALSE(settings.object().activeSelf());
    // Shown a second time, so this also covers reopening after a close.
    settings.Show();
    BackKey();
    EXPECT_FALSE(settings.object().activeSelf());
}

}  // namespace
}  // namespace velmora::testing
