// The whole game as one player meets it, from a fresh data folder and by pointer alone: the tutorial, the
// start menu, the first stage won and its rewards, a character bought, a setting changed, a run lost
// through the continue offer, quitting by the back key's dialog, and a relaunch that keeps it all. The same
// seed and the same touches give the same save, byte for byte.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/effects/audio_manager.h"
#include "core/flight/player.h"
#include "core/game_manager.h"
#include "core/run/mission_controller.h"
#include "core/save/save_manager.h"
#include "core/tutorial/tutorial_manager.h"
#include "desktop/services/card_dialogs.h"
#include "engine/scene/time.h"
#include "meta/characters/character_manager.h"
#include "meta/coins/coin_manager.h"
#include "meta/screens/character_menu.h"
#include "meta/screens/game_over_screen.h"
#include "meta/screens/start_menu.h"
#include "meta/screens/ui_manager.h"
#include "meta/services/ad_manager.h"
#include "support/play/game_fixture.h"
#include "support/play/play_through.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace velmora::testing {
namespace {

/// A newcomer wins the first stage in about two minutes; the autopilot is given twice as long...
constexpr double kLongestFirstStage = 4 * 60;
/// ...and a player who stops steering loses a run, and its continue, within this.
constexpr double kLongestLoss = 4 * 60;
/// The first character after the default one, for coins of the tutorial and one won stage.
constexpr std::string_view kForCoins = "com.tornquill.velmora.flight2";
/// Long enough for a screen's entrance and a burst of coins...
constexpr double kSettles = 3;
/// ...and for the game-over screen after a win, which comes a while later, with its reward.
constexpr double kGameOverSettles = 4;

const Character& CharacterOf(std::string_view product) {
    for (const Character& character : GameManager::Characters()->characters)
        if (character.productID == product) return character;
    ADD_FAILURE() << "no character " << product;
    return GameManager::Characters()->characters.front();
}

/// Every file of a data folder, by name, with its bytes.
std::map<std::string, std::string> FolderBytes(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in),
                                                   std::istreambuf_iterator<char>()};
    }
    return files;
}

/// What the player has when they quit, to find again after the relaunch.
struct Kept {
    int coins = 0;
    std::string character;
    int stage = 0;
    int level = 0;
    bool music = true, sound = true, haptic = true;

    bool operator==(const Kept&) const = default;

    static Kept Now() {
        return {CoinManager::Amount(),
                SaveManager::LoadedSave().selectedCharacterID,
                MissionController::Instance()->StageIndex(),
                MissionController::Instance()->LevelIndex(),
                AudioManager::IsMusicOn(),
                AudioManager::IsEffectsOn(),
                AudioManager::IsHapticOn()};
    }
};

std::ostream& operator<<(std::ostream& out, const Kept& k) {
    return out << k.coins << " coins, " << k.character << ", stage " << k.stage << " level " << k.level
               << ", music " << k.music << " sound " << k.sound << " haptic " << k.haptic;
}

class WholeGameTest : public ::testing::Test {
protected:
    /// Boots on a fresh data folder, with the desktop's dialog cards, pressed like the rest of the screens.
    void Begin(std::uint32_t seed) {
        person.reset();
        game.reset();
        game = std::make_unique<GameFixture>(GameFixture::Options{
            .seed = seed,
            .dialogs =
                [this] {
                    auto cards = std::make_unique<desktop::CardDialogs>();
                    dialogs = cards.get();
                    return cards;
                },
        });
        person = std::make_unique<PlayThrough>(*game, seed);
    }

    /// The road from the first launch to the quit; each step starts where the one before left the game.
    void PlayTheRoad() {
        ASSERT_NO_FATAL_FAILURE(Tutorial());
        ASSERT_NO_FATAL_FAILURE(WinTheFirstStage());
        ASSERT_NO_FATAL_FAILURE(BuyACharacter());
        ASSERT_NO_FATAL_FAILURE(TurnTheVibrationOff());
        ASSERT_NO_FATAL_FAILURE(LoseARunThroughTheContinueOffer());
        ASSERT_NO_FATAL_FAILURE(Quit());
    }

