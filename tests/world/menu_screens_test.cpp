// The menu screens of the real scene: every button answers, and in English, German, Russian and Japanese
// every screen, in each of its states, lies inside the screen with every label fitting its box. Buttons
// keep their size and margins, and cards leave no empty band where a row is hidden.
// With VELMORA_MENU_PICTURES naming a folder, the states are also drawn and written there as PNGs.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/flight/player.h"
#include "core/game_manager.h"
#include "core/run/game_overview.h"
#include "core/save/save_manager.h"
#include "engine/graphics/device.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/texture.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/services/application.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_module.h"
#include "meta/characters/character_manager.h"
#include "meta/characters/voxel_selector.h"
#include "meta/coins/coin_manager.h"
#include "meta/coins/coins_ui.h"
#include "meta/localisation/local.h"
#include "meta/screens/daily_reward.h"
#include "meta/screens/fadeable_c_group.h"
#include "meta/screens/game_over_screen.h"
#include "meta/screens/rhomb_button.h"
#include "meta/screens/share_panel.h"
#include "meta/screens/start_menu.h"
#include "meta/screens/tap_to_action_region.h"
#include "meta/screens/ui_manager.h"
#include "support/play/game_fixture.h"
#include "support/play/play_through.h"
#include "world/ui_kit.h"

using ::testing::IsEmpty;

namespace velmora::testing {
namespace {

/// The roots of the menu screens, through the registry.
std::vector<engine::SceneObject*> ScreenRoots() {
    return {&UIManager::StartMenu()->object(),     &UIManager::GameOverScreen()->object(),
            &UIManager::DailyRewardUI()->object(), &UIManager::SharePanelUI()->object(),
            &UIManager::Coins()->object(),         &UIManager::TapToAction()->object()};
}

std::string PathOf(const engine::SceneObject& object) {
    std::string path = object.name;
    for (engine::Transform* up = object.transform().parent(); up != nullptr; up = up->parent())
        path = up->object().name + "/" + path;
    return path;
}

/// Whether the object is meant to be tapped once its screen is shown: something on it catches pointers, its
/// own group does not let them through (as a badge's does), and a plain button on it is interactable.
bool Tappable(const engine::SceneObject& object) {
    const auto* image = object.GetComponent<engine::Image>();
    // A fading screen's group lets pointers through while it is hidden; only a badge's own group counts.
    const auto* group =
        object.GetComponent<FadeableCGroup>() ? nullptr : object.GetComponent<engine::CanvasGroup>();
    const auto* plain = object.GetComponent<engine::Button>();
    return image != nullptr && image->raycastTarget && (group == nullptr || group->blocksRaycasts) &&
           (plain == nullptr || plain->interactable());
}

bool Answers(const engine::SceneObject& object) {
    const auto* rhomb = object.GetComponent<RhombButton>();
    const auto* plain = object.GetComponent<engine::Button>();
    // A rhombus button holds one empty listener of its own.
    const bool rhombAnswers =
        rhomb != nullptr && (rhomb->m_clickEvent.listenerCount() > 1 || !rhomb->m_clickEventParam.empty());
    return rhombAnswers || (plain != nullptr && !plain->onClick.empty());
}

/// Boots again on a save past the tutorial, on a device set to `language`, and waits for the start menu.
void BootIn(GameFixture& game, engine::SystemLanguage language) {
    game.services.deviceLanguage = language;
    SaveManager::LoadedSave().initialTutorialSeen = true;
    SaveManager::SaveCurrentLoadedSave();
    game.Reboot();
    game.Run(1.5);
}

/// The languages whose texts are the longest, in other scripts, and the source.
constexpr engine::SystemLanguage kLanguages[] = {
    engine::SystemLanguage::English, engine::SystemLanguage::German, engine::SystemLanguage::Russian,
    engine::SystemLanguage::Japanese};

using Look = std::function<void(const std::string& state, engine::SceneObject& screen)>;

/// Every state a menu screen can show, one after the other, with `look` run on each once it settled.
void ShowEveryState(GameFixture& game, const Look& look) {
    StartMenu& start = *UIManager::StartMenu();
    CharacterManager& characters = *GameManager::Characters();
    look("start", start.object());
    // A character of each kind: unlocked, for coins, for videos, both, a gift.
    std::vector<std::string> seen;
    for (const Character& character : characters.characters) {
        const std::string kind = character.unlocked                                      ? "unlocked"
                                 : character.bonus                                       ? "gift"
                                 : character.canBuyForCoin && character.canUnlockWithAds ? "coins_or_videos"
                                 : character.canBuyForCoin                               ? "coins"
                                                                                         : "videos";
        if (std::find(seen.begin(), seen.end(), kind) != seen.end()) continue;
        seen.push_back(kind);
        GameManager::CharacterSelector()->Show(character.productID);
        game.Run(1);
        look("start_" + kind, start.object());
    }
    GameManager::CharacterSelector()->Show(characters.characters.front().productID);
    game.Run(0.5);
    start.FadeOut(true);

    GameOverScreen& over = *UIManager::GameOverScreen();
    over.Show({.stageCompleted = true, .aircraftsRescued = 12, .previousBestAircraftsRescued = 15}, 0);
    game.Run(4);
    look("game_over_won", over.object());
    over.FadeOut(true);
    over.Show({.stageCompleted = false, .aircraftsRescued = 7, .previousBestAircraftsRescued = 15}, 0);
    game.Run(2.5);
    look("game_over_failed", over.object());
    over.FadeOut(true);

    DailyReward& daily = *UIManager::DailyRewardUI();
    daily.Show(3, true, std::chrono::hours(0));
    game.Run(1.5);
    look("daily_reward_claim", daily.object());
    daily.Show(5, false, std::chrono::hours(5) + std::chrono::minutes(7));
    game.Run(1.5);
    look("daily_reward_countdown", daily.object());
    daily.Close();
    game.Run(1);

    auto picture = std::make_shared<engine::Texture2D>(64, 64);
    UIManager::SharePanelUI()->ShowPhotoFrame(picture);
    game.Step(2);
    look("share", UIManager::SharePanelUI()->object());
    UIManager::SharePanelUI()->HidePhotoFrame();
    game.Step();
}

class MenuScreens : public ::testing::Test {
protected:
    void BootIn(engine::SystemLanguage language) { testing::BootIn(game, language); }

