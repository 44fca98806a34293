// The screens of the real scene walked with the pointer, as a player walks them: buying and earning
// characters, the settings, the game-over rewards, the continue offer, the share panel, the information
// dialogs of the videos and the daily reward across days. Every coin that is owed arrives, also when its
// burst is cut short by closing a popup or by quitting.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/effects/audio_manager.h"
#include "core/field/camera_controller.h"
#include "core/game_manager.h"
#include "core/run/mission_controller.h"
#include "core/run/operation.h"
#include "core/save/save_manager.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "meta/characters/character_manager.h"
#include "meta/characters/voxel_selector.h"
#include "meta/coins/coin_burst.h"
#include "meta/coins/coin_manager.h"
#include "meta/screens/character_menu.h"
#include "meta/screens/continue_ui.h"
#include "meta/screens/daily_reward.h"
#include "meta/screens/game_over_screen.h"
#include "meta/screens/life_bar.h"
#include "meta/screens/rhomb_button.h"
#include "meta/screens/screenshot_taker.h"
#include "meta/screens/settings_ui.h"
#include "meta/screens/share_panel.h"
#include "meta/screens/start_menu.h"
#include "meta/screens/ui_manager.h"
#include "meta/services/ad_manager.h"
#include "support/play/autopilot.h"
#include "support/play/game_fixture.h"
#include "support/time_zone.h"

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

namespace velmora::testing {
namespace {

// Characters of the shipped list: two for coins, the second dearer, and one for two videos.
constexpr std::string_view kFor80Coins = "com.tornquill.velmora.flight2";
constexpr std::string_view kFor150Coins = "com.tornquill.velmora.flight4";
constexpr std::string_view kForTwoVideos = "com.tornquill.velmora.flight3";

bool Active(const engine::SceneObject* object) {
    return object != nullptr && object->activeSelf();
}
bool Active(const engine::Component* screen) {
    return screen != nullptr && Active(&screen->object());
}

const Character& CharacterOf(std::string_view product) {
    for (const Character& character : GameManager::Characters()->characters)
        if (character.productID == product) return character;
    ADD_FAILURE() << "no character " << product;
    return GameManager::Characters()->characters.front();
}

/// A run ended, won or failed, and what the game-over screen then paid, with its video watched to the end,
/// closed early, or not asked for.
struct GameOverCase {
    const char* what;
    bool won;
    std::optional<bool> video;
    int paid;
};

/// Undrawn, for speed: drawing a frame costs far more than running one.
class ScreensWalk : public ::testing::Test {
protected:
    explicit ScreensWalk(engine::GraphicsDevice* device = nullptr) : game(1, device) {}

    /// Boots again on a save past the tutorial, changed by `edit`, and waits for the start menu; the video
    /// service then says it has a video, as a real one does soon after starting.
    void Boot(const std::function<void(GameSave&)>& edit = {}) {
        GameSave& save = SaveManager::LoadedSave();
        save.initialTutorialSeen = true;
        if (edit) edit(save);
        SaveManager::SaveCurrentLoadedSave();
        game.Reboot();
        game.Run(1.5);
        game.services.rewardedVideo->ReportAvailability(true);
        game.Step();
    }

    /// Presses Next until the carousel centres `product`.
    void Centre(std::string_view product) {
        const int index = CharacterOf(product).index;
        CharacterMenu& menu = *UIManager::StartMenu()->characterMenu;
        for (int press = 0; press < 30 && menu.selected != index; ++press) {
            ASSERT_TRUE(game.Click("Next"));
            for (int frame = 0; frame < 30 && menu.selected != index; ++frame) game.Step();
        }
        ASSERT_EQ(menu.selected, index) << product << " is never centred";
    }

