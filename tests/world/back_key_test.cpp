// The back key over the real scene with the desktop's cards and views: it closes or answers what is on top,
// one thing a press, and never what lies underneath.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "core/flight/player.h"
#include "core/game_manager.h"
#include "core/run/mission_controller.h"
#include "core/save/save_manager.h"
#include "core/tutorial/tutorial_manager.h"
#include "desktop/services/card_dialogs.h"
#include "desktop/services/clipboard_share.h"
#include "desktop/services/local_leaderboard.h"
#include "desktop/services/placeholder_video.h"
#include "engine/base/file.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene_object.h"
#include "meta/screens/continue_ui.h"
#include "meta/screens/game_over_screen.h"
#include "meta/screens/life_bar.h"
#include "meta/screens/share_panel.h"
#include "meta/screens/start_menu.h"
#include "meta/screens/tutorial_ui.h"
#include "meta/screens/ui_manager.h"
#include "meta/services/ad_manager.h"
#include "support/play/game_fixture.h"

using ::testing::IsEmpty;

namespace velmora::testing {
namespace {

// A null screen counts as not active, so an expectation of false also holds when there is no
// screen.
bool Active(const engine::Component* screen) {
    return screen && screen->object().activeSelf();
}

/// The game with the desktop's dialogs, video stand-in, share notice and leaderboard views.
class BackKeyTest : public ::testing::Test {
protected:
    // The two factories capture `this` and note a raw pointer to each service they make before
    // handing over ownership. The pointers only borrow: the services belong to whoever receives
    // them, and a factory that runs again replaces its pointers with the new objects.
    explicit BackKeyTest(engine::GraphicsDevice* device = nullptr)
        : game(GameFixture::Options{
              .device = device,
              .dialogs =
                  [this] {
                      auto made = std::make_unique<desktop::CardDialogs>();
                      dialogs = made.get();
                      return made;
                  },
              .forms =
                  [this](engine::ServiceSet& set) {
                      auto madeVideo = std::make_unique<desktop::PlaceholderVideo>();
                      // Stands in for the clipboard: it ignores the text and reports success.
                      auto madeShare =
                          std::make_unique<desktop::ClipboardShare>([](const std::string&) { return true; });
                      // Taken before the moves below, which leave both unique_ptrs null.
                      video = madeVideo.get();
                      share = madeShare.get();
                      set.rewardedVideo = std::move(madeVideo);
                      set.share = std::move(madeShare);
                      set.leaderboard = std::make_unique<desktop::LocalLeaderboard>(
                          engine::JoinPath(engine::Loop::dataFolder(), "leaderboard.json"));
                  },
          }) {}

    // The flag is saved before the reboot so that the next launch can find it; the run after it
    // gives the start menu time to appear.
    void BootPastTheTutorial() {
        SaveManager::LoadedSave().initialTutorialSeen = true;
        SaveManager::SaveCurrentLoadedSave();
        game.Reboot();
        game.Run(1.5);
    }
    // A failed ASSERT here leaves only this helper; the calling test carries on.
    void StartARun() {
        ASSERT_TRUE(game.Click("PlayButton")) << "the start menu's Play button";
        game.Run(0.5);
        game.Click(kCentre);
        game.Run(0.5);
    }
    /// Presses the back key and lets what it started settle.
    void Back(double settle = 0.5) {
        // A short `settle` lets a test press again while the last press is still taking effect.
        game.Back();
        game.Run(settle);
    }
    bool Shows(std::string_view card) const { return game.Find(card) != nullptr; }
    int quits() const { return game.services.application->quits; }