    GameFixture game;
};

TEST_F(MenuScreens, EveryButtonAPlayerCanTapAnswers) {
    game.Run(1.5);
    int buttons = 0;
    for (engine::SceneObject* screen : ScreenRoots()) {
        std::vector<engine::SceneObject*> found;
        for (RhombButton* b : screen->GetComponentsInChildren<RhombButton>(true))
            found.push_back(&b->object());
        for (engine::Button* b : screen->GetComponentsInChildren<engine::Button>(true))
            found.push_back(&b->object());
        for (engine::SceneObject* button : found) {
            if (!Tappable(*button)) continue;
            ++buttons;
            EXPECT_TRUE(Answers(*button)) << PathOf(*button) << " has no listener";
        }
    }
    EXPECT_GT(buttons, 15) << "the menus' buttons were found";
    EXPECT_THAT(game.Errors(), IsEmpty());
}

// An icon is rastered at the height its rect shows, however wide the rect: a wide rect once made a
// hint's icon megabytes big.
TEST_F(MenuScreens, EveryIconIsRasteredNoTallerThanItsRectShowsIt) {
    game.Run(0.5);
    int icons = 0;
    for (engine::Image* image : engine::FindObjectsOfType<engine::Image>(true)) {
        const engine::Sprite* sprite = image->sprite();
        // The kit's icons: a pixel a unit, kept in proportion.
        if (sprite == nullptr || sprite->pixelsPerUnit != 100 || !image->preserveAspect()) continue;
        ++icons;
        float shown = image->GetComponent<engine::RectTransform>()->rect().height;
        EXPECT_LE(sprite->rect.height, std::round(shown) + 1) << PathOf(image->object());
    }
    EXPECT_GT(icons, 10) << "the icons were found";
}

TEST_F(MenuScreens, PlayThenATapStartsTheRunAndTheArrowsStepTheCarousel) {
    BootIn(engine::SystemLanguage::English);
    VoxelSelector& carousel = *GameManager::CharacterSelector();
    const int first = carousel.selected;
    ASSERT_TRUE(game.Click("Next"));
    game.Run(1);
    EXPECT_EQ(carousel.selected, (first + 1) % static_cast<int>(carousel.cells.size()));
    ASSERT_TRUE(game.Click("Previous"));
    game.Run(1);
    EXPECT_EQ(carousel.selected, first);

    ASSERT_TRUE(game.Click("PlayButton"));
    game.Run(1);
    EXPECT_FALSE(UIManager::StartMenu()->IsVisible());
    game.Click(GameFixture::kScreen * 0.5f);
    game.Run(0.5);
    EXPECT_TRUE(GameManager::Player()->canMove);
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST_F(MenuScreens, AQuickSwipeAcrossTheCarouselMovesOneOrTwoCharacters) {
    BootIn(engine::SystemLanguage::English);
    VoxelSelector& carousel = *GameManager::CharacterSelector();
    const int n = static_cast<int>(carousel.cells.size());
    ASSERT_GT(n, 6) << "room to tell a short swipe from a long one";
    const int first = carousel.selected;
    // A flick of half the screen's width, right to left, along the row.
    const float row = GameFixture::kScreen.y * 0.62f;
    game.Drag({430, row}, {140, row}, 0.3);
    game.Run(2.5);
    const int moved = ((carousel.selected - first) % n + n) % n;
    const int steps = std::min(moved, n - moved);
    EXPECT_GE(steps, 1) << "the swipe moved the row";
    EXPECT_LE(steps, 2) << "the swipe flung the row past its neighbours";
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST_F(MenuScreens, AfterTheTutorialTheWaysToUnlockACharacterStandAtTheirFullSize) {
    // The menu is laid out, hidden, all through the tutorial: what it shows first comes after.
    ASSERT_TRUE(PlayThrough(game).PlayTheTutorial());
    // At 576 wide the action row has room for any two of them side by side.
    int seen = 0;
    for (const Character& character : GameManager::Characters()->characters) {
        if (character.unlocked) continue;
        GameManager::CharacterSelector()->Show(character.productID);
        game.Run(1);
        for (const char* name : {"Actions/Buy", "Actions/Watch", "Actions/GiftDay"}) {
            engine::SceneObject* button = game.Find(name);
            if (button == nullptr) continue;
            ++seen;
            const auto& rect = static_cast<engine::RectTransform&>(button->transform());
            EXPECT_NEAR(game.ScreenRect(*button)->width, rect.sizeDelta().x, 1)
                << name << " for " << character.productID;
        }
    }
    EXPECT_GT(seen, 3);
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST_F(MenuScreens, ThePriceDimsWhileTheCoinsDoNotReachIt) {
    BootIn(engine::SystemLanguage::English);
    const auto forCoins = std::find_if(GameManager::Characters()->characters.begin(),
                                       GameManager::Characters()->characters.end(),
                                       [](const Character& c) { return !c.unlocked && c.canBuyForCoin; });
    ASSERT_NE(forCoins, GameManager::Characters()->characters.end());
    GameManager::CharacterSelector()->Show(forCoins->productID);
    const auto shown = [&](int coins) {
        CoinManager::Amount(coins);
        game.Run(0.5);
        return game.Find("Actions/Buy")->GetComponent<engine::CanvasGroup>()->alpha();
    };
    EXPECT_LT(shown(forCoins->coinPrice - 10), 1);
    EXPECT_EQ(shown(forCoins->coinPrice), 1);
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST_F(MenuScreens, OnATallPhoneTheStartMenuKeepsItsMargins) {
    // The shape of a 1080 x 2340 phone, 1024 pixels high.
    constexpr engine::Vector2 kTall{473, 1024};
    engine::Screen::SetResolution(static_cast<int>(kTall.x), static_cast<int>(kTall.y));
    BootIn(engine::SystemLanguage::English);
    engine::UIModule::current()->screenSize = kTall;  // as the platform keeps it
    game.Run(1);
    using world::kit::kMargin;
    for (const Character& character : GameManager::Characters()->characters) {
        if (!character.unlocked && !(character.canBuyForCoin && character.canUnlockWithAds)) continue;
        GameManager::CharacterSelector()->Show(character.productID);
        game.Run(1);
        for (const char* name : {"Stats", "Actions/PlayButton", "Actions/Buy", "Actions/Watch",
                                 "Tools/Leaderboard", "Tools/Achievements", "Tools/Share"}) {
            std::optional<engine::Rect> at = game.ScreenRect(name);
            if (!at) continue;
            EXPECT_GE(at->xMin(), kMargin - 1) << name << " for " << character.productID;
            EXPECT_LE(at->xMax(), kTall.x - kMargin + 1) << name << " for " << character.productID;
        }
    }
    engine::Screen::SetResolution(static_cast<int>(GameFixture::kScreen.x),
                                  static_cast<int>(GameFixture::kScreen.y));
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST_F(MenuScreens, ACardClosesUpOverARowItDoesNotShow) {
    BootIn(engine::SystemLanguage::English);
    // The room between the bottom of one object and the top of the next one under it.
    const auto gap = [&](std::string_view upper, std::string_view lower) {
        std::optional<engine::Rect> a = game.ScreenRect(upper), b = game.ScreenRect(lower);
        EXPECT_TRUE(a && b) << upper << " over " << lower;
        return a && b ? a->yMin() - b->yMax() : 0.0f;
    };
    DailyReward& daily = *UIManager::DailyRewardUI();
    daily.Show(2, false, std::chrono::hours(3));
    game.Run(1.5);
    const float countdown = gap("DailyReward/Days", "DailyReward/Timers") +
                            game.ScreenRect("DailyReward/Timers")->height +
                            gap("DailyReward/Timers", "DailyReward/Close");
    daily.Close();
    game.Run(1);
    daily.Show(2, true, {});
    game.Run(1.5);
    const float claim = gap("DailyReward/Days", "DailyReward/Claim");
    EXPECT_GT(claim, 0) << "the button clear of the days";
    EXPECT_LT(claim, countdown - 30) << "no band is kept for the hidden countdown";
    ASSERT_TRUE(game.Click("DailyReward/Claim"));
    game.Run(1.5);
    EXPECT_NEAR(gap("DailyReward/Days", "DailyReward/Close"), countdown, 1)
        << "the countdown opens its band again";
    daily.Close();
    game.Run(1);

    GameOverScreen& over = *UIManager::GameOverScreen();
    over.Show({.stageCompleted = true, .aircraftsRescued = 3, .previousBestAircraftsRescued = 5}, 0);
    game.Run(4);
    const float won = gap("GameOver/Rescued/Count", "GameOver/AutoReward");
    over.FadeOut(true);
    over.Show({.stageCompleted = false, .aircraftsRescued = 3, .previousBestAircraftsRescued = 5}, 0);
    game.Run(2.5);
    EXPECT_NEAR(gap("GameOver/Rescued/Count", "GameOver/Reward"), won, 1)
        << "after a failure the video reward stands where a win's reward does";
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST_F(MenuScreens, EveryStateLiesOnScreenAndEveryLabelFitsInEachLanguage) {
    const engine::Rect screen(0, 0, GameFixture::kScreen.x, GameFixture::kScreen.y);
    constexpr float kSlack = 1;  // rounding of the canvas scale
    for (engine::SystemLanguage language : kLanguages) {
        BootIn(language);
        ShowEveryState(game, [&](const std::string& state, engine::SceneObject& root) {
            for (engine::Graphic* graphic : root.GetComponentsInChildren<engine::Graphic>()) {
                if (!graphic->object().activeInHierarchy()) continue;
                engine::Vector3 corners[4];
                graphic->rectTransform().GetWorldCorners(corners);
                const std::string where = state + ": " + PathOf(graphic->object());
                EXPECT_GE(corners[0].x, screen.x - kSlack) << where;
                EXPECT_GE(corners[0].y, screen.y - kSlack) << where;
                EXPECT_LE(corners[2].x, screen.xMax() + kSlack) << where;
                EXPECT_LE(corners[2].y, screen.yMax() + kSlack) << where;
                auto* text = dynamic_cast<engine::Text*>(graphic);
                if (text != nullptr && !text->text().empty()) {
                    EXPECT_TRUE(text->layout().fits) << where << " \"" << text->text() << "\"";
                }
            }
        });
        EXPECT_THAT(game.Errors(), IsEmpty());
    }
}

/// Pictures of every state in the four languages, for looking at; only when a folder is named.
TEST(MenuPictures, DrawEveryStateWhenAFolderIsNamed) {
    const char* folder = std::getenv("VELMORA_MENU_PICTURES");
    if (folder == nullptr || *folder == '\0') GTEST_SKIP() << "VELMORA_MENU_PICTURES names no folder";
    std::string error;
    static std::unique_ptr<engine::GraphicsDevice> device = engine::GraphicsDevice::Open({}, error);
    ASSERT_NE(device, nullptr) << error;
    for (engine::SystemLanguage language : kLanguages) {
        GameFixture drawn(1, device.get());
        BootIn(drawn, language);
        ShowEveryState(drawn, [&](const std::string& state, engine::SceneObject&) {
            std::unique_ptr<engine::Texture2D> frame = device->ReadFrame();
            std::vector<unsigned char> png = frame->EncodeToPNG();
            std::ofstream(std::string(folder) + "/" + state + "_" +
                              std::string(Local::Code(Local::currentLang)) + ".png",
                          std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        });
    }
}

}  // namespace
}  // namespace velmora::testing