    /// From the start menu: Play, then the tap that starts the run. No field coins come, so the balance
    /// moves only by what the screens pay.
    void StartARun() {
        GameManager::Coins()->maxCoins = 0;
        ASSERT_TRUE(game.Click("PlayButton"));
        game.Run(0.5);
        game.Click(kCentre);
        game.Run(0.5);
        ASSERT_TRUE(MissionController::Instance()->enabled());
    }
    /// A run ended as the game ends one, and the game-over screen open with its automatic reward paid.
    void EndARun(bool won) {
        StartARun();
        if (won)
            MissionController::Instance()->CompleteBossOperation();
        else
            MissionController::Instance()->FailMission();
        game.Run(4);
        ASSERT_TRUE(UIManager::GameOverScreen()->IsVisible());
    }
    /// The game-over screen's Continue, back to the start menu.
    void BackToTheMenu() {
        ASSERT_TRUE(game.Click("GameOver/Continue"));
        game.Run(2);
        ASSERT_TRUE(UIManager::StartMenu()->IsVisible());
    }

    /// Boots with 100 coins, ends a run as `c` says, and checks what the screen paid; back at the menu.
    void EndAndCollect(const GameOverCase& c);

    /// The last video asked for, watched to the end or closed early.
    void WatchTheVideo(std::string_view placement, bool toTheEnd) {
        ASSERT_FALSE(game.services.rewardedVideo->shown.empty());
        EXPECT_EQ(game.services.rewardedVideo->shown.back(), placement);
        game.services.rewardedVideo->Watch(toTheEnd);
        game.Run(3);
    }