    // These three must stay declared above `game`. Members are initialised in order, so a null
    // initialiser placed after `game` would wipe a pointer that a factory had set while the game
    // was being built.
    desktop::CardDialogs* dialogs = nullptr;
    desktop::PlaceholderVideo* video = nullptr;
    desktop::ClipboardShare* share = nullptr;
    GameFixture game;
};

// Same set-up with an offscreen graphics device in place of the null one.
class DrawnBackKeyTest : public BackKeyTest {
protected:
    DrawnBackKeyTest() : BackKeyTest(GameFixture::OffscreenDevice()) {}
};

TEST_F(BackKeyTest, OnTheStartMenuEachPressOpensOrAnswersTheOneQuitCard) {
    BootPastTheTutorial();
    // Presses 1, 3 and 5 open the card and 2, 4 and 6 answer it, so the loop ends with no card
    // open.
    for (int press = 0; press < 6; ++press) {
        Back();
        const bool asks = press % 2 == 0;
        // Fatal on purpose: the message below is read through this pointer, which must not be
        // null.
        ASSERT_EQ(dialogs->open() != nullptr, asks) << "after press " << press + 1;
        if (asks) {
            EXPECT_EQ(dialogs->open()->message, "EXIT ?");
        }
    }
    EXPECT_EQ(quits(), 0) << "the back key answers the quit card as its NO";
    EXPECT_TRUE(UIManager::StartMenu()->IsVisible());
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST_F(BackKeyTest, TheViewsTheVideoStandInAndTheRateUsCardCloseWithNothingOpenedUnderneath) {
    BootPastTheTutorial();
    struct Case {
        const char* what;
        std::function<void()> open;
        std::function<bool()> shown;
    };
    // An ASSERT inside one of these lambdas ends only that lambda; the check of `shown` in the
    // loop is what stops the test.
    const Case cases[] = {
        {"the leaderboard", [&] { ASSERT_TRUE(game.Click("StartMenu/Leaderboard")); },
         [&] { return Shows("LEADERBOARD"); }},
        {"the achievements", [&] { ASSERT_TRUE(game.Click("StartMenu/Achievements")); },
         [&] { return Shows("ACHIEVEMENTS"); }},
        {"the video stand-in", [] { AdManager::Instance()->PlayVideoWithBackup("continue_by_video", true); },
         [&] { return video->showing(); }},
        {"the rate-us card", [] { UIManager::AskForRating(); }, [&] { return dialogs->open() != nullptr; }},
    };
    // The cases share one game without a reboot, so each has to leave the start menu clear for the
    // next.
    for (const Case& c : cases) {
        c.open();
        game.Run(0.5);
        ASSERT_TRUE(c.shown()) << c.what;
        Back();
        EXPECT_FALSE(c.shown()) << c.what;
        // The rate-us card and the quit card are both reported by `open()`, so null here means
        // that the first has closed and the second has not come up.
        EXPECT_EQ(dialogs->open(), nullptr) << "no quit card under " << c.what;
        EXPECT_TRUE(UIManager::StartMenu()->IsVisible()) << c.what;
    }
    EXPECT_EQ(quits(), 0);
}

TEST_F(DrawnBackKeyTest, TheShareNoticeClosesBeforeTheSharePanelBehindIt) {
    BootPastTheTutorial();
    ASSERT_TRUE(game.Click("StartMenu/Share"));
    game.Run(1);
    // The first click opens the panel, this one the notice on top of it. Two presses must then
    // take them away in the reverse order.
    ASSERT_TRUE(game.Click("ShareBtn"));
    game.Run(0.5);
    ASSERT_TRUE(share->cardOpen());
    Back();
    EXPECT_FALSE(share->cardOpen());
    EXPECT_TRUE(Active(UIManager::SharePanelUI())) << "the panel behind the notice stays";
    Back();
    EXPECT_FALSE(Active(UIManager::SharePanelUI()));
    EXPECT_EQ(dialogs->open(), nullptr);
}

TEST_F(BackKeyTest, OnTheTutorialsFirstScreenTheBackKeyStartsNothing) {
    // No BootPastTheTutorial here, so the game is still at the tutorial.
    game.Run(1.5);
    Back(1.5);
    EXPECT_TRUE(TutorialManager::InProgress());
    EXPECT_FALSE(GameManager::Player()->canMove) << "the craft still waits for the first touch";
    EXPECT_EQ(dialogs->open(), nullptr);
    // The counterpart to the check above: a touch does set the craft moving, so it was ready to
    // start and the back key simply did not do it.
    game.Click(kCentre);
    game.Run(1.5);
    EXPECT_TRUE(GameManager::Player()->canMove);
}

TEST_F(BackKeyTest, AContinuePaidForWithAVideoIsKeptThroughTheBackKey) {
    BootPastTheTutorial();
    StartARun();
    ContinueUI& offer = *UIManager::ContinueUI();
    // Opens the offer directly, with no crash needed to bring it up.
    offer.Show();
    game.Run(0.5);
    ASSERT_TRUE(game.Click("Content/Watch"));
    game.Run(desktop::PlaceholderVideo::kLength + 0.5);
    ASSERT_TRUE(video->showing());
    // Settles for only 0.1 s so that the next two presses still fall within the countdown.
    Back(0.1);  // the stand-in, watched to its end, closes and pays
    ASSERT_FALSE(video->showing());
    ASSERT_TRUE(offer.paid()) << "the countdown to the craft's return runs";
    Back(0.1);  // during the countdown
    Back(0.1);
    // Lets the countdown finish. The checks below then tell a kept continue from a lost one: the
    // offer is gone, the run is on, the craft is active and no game-over screen shows.
    game.Run(2);
    EXPECT_FALSE(Active(&offer));
    EXPECT_TRUE(MissionController::Instance()->enabled()) << "the run goes on";
    EXPECT_FALSE(UIManager::GameOverScreen()->IsVisible());
    EXPECT_TRUE(GameManager::Player()->object().activeSelf());
    EXPECT_EQ(UIManager::Instance()->LifeBar()->lives(), LifeBar::kStartLives);
    EXPECT_THAT(game.Errors(), IsEmpty());
}

}  // namespace
}  // namespace velmora::testing