    void Tutorial() {
        ASSERT_TRUE(person->PlayTheTutorial()) << "the tutorial's end card leads to the start menu";
        EXPECT_TRUE(SaveManager::LoadedSave().initialTutorialSeen);
        EXPECT_GE(CoinManager::Amount(), 50) << "the tutorial's reward, and the field coins picked up";
        // As a real video service reports soon after the start.
        game->services.rewardedVideo->ReportAvailability(true);
        Note("the tutorial");
    }

    void WinTheFirstStage() {
        ASSERT_TRUE(person->StartARun());
        const PlayThrough::Run run = person->FlyTheRun(kLongestFirstStage);
        ASSERT_TRUE(run.ended) << "the run is still going after " << run.seconds << " s";
        ASSERT_TRUE(run.won) << "lost after " << run.seconds << " s";
        // Coins on the field count as they are picked up, those left by the end too; the reward comes on top.
        const int beforeTheReward = CoinManager::Amount();
        game->Run(kGameOverSettles);
        ASSERT_TRUE(UIManager::GameOverScreen()->IsVisible());
        EXPECT_EQ(CoinManager::Amount(), beforeTheReward + GameOverScreen::kWinReward);

        ASSERT_TRUE(game->Click("GameOver/Reward"));
        EXPECT_THAT(game->services.rewardedVideo->shown, ElementsAre(AdManager::kRewardCoins));
        game->services.rewardedVideo->Watch(true);
        game->Run(kSettles);
        EXPECT_EQ(CoinManager::Amount(),
                  beforeTheReward + GameOverScreen::kWinReward + GameOverScreen::kWinVideoReward);
        ASSERT_TRUE(person->BackToTheMenu());
        EXPECT_EQ(MissionController::Instance()->StageIndex(), 1);
        Note("the first stage won in " + std::to_string(run.seconds));
    }

    void BuyACharacter() {
        const Character& wanted = CharacterOf(kForCoins);
        ASSERT_FALSE(wanted.unlocked);
        ASSERT_GE(CoinManager::Amount(), wanted.coinPrice) << "the coins of the tutorial and one win";
        CharacterMenu& menu = *UIManager::StartMenu()->characterMenu;
        for (int press = 0; press < 5 && menu.selected != wanted.index; ++press) {
            ASSERT_TRUE(game->Click("StartMenu/Next"));
            game->Run(0.5);
        }
        ASSERT_EQ(menu.selected, wanted.index);
        const int before = CoinManager::Amount();
        ASSERT_TRUE(game->Click("CharacterMenu/Buy"));
        game->Run(kSettles);
        EXPECT_TRUE(wanted.unlocked);
        EXPECT_EQ(CoinManager::Amount(), before - wanted.coinPrice);
        EXPECT_EQ(SaveManager::LoadedSave().selectedCharacterID, kForCoins) << "it flies the next run";
        Note("a character bought");
    }

    void TurnTheVibrationOff() {
        ASSERT_TRUE(game->Click("StartMenu/Settings"));
        game->Run(0.5);
        ASSERT_TRUE(game->Click("Settings/haptic_btn"));
        ASSERT_TRUE(game->Click("Settings/close_btn"));
        game->Run(0.5);
        EXPECT_FALSE(AudioManager::IsHapticOn());
        Note("the vibration turned off");
    }