    GameFixture game;
};

/// Drawn, for what takes a picture: the end of a failed run and the share panel.
class DrawnScreensWalk : public ScreensWalk {
protected:
    DrawnScreensWalk() : ScreensWalk(GameFixture::OffscreenDevice()) {}
};

TEST_F(ScreensWalk, CoinsBuyACharacterAndASecondBuyWaitsUntilTheFirstIsPaid) {
    Boot([](GameSave& save) { save.coins = 200; });  // enough for either, not for both
    Centre(kFor80Coins);
    ASSERT_TRUE(game.Click("CharacterMenu/Buy"));
    EXPECT_TRUE(CharacterOf(kFor80Coins).unlocked);
    EXPECT_TRUE(Active(UIManager::StartMenu()->characterMenu->playBTN.get())) << "it can be played at once";

    Centre(kFor150Coins);
    ASSERT_TRUE(CoinBurst::TakingAway()) << "the second press comes while the first price is taken";
    ASSERT_TRUE(game.Click("CharacterMenu/Buy"));
    EXPECT_FALSE(CharacterOf(kFor150Coins).unlocked);
    game.Run(3);
    EXPECT_EQ(CoinManager::Amount(), 120);

    ASSERT_TRUE(game.Click("CharacterMenu/Buy"));
    game.Run(3);
    EXPECT_FALSE(CharacterOf(kFor150Coins).unlocked) << "120 coins do not buy it";
    EXPECT_EQ(CoinManager::Amount(), 120);
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST_F(ScreensWalk, TheSettingsSwitchesTurnMusicSoundAndVibrationOffAndOnAndAreKept) {
    struct Switch {
        const char* name;
        bool (*on)();
    };
    const Switch switches[] = {{"Settings/music_btn", &AudioManager::IsMusicOn},
                               {"Settings/sound_btn", &AudioManager::IsEffectsOn},
                               {"Settings/haptic_btn", &AudioManager::IsHapticOn}};
    Boot();
    for (bool on : {false, true}) {
        ASSERT_TRUE(game.Click("StartMenu/Settings"));
        game.Run(0.5);
        for (const Switch& s : switches) {
            ASSERT_NE(s.on(), on) << s.name;
            ASSERT_TRUE(game.Click(s.name)) << s.name;
            EXPECT_EQ(s.on(), on) << s.name;
        }
        ASSERT_TRUE(game.Click("Settings/close_btn"));
        game.Run(0.5);
        EXPECT_FALSE(Active(UIManager::SettingsUI()));
        game.Reboot();
        game.Run(1.5);
        for (const Switch& s : switches) EXPECT_EQ(s.on(), on) << s.name << " after a relaunch";
    }
    EXPECT_THAT(game.Errors(), IsEmpty());
}

void ScreensWalk::EndAndCollect(const GameOverCase& c) {
    Boot([](GameSave& save) { save.coins = 100; });
    EndARun(c.won);
    if (c.video) {
        ASSERT_TRUE(game.Click("GameOver/Reward")) << c.what;
        WatchTheVideo(AdManager::kRewardCoins, *c.video);
    }
    EXPECT_EQ(CoinManager::Amount(), 100 + c.paid) << c.what;
    BackToTheMenu();
}

TEST_F(ScreensWalk, TheGameOverScreenPaysTwentyForAWinAndFortyMoreForAWatchedVideo) {
    for (const GameOverCase& c : {GameOverCase{"a win pays 20 by itself", true, std::nullopt, 20},
                                  GameOverCase{"a watched video pays 40 more", true, true, 60},
                                  GameOverCase{"a skipped video pays nothing", true, false, 20}})
        EndAndCollect(c);
    EXPECT_THAT(game.Errors(), IsEmpty());
}

// Drawn, for the picture a failed run takes; one case, as drawing is slow.
TEST_F(DrawnScreensWalk, TheGameOverScreenPaysTwentyForAVideoAfterAFailedRun) {
    EndAndCollect({"a watched video after a failure pays 20", false, true, 20});
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST_F(ScreensWalk, AWatchedVideoContinuesTheRunAndASkippedOneLeavesTheOffer) {
    for (bool watched : {true, false}) {
        Boot();
        StartARun();
        LifeBar& lives = *UIManager::Instance()->LifeBar();
        lives.lives(0);  // as the crash that takes the last life
        UIManager::ContinueUI()->Show();
        game.Run(1);
        ASSERT_TRUE(game.Click("Continue/Watch"));
        WatchTheVideo(AdManager::kContinueByVideo, watched);
        game.Run(3);  // the countdown
        EXPECT_EQ(Active(UIManager::ContinueUI()), !watched) << watched;
        EXPECT_EQ(lives.lives(), watched ? 3 : 0) << watched;
        EXPECT_TRUE(MissionController::Instance()->enabled()) << "the run is not over: " << watched;
        EXPECT_FALSE(UIManager::GameOverScreen()->IsVisible()) << watched;
        EXPECT_FALSE(GameManager::Instance()->IsPaused())
            << "the video did not leave the game paused: " << watched;
    }
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST_F(ScreensWalk, EachWatchedVideoCountsOneTowardsACharacter) {
    Boot();
    Centre(kForTwoVideos);
    CharacterManager& characters = *GameManager::Characters();
    CharacterMenu& menu = *UIManager::StartMenu()->characterMenu;
    const engine::Text& left = *menu.adsRemainingLabel;
    EXPECT_EQ(left.text(), "2 MORE VIDEOS TO UNLOCK");
    struct Step {
        bool toTheEnd;
        int counted;
        const char* label;
    };
    for (Step step : {Step{false, 0, "2 MORE VIDEOS TO UNLOCK"}, Step{true, 1, "1 MORE VIDEOS TO UNLOCK"}}) {
        ASSERT_TRUE(game.Click("CharacterMenu/Watch"));
        WatchTheVideo(kForTwoVideos, step.toTheEnd);
        EXPECT_EQ(characters.TotalAdsWatchedByCharacter(CharacterOf(kForTwoVideos)), step.counted);
        EXPECT_FALSE(CharacterOf(kForTwoVideos).unlocked);
        EXPECT_EQ(left.text(), step.label);
    }
    ASSERT_TRUE(game.Click("CharacterMenu/Watch"));
    WatchTheVideo(kForTwoVideos, true);
    EXPECT_TRUE(CharacterOf(kForTwoVideos).unlocked);
    EXPECT_TRUE(Active(menu.playBTN.get()));
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST_F(ScreensWalk, AVideoButtonSaysWhenThereIsNoConnectionOrNoVideo) {
    struct Case {
        const char* what;
        std::function<void(FakeServices&)> set;
        std::string message;
    };
    const Case cases[] = {
        {"offline",
         [](FakeServices& s) { s.reachability->value = engine::NetworkReachability::NotReachable; },
         "No Connection!"},
        {"no video", [](FakeServices& s) { s.rewardedVideo->ReportAvailability(false); },
         "No videos are available at this moment. Please try again later!"}};
    for (const Case& c : cases) {
        Boot();
        c.set(game.services);
        game.Step();
        Centre(kForTwoVideos);
        ASSERT_TRUE(game.Click("CharacterMenu/Watch")) << c.what;
        game.Step();
        const std::vector<engine::Dialog>& shown = game.services.dialogs->shown;
        ASSERT_EQ(shown.size(), 1u) << c.what;
        EXPECT_EQ(shown.back().title, "Network Error") << c.what;
        EXPECT_EQ(shown.back().message, c.message) << c.what;
        EXPECT_FALSE(shown.back().negative) << c.what << ": one button";
        EXPECT_THAT(game.services.rewardedVideo->shown, IsEmpty()) << c.what;
        game.services.dialogs->PressPositive();
        game.Step(2);
        EXPECT_TRUE(UIManager::StartMenu()->IsVisible()) << c.what;
    }
    EXPECT_THAT(game.Errors(), IsEmpty());
}

/// Whether a snapshot holds a drawn field: opaque throughout, and more than a flat fill.
::testing::AssertionResult HoldsAPicture(const engine::Texture2D& picture) {
    if (picture.pixels().empty()) return ::testing::AssertionFailure() << "no pixels";
    const engine::Color32 first = picture.pixels().front();
    int seeThrough = 0, unlikeTheFirst = 0;
    for (const engine::Color32& pixel : picture.pixels()) {
        seeThrough += pixel.a != 255;
        unlikeTheFirst += pixel.r != first.r || pixel.g != first.g || pixel.b != first.b;
    }
    if (seeThrough == 0 && unlikeTheFirst > static_cast<int>(picture.pixels().size()) / 10)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << seeThrough << " pixels see through and " << unlikeTheFirst
                                         << " differ from the first of " << picture.pixels().size();
}

TEST_F(DrawnScreensWalk, TheShareButtonsShareSnapshotsOfTheField) {
    Boot();
    // The snapshot camera draws once a shot, when the taker renders it at the frame's end, and not among
    // the frame's cameras as well, where its target would be made while the field is still being drawn.
    ScreenshotTaker& shooter = *GameManager::CamController()->screenShotTaker;
    std::vector<engine::Camera*> drawnWithTheFrame;
    shooter.TakeScreen(
        shooter.CreateSnapShot(), [](engine::Texture2D&) {},
        [&] { drawnWithTheFrame = engine::Camera::allCameras(); }, [] {});
    game.Step();
    EXPECT_THAT(drawnWithTheFrame, Not(Contains(shooter.cam.get())));
    EXPECT_FALSE(shooter.object().activeSelf()) << "the shot is taken";

    ASSERT_TRUE(game.Click("StartMenu/Share"));
    game.Run(1);
    ASSERT_TRUE(Active(UIManager::SharePanelUI()));
    const engine::Sprite* shown = UIManager::SharePanelUI()->image->sprite();
    ASSERT_TRUE(shown != nullptr && shown->texture != nullptr);
    EXPECT_TRUE(HoldsAPicture(*shown->texture)) << "the snapshot taken";

    // And it reaches the screen: the photo's square is more than the card under it.
    const std::optional<engine::Rect> photo = game.ScreenRect("SharePanel/Photo");
    ASSERT_TRUE(photo);
    std::unique_ptr<engine::Texture2D> screen = engine::ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_NE(screen, nullptr);
    const auto side = static_cast<int>(photo->width) - 2;
    engine::Texture2D drawn(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            drawn.SetPixel(
                x, y,
                screen->GetPixel(static_cast<int>(photo->x) + 1 + x, static_cast<int>(photo->y) + 1 + y));
    EXPECT_TRUE(HoldsAPicture(drawn)) << "the snapshot drawn in the frame";
    // Between shots the snapshot camera holds no drawing buffers: the next shot makes them anew.
    const ScreenshotTaker& taker = *GameManager::CamController()->screenShotTaker;
    EXPECT_EQ(taker.rt->gpu(), nullptr) << "the buffers after the share panel's shot";
    game.Back();
    game.Run(1);
    // Closed, the panel holds no photo, and the next share shows a new one.
    EXPECT_EQ(shown->texture->gpuHandle(), 0u);
    EXPECT_FALSE(HoldsAPicture(*shown->texture)) << "the photo once the panel is closed";
    ASSERT_TRUE(game.Click("StartMenu/Share"));
    game.Run(1);
    EXPECT_TRUE(HoldsAPicture(*UIManager::SharePanelUI()->image->sprite()->texture)) << "the second share";
    game.Back();
    game.Run(1);

    // The game-over screen shares the picture taken as the run failed.
    EndARun(false);
    EXPECT_TRUE(HoldsAPicture(*UIManager::GameOverScreen()->gameOverSnapshot)) << "the failed run's snapshot";
    EXPECT_EQ(taker.rt->gpu(), nullptr) << "the buffers after the failed run's shot";
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST_F(DrawnScreensWalk, TheSharePanelSharesItsPictureAndAFailedWriteSharesNothing) {
    for (bool writable : {true, false}) {
        Boot();
        const std::filesystem::path file = std::filesystem::path(game.dataFolder()) / SharePanel::kShareFile;
        std::filesystem::remove_all(file);
        if (!writable) std::filesystem::create_directory(file);  // the picture cannot replace a folder
        ASSERT_TRUE(game.Click("StartMenu/Share"));
        game.Run(1);
        ASSERT_TRUE(Active(UIManager::SharePanelUI()));
        ASSERT_TRUE(game.Click("SharePanel/ShareBtn"));
        game.Step();
        const std::vector<FakeShare::Shared>& shared = game.services.share->shared;
        if (writable) {
            ASSERT_EQ(shared.size(), 1u);
            EXPECT_EQ(shared[0].imagePath, file.string());
            EXPECT_EQ(shared[0].subject, "Velmora");
            EXPECT_GT(std::filesystem::file_size(file), 0u);
            EXPECT_THAT(game.Errors(), IsEmpty());
        } else {
            EXPECT_THAT(shared, IsEmpty());
            EXPECT_THAT(game.Errors(), Contains(HasSubstr("share.jpg")));
        }
    }
}

// The daily reward of the real game: the check runs as the game-over screen opens, from the fifth run of a
// launch on; the clock is the application service's.
class DailyRewardWalk : public ScreensWalk {
protected:
    using Clock = std::chrono::system_clock;

    static constexpr std::time_t kADay = 1'780'000'000;  // in 2026

    void SetUp() override { BootAt(kADay); }
    /// Boots on a save with 1000 coins, changed by `edit`, with the clock at `now`; the daily check runs at
    /// the next game-over screen.
    void BootAt(std::time_t now, const std::function<void(GameSave&)>& edit = {}) {
        Boot([&](GameSave& save) {
            save.coins = 1000;
            if (edit) edit(save);
        });
        MissionController::Instance()->missionAttempts = GameOverScreen::kDailyCheckAfterRuns;
        game.services.application->clock = Clock::from_time_t(now);
    }

    /// After `hours`, a won run: the game-over screen opens and runs the check.
    void PlayLater(int hours) {
        game.services.application->clock += std::chrono::hours(hours);
        EndARun(true);
    }
    /// After `hours`, a won run, up to the popup halfway through its fade-in.
    void OpenLater(int hours) {
        game.services.application->clock += std::chrono::hours(hours);
        StartARun();
        MissionController::Instance()->CompleteBossOperation();
        for (int frame = 0; frame < 600 && !Active(&popup()); ++frame) game.Step();
        ASSERT_TRUE(Active(&popup()));
        game.Run(0.75);
        ASSERT_GT(popup().group->alpha(), 0);
        ASSERT_LT(popup().group->alpha(), 1);
    }
    DailyReward& popup() { return *UIManager::DailyRewardUI(); }
    std::string Countdown() {
        return popup().hours->text() + ":" + popup().mins->text() + ":" + popup().secs->text();
    }
    bool Offered() { return Active(&popup()) && Active(popup().claimButton.get()); }

    /// The popup's Claim, then its Close; the balance it paid.
    int ClaimAndClose() {
        const int before = CoinManager::Amount();
        EXPECT_TRUE(game.Click("DailyReward/Claim"));
        game.Run(3);
        if (Active(&popup())) {  // a gift closes the popup by itself
            EXPECT_TRUE(game.Click("DailyReward/Close"));
            game.Run(1.5);
        }
        EXPECT_FALSE(Active(&popup()));
        return CoinManager::Amount() - before;
    }
};

TEST_F(DailyRewardWalk, AWeekOfDaysPaysItsCoinsAndGivesTheGiftsOfDayThreeAndSeven) {
    PlayLater(0);
    for (int day = 1; day <= 7; ++day) {
        ASSERT_TRUE(Offered()) << "day " << day;
        EXPECT_EQ(popup().dayz, day);
        const std::string_view gift = day == 3   ? DailyReward::kDay3Gift
                                      : day == 7 ? DailyReward::kDay7Gift
                                                 : std::string_view();
        const bool gifted = !gift.empty();
        EXPECT_FALSE(gifted && CharacterOf(gift).unlocked) << "day " << day;
        EXPECT_EQ(ClaimAndClose(), gifted ? 0 : DailyReward::GetRewardAmount(day)) << "day " << day;
        EXPECT_TRUE(!gifted || CharacterOf(gift).unlocked) << "day " << day << "'s gift";
        BackToTheMenu();
        if (day == 7) break;
        PlayLater(2);
        EXPECT_FALSE(Offered()) << "two hours after day " << day;
        BackToTheMenu();
        PlayLater(23);
    }
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST_F(DailyRewardWalk, ADayMissedRestartsTheStreak) {
    PlayLater(0);
    ClaimAndClose();
    BackToTheMenu();
    PlayLater(25);
    ASSERT_TRUE(Offered());
    EXPECT_EQ(popup().dayz, 2);
    ClaimAndClose();
    BackToTheMenu();
    PlayLater(40);
    EXPECT_FALSE(Offered()) << "more than 36 hours later nothing is due";
    if (Active(&popup())) {
        ASSERT_TRUE(game.Click("DailyReward/Close"));
        game.Run(1.5);
    }
    BackToTheMenu();
    PlayLater(25);
    ASSERT_TRUE(Offered());
    EXPECT_EQ(popup().dayz, 2) << "the streak began again";
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST_F(DailyRewardWalk, ClosingThePopupRightAfterClaimStillPaysTheWholeReward) {
    PlayLater(0);
    ASSERT_TRUE(Offered());
    const int before = CoinManager::Amount();
    ASSERT_TRUE(game.Click("DailyReward/Claim"));
    ASSERT_TRUE(game.Click("DailyReward/Close"));
    ASSERT_TRUE(CoinBurst::Owing()) << "the popup closes while its coins still fly";
    game.Run(2);
    EXPECT_FALSE(Active(&popup()));
    EXPECT_EQ(CoinManager::Amount(), before + DailyReward::GetRewardAmount(1));
}

// The check counts the day and moves the clock on as it offers the reward, so an offer must be paid however
// the popup goes; and the popup goes whenever it is closed, also halfway through its fade-in.
TEST_F(DailyRewardWalk, AnOfferIsPaidHoweverThePopupGoesAndItGoesEvenAsItFadesIn) {
    const int winAndDayOne = GameOverScreen::kWinReward + DailyReward::GetRewardAmount(1);
    const struct {
        const char* what;
        std::function<void()> close;
        int paid;
    } cases[] = {
        {"the back key", [&] { game.Back(); }, winAndDayOne},
        {"a gift claimed",
         [&] {
             ASSERT_EQ(popup().dayz, 3);
             ASSERT_TRUE(game.Click("DailyReward/Claim"));
         },
         GameOverScreen::kWinReward},
        {"a reminder closed",
         [&] {
             ASSERT_FALSE(popup().readyToReward);
             ASSERT_TRUE(game.Click("DailyReward/Close"));
         },
         GameOverScreen::kWinReward},
        {"quitting", [&] { game.Reboot(); }, winAndDayOne},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string_view what = c.what;
        BootAt(kADay, [&](GameSave& save) {
            save.daysPlayedInARow = what == "a gift claimed" ? 2 : what == "a reminder closed" ? 1 : 0;
            save.lastTimePlayed.clear();  // the first check starts the clock here
        });
        if (what == "a gift claimed" || what == "a reminder closed") {
            EndARun(true);  // starts the clock
            BackToTheMenu();
            MissionController::Instance()->missionAttempts = GameOverScreen::kDailyCheckAfterRuns;
        }
        const int before = CoinManager::Amount();
        OpenLater(what == "a gift claimed" ? 25 : what == "a reminder closed" ? 8 : 0);
        c.close();
        game.Run(3);
        EXPECT_FALSE(Active(&popup())) << "the popup is gone";
        EXPECT_EQ(CoinManager::Amount(), before + c.paid);
        if (what == "a gift claimed") {
            EXPECT_TRUE(CharacterOf(DailyReward::kDay3Gift).unlocked);
        }
        if (what == "quitting") continue;
        ASSERT_TRUE(game.Click("GameOver/Continue")) << "the game-over screen takes touches again";
        game.Run(2);
        EXPECT_TRUE(UIManager::StartMenu()->IsVisible());
    }
    EXPECT_THAT(game.Errors(), IsEmpty());
}

// A reminder opened after the streak broke has no time left to count: it shows none, not a negative time.
TEST_F(DailyRewardWalk, AReminderAfterABrokenStreakStopsAtZero) {
    PlayLater(0);
    ClaimAndClose();
    BackToTheMenu();
    PlayLater(56);  // the hours beyond the last whole day reach the reminder's threshold
    ASSERT_TRUE(Active(&popup()));
    ASSERT_FALSE(popup().readyToReward);
    EXPECT_EQ(Countdown(), "00:00:00");
    game.Run(2);
    EXPECT_EQ(Countdown(), "00:00:00");
    EXPECT_THAT(game.Errors(), IsEmpty());
}

// The last reward falls in the hour that repeats as daylight saving ends. The time is read back as the
// instant it was, so the streak goes by the hours that really passed; and a time stored as earlier saves
// hold it, local time alone, is still read.
TEST_F(DailyRewardWalk, ADaylightSavingChangeNeitherBreaksNorGrantsAStreak) {
    TimeZone berlin("Europe/Berlin");
    constexpr std::time_t kFirstOfTheRepeatedHour = 1'792'888'200;  // 2026-10-25 00:30 UTC, 02:30 summer time
    const struct {
        const char* what;
        int hoursLater;
        bool offered;
    } cases[] = {{"24 and a half hours later", 24, true}, {"36 and a half hours later", 36, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BootAt(kFirstOfTheRepeatedHour, [](GameSave& save) {
            save.daysPlayedInARow = 0;
            save.lastTimePlayed.clear();
        });
        PlayLater(0);
        EXPECT_THAT(SaveManager::LoadedSave().lastTimePlayed, ::testing::StartsWith("2026-10-25T02:30:00"))
            << "the local time first, as the game has always read it";
        ClaimAndClose();
        BackToTheMenu();
        game.services.application->clock += std::chrono::minutes(30);
        PlayLater(c.hoursLater);
        EXPECT_EQ(Offered(), c.offered);
        EXPECT_EQ(SaveManager::LoadedSave().daysPlayedInARow, c.offered ? 2 : 1);
    }

    BootAt(kADay, [](GameSave& save) {
        save.daysPlayedInARow = 1;
        save.lastTimePlayed = "2026-05-27T21:26:40";  // 25 hours before kADay, in Berlin's summer time
    });
    PlayLater(0);
    EXPECT_TRUE(Offered()) << "a time stored as local time alone";
    EXPECT_EQ(popup().dayz, 2);
    EXPECT_THAT(game.Errors(), IsEmpty());
}

// Quitting in the middle of a burst: the coins it had left move before the save is written, so the next
// launch reads them.
TEST_F(DailyRewardWalk, QuittingDuringABurstKeepsEveryCoinItOwed) {
    struct Case {
        const char* what;
        std::function<void()> start;  ///< from the start menu, up to a burst in flight
        int moved;
    };
    const Case cases[] = {
        {"the game-over reward",
         [&] {
             MissionController::Instance()->missionAttempts = 0;  // no daily check: this burst alone
             StartARun();
             MissionController::Instance()->CompleteBossOperation();
             for (int frame = 0; frame < 600 && !CoinBurst::Owing(); ++frame) game.Step();
         },
         GameOverScreen::kWinReward},
        {"the daily reward",
         [&] {
             PlayLater(0);
             ASSERT_TRUE(Offered());
             ASSERT_TRUE(game.Click("DailyReward/Claim"));
         },
         GameOverScreen::kWinReward + DailyReward::GetRewardAmount(1)},  // the run's has landed
        {"the price of a character",
         [&] {
             Centre(kFor80Coins);
             ASSERT_TRUE(game.Click("CharacterMenu/Buy"));
         },
         -80}};
    for (const Case& c : cases) {
        Boot([](GameSave& save) {
            save.coins = 1000;
            save.daysPlayedInARow = 0;  // the first day is due
            save.lastTimePlayed.clear();
        });
        MissionController::Instance()->missionAttempts = GameOverScreen::kDailyCheckAfterRuns;
        c.start();
        ASSERT_TRUE(CoinBurst::Owing()) << c.what;
        game.Reboot();
        game.Run(0.5);
        EXPECT_EQ(CoinManager::Amount(), 1000 + c.moved) << c.what;
    }
    EXPECT_TRUE(CharacterOf(kFor80Coins).unlocked);
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST_F(ScreensWalk, AHiddenCarouselStandsStillDuringARun) {
    Boot();
    VoxelSelector& carousel = *GameManager::CharacterSelector();
    const int shown = carousel.selected;
    game.Key(engine::KeyCode::RightArrow);
    game.Run(1);
    ASSERT_NE(carousel.selected, shown) << "on the start menu the arrow keys step it";
    game.Key(engine::KeyCode::LeftArrow);
    game.Run(1);
    ASSERT_EQ(carousel.selected, shown);
    StartARun();
    const float row = carousel.posX;
    game.Key(engine::KeyCode::RightArrow);
    game.Drag({100, 300}, {500, 300}, 0.3);
    game.Run(1);
    EXPECT_EQ(carousel.selected, shown);
    EXPECT_EQ(carousel.posX, row) << "its per-frame step did not run";
    EXPECT_THAT(game.Errors(), IsEmpty());
}

// Counts the save holds at the largest 32-bit value stay there instead of wrapping to negative.
TEST_F(ScreensWalk, CountsAtTheLargestValueDoNotOverflow) {
    Boot([](GameSave& save) {
        save.coins = INT_MAX;
        save.bootupCount = INT_MAX;
    });
    EXPECT_EQ(SaveManager::LoadedSave().bootupCount, INT_MAX) << "a launch was counted";
    EXPECT_EQ(AdManager::Instance()->BootupCount, INT_MAX);
    EndARun(true);  // pays 20
    ASSERT_TRUE(game.Click("GameOver/Reward"));
    WatchTheVideo(AdManager::kRewardCoins, true);  // and 40
    EXPECT_EQ(CoinManager::Amount(), INT_MAX);
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST_F(ScreensWalk, ALandingAtTheLargestScoreKeepsIt) {
    Boot([](GameSave& save) { save.score = INT_MAX; });
    StartARun();
    MissionController& run = *MissionController::Instance();
    const int level = run.LevelIndex();
    auto landed = [&] {
        const auto* operation = run.IsOperationActive();
        return SaveManager::LoadedSave().score != INT_MAX || run.LevelIndex() != level ||
               (operation != nullptr && operation->CompletedTaskCount() > 0);
    };
    Autopilot pilot;
    for (int frame = 0; frame < 120 / Harness::kFrame && !landed(); ++frame) {
        pilot.Fly();
        game.Step();
    }
    ASSERT_TRUE(landed()) << "an aircraft lands within two minutes";
    EXPECT_EQ(SaveManager::LoadedSave().score, INT_MAX);
}

}  // namespace
}  // namespace velmora::testing
