/*
 * Checks that characters are selected and bought with coins through the character menu. The
 * fixture builds a game manager with two characters at 30 coins each, a camera rig, the coin
 * counter with its animator, and a start menu that contains the character menu. Tests select a
 * character by product id, click the buy button and compare the unlocked flag with the saved
 * coins. The unlock is immediate while the price leaves the save over the following seconds, so
 * checks on the balance need a run first.
 */
#include <string>

#include "core/field/camera_controller.h"
#include "core/game_manager.h"
#include "core/save/save_manager.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "meta/characters/character_manager.h"
#include "meta/coins/coin_animator.h"
#include "meta/coins/coins_ui.h"
#include "meta/screens/character_menu.h"
#include "meta/screens/rhomb_button.h"
#include "meta/screens/screenshot_taker.h"
#include "meta/screens/start_menu.h"
#include "meta/screens/ui_manager.h"
#include "screen_fixture.h"

using namespace engine;

namespace velmora::testing {
namespace {

// Used both to place the buy button and to click it, so the two can't drift apart.
constexpr Vector2 kBuy{288, 150};

// Makes a character that coins can buy. The index should equal its position in the list, because
// the tests compare the menu's selection with 0 and then read characters[0].
Character Priced(std::string id, int index, int price) {
    Character character;
    character.productID = std::move(id);
    character.index = index;
    character.canBuyForCoin = true;
    character.coinPrice = price;
    return character;
}

class CharacterMenuTest : public ScreenTest {
protected:
    void SetUp() override {
        Boot([](Scene& scene, RectTransform& canvas) {
            auto& gameObject = scene.CreateObject("Game");
            auto& game = gameObject.Add<GameManager>();
            auto& characters =
                scene.CreateObject("Characters", &gameObject.transform()).Add<CharacterManager>();
            characters.characters = {Priced("a", 0, 30), Priced("b", 1, 30)};
            auto& camera = scene.CreateObject("Camera");
            camera.Add<Camera>();
            game._camController = camera.Add<CameraController>();
            auto& snapshot = scene.CreateObject("Snapshot", &camera.transform());
            snapshot.Add<Camera>();
            game._camController->screenShotTaker = snapshot.Add<ScreenshotTaker>();

            auto& screens = canvas.object().Add<UIManager>();
            // This rect has two roles: it carries the coin counter and is also the icon handed to
            // the coin animator below.
            auto& counter = Panel(scene, "Counter", canvas, {500, 980}, {60, 60});
            auto& coinsUI = counter.object().Add<CoinsUI>();
            coinsUI.amountLabel = &Box(scene, "Amount", counter).object().Add<Text>();
            screens._coins = coinsUI;
            auto& animatorRect = Box(scene, "CoinAnimator", canvas);
            auto& animator = animatorRect.object().Add<CoinAnimator>();
            animator.coinIcon = &counter;
            animator.coinTemplate = &CoinTemplate(scene, canvas);
            animator.coinCurve = AnimationCurve::Linear(0, 0, 1, 1);
            screens._coinAnimator = animator;

            // The character menu is nested in the start menu, so it can be clicked only while the
            // start menu's group lets pointers through.
            auto& menuRect = FullScreen(scene, "StartMenu", canvas);
            menuRect.object().Add<CanvasGroup>();
            auto& start = menuRect.object().Add<StartMenu>();
            screens._startMenu = start;
            auto& menuObject = FullScreen(scene, "CharacterMenu", menuRect);
            auto& menu = menuObject.object().Add<CharacterMenu>();
            start.characterMenu = menu;
            menu.playBTN = Panel(scene, "Play", menuObject, {288, 300}).object().Add<RhombButton>();
            menu.watchVideoBTN = Panel(scene, "Watch", menuObject, {100, 150}).object().Add<RhombButton>();
            menu.bonusDayBTN = Panel(scene, "Bonus", menuObject, {476, 150}).object().Add<Button>();
            auto& buy = Panel(scene, "Buy", menuObject, kBuy, {120, 80});
            // The price label has to be a child of the buy button, since it is looked up from the
            // button with GetComponentInChildren.
            Box(scene, "Price", buy).object().Add<Text>();
            menu.buyCoinsBTN = buy.object().Add<Button>();
            // The one click listener this setup connects itself. Without it the clicks on kBuy
            // would buy nothing.
            menu.buyCoinsBTN->onClick.AddListener(&menu, &CharacterMenu::OnClickUnlockByCoins);
            menu.adsRemainingLabel = &Box(scene, "Ads", menuObject).object().Add<Text>();
            menu.settingsBtn = Panel(scene, "Settings", menuObject, {60, 900}).object().Add<Button>();
            menu.shareBtn = Panel(scene, "Share", menuObject, {160, 900}).object().Add<Button>();
            menu.gameCenterBtn = Panel(scene, "Leaders", menuObject, {260, 900}).object().Add<RhombButton>();
            menu.tagSlider = &Box(scene, "Tags", menuObject).object().Add<Slider>();
            menu.speedSlider = &Box(scene, "Speed", menuObject).object().Add<Slider>();
        });
        menu = UIManager::StartMenu()->characterMenu;
        // The instant form of the fade lets tests click straight away, without running time first.
        UIManager::StartMenu()->FadeIn(true);  // as the game shows it between runs
    }
    Ref<CharacterMenu> menu;
};

TEST_F(CharacterMenuTest, ALockedCharacterShowsItsPriceAndTuning) {
    menu->OnSelectorSwitch("a");
    EXPECT_EQ(menu->selected, 0);
    EXPECT_FALSE(menu->playBTN->object().activeSelf());
    EXPECT_TRUE(menu->buyCoinsBTN->object().activeSelf());
    EXPECT_EQ(menu->buyCoinsBTN->GetComponentInChildren<Text>()->text(), "30");
    // Priced sets no tuning, so both slider positions follow from the defaults that a Character
    // carries.
    EXPECT_FLOAT_EQ(menu->tagSlider->value(), 0.25f);
    EXPECT_FLOAT_EQ(menu->speedSlider->value(), 0.5f);
    // An id that matches no character leaves the previous selection in place.
    menu->OnSelectorSwitch("nobody");
    EXPECT_EQ(menu->selected, 0);
}

TEST_F(CharacterMenuTest, ASecondCoinUnlockWaitsUntilTheFirstPriceIsPaid) {
    // Enough for both purchases, one after the other: 70 - 30 = 40, then 40 - 30 = 10.
    SaveManager::LoadedSave().coins = 70;
    menu->OnSelectorSwitch("a");
    Click(kBuy);
    CharacterManager& characters = *GameManager::Characters();
    EXPECT_TRUE(characters.characters[0].unlocked);
    EXPECT_TRUE(menu->playBTN->object().activeSelf());  // unlocked: selected at once

    // While the first price is still being taken, the saved coins still count it: refused.
    menu->OnSelectorSwitch("b");
    // The balance alone would cover this price, as 70 is still saved. The refusal comes from the
    // payment under way, and without it two unlocks could be granted against the same coins.
    Click(kBuy);
    EXPECT_FALSE(characters.characters[1].unlocked);
    // Gives the first payment time to finish. The save must drop by one price only, which also
    // shows that the refused click took nothing.
    Run(3);
    EXPECT_EQ(SaveManager::LoadedSave().coins, 40);

    // "b" is still selected after the refusal, so the same click now succeeds without another
    // switch.
    Click(kBuy);
    EXPECT_TRUE(characters.characters[1].unlocked);
    Run(3);
    EXPECT_EQ(SaveManager::LoadedSave().coins, 10);
    // The counter pads the amount to four digits.
    EXPECT_EQ(UIManager::Coins()->amountLabel->text(), "0010");
}

TEST_F(CharacterMenuTest, TooFewCoinsUnlockNothing) {
    // One coin below the price of 30, the closest balance that must still be refused.
    SaveManager::LoadedSave().coins = 29;
    menu->OnSelectorSwitch("a");
    Click(kBuy);
    EXPECT_FALSE(GameManager::Characters()->characters[0].unlocked);
    EXPECT_EQ(SaveManager::LoadedSave().coins, 29);
}

}  // namespace
}  // namespace velmora::testing