    /// Nobody steers, so the aircraft collide; the last life brings the offer, the video is watched, and
    /// the lives it gives are lost too.
    void LoseARunThroughTheContinueOffer() {
        const int stage = MissionController::Instance()->StageIndex();
        person->careless = true;
        ASSERT_TRUE(person->StartARun());
        ASSERT_NE(GameManager::Player()->appliedCharacter, nullptr);
        EXPECT_EQ(GameManager::Player()->appliedCharacter->productID, kForCoins);
        const PlayThrough::Run run = person->FlyTheRun(kLongestLoss, PlayThrough::Offer::Watch);
        person->careless = false;
        ASSERT_TRUE(run.ended) << "the run is still going after " << run.seconds << " s";
        EXPECT_FALSE(run.won);
        EXPECT_EQ(run.offers, 1) << "one continue a run";
        EXPECT_EQ(game->services.rewardedVideo->shown.back(), AdManager::kContinueByVideo);
        game->Run(kSettles);
        ASSERT_TRUE(UIManager::GameOverScreen()->IsVisible());
        EXPECT_EQ(MissionController::Instance()->StageIndex(), stage);
        ASSERT_TRUE(person->BackToTheMenu());
        Note("a run lost in " + std::to_string(run.seconds));
    }

    /// The back key on the start menu asks whether to quit, and its YES quits as the desktop does.
    void Quit() {
        game->Back();
        game->Run(0.5);
        ASSERT_NE(dialogs->open(), nullptr);
        EXPECT_EQ(dialogs->open()->message, "EXIT ?");
        ASSERT_TRUE(game->Click("Dialog/" + dialogs->open()->positive.label));
        game->Step();
        ASSERT_EQ(game->services.application->quits, 1);
        kept = Kept::Now();
        game->Reboot();
    }

    /// Notes where the road is after `step`, in frames, coins and score: two roads the same save hides
    /// apart still part here.
    void Note(const std::string& step) {
        trail.push_back(step + " by frame " + std::to_string(engine::Time::frameCount()) + ", " +
                        std::to_string(CoinManager::Amount()) + " coins, best " +
                        std::to_string(SaveManager::LoadedSave().bestRescuedAircraftCount));
    }

    std::unique_ptr<GameFixture> game;
    std::unique_ptr<PlayThrough> person;
    desktop::CardDialogs* dialogs = nullptr;
    Kept kept;
    std::vector<std::string> trail;
};

TEST_F(WholeGameTest, AFreshDataFolderPlayedThroughByPointerKeepsEverythingOverARelaunch) {
    Begin(1);
    ASSERT_NO_FATAL_FAILURE(PlayTheRoad());
    EXPECT_EQ(kept.stage, 1);
    EXPECT_FALSE(kept.haptic);
    EXPECT_EQ(kept.character, kForCoins);

    game->Run(1.5);
    EXPECT_FALSE(TutorialManager::InProgress());
    ASSERT_TRUE(UIManager::StartMenu()->IsVisible());
    EXPECT_EQ(Kept::Now(), kept);
    EXPECT_TRUE(CharacterOf(kForCoins).unlocked);
    EXPECT_EQ(UIManager::StartMenu()->characterMenu->selected, CharacterOf(kForCoins).index)
        << "the carousel shows the character flown last";
    ASSERT_TRUE(person->StartARun());
    game->Run(2.5);
    EXPECT_NE(MissionController::Instance()->IsOperationActive(), nullptr);
    EXPECT_EQ(MissionController::Instance()->StageIndex(), kept.stage);
    EXPECT_THAT(game->Errors(), IsEmpty());
}

TEST_F(WholeGameTest, TheSameSeedAndTouchesGiveTheSameSaveTwice) {
    std::map<std::string, std::string> saves[2];
    std::vector<std::string> trails[2];
    for (int road = 0; road < 2; ++road) {
        Begin(7);
        trail.clear();
        ASSERT_NO_FATAL_FAILURE(PlayTheRoad());
        saves[road] = FolderBytes(game->dataFolder());
        trails[road] = trail;
        EXPECT_THAT(game->Errors(), IsEmpty());
    }
    ASSERT_TRUE(saves[0].contains(std::string(SaveManager::kFileName)));
    EXPECT_EQ(saves[0], saves[1]);
    EXPECT_EQ(trails[0], trails[1]);
}

}  // namespace
}  // namespace velmora::testing
