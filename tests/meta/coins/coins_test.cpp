// The coin account, the counter and the one coin burst, through the real loop: a registry that knows the
// counter and the animator, and a small screen of its own that bursts coins the way the game-over screen
// and the daily reward do.

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "core/save/save_manager.h"
#include "engine/base/animation_curve.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "meta/coins/coin_animator.h"
#include "meta/coins/coin_burst.h"
#include "meta/coins/coin_manager.h"
#include "meta/coins/coins_ui.h"
#include "meta/screens/ui_manager.h"
#include "support/fake_services.h"
#include "support/harness.h"

namespace velmora {
namespace {

/// A popup that pays with the shared burst, as the daily reward does, and counts what it was told.
struct Popup : engine::Component, CoinBurst {
    std::vector<int> seen;  ///< the balance after each change
    // Starts the burst as a routine on the popup, so switching the popup off interrupts it. The
    // total is the size of the payment, and the sign, 1 or -1, tells whether it is added or taken.
    void Pay(int total, int sign = 1) {
        StartRoutine(Burst({.from = transform().position(),
                            .to = coinIcon ? coinIcon->position() : engine::Vector3(),
                            .total = total,
                            .sign = sign,
                            .onCoinLanded = [this] { seen.push_back(CoinManager::Amount()); }}));
    }
};

// Wires the counter, the animator and the popup by hand. The tests then start bursts and follow
// the balance in the loaded save.
class Coins : public ::testing::Test {
protected:
    testing::FakeServices services;
    std::unique_ptr<testing::Harness> game;
    engine::Ref<CoinsUI> counter;
    engine::Ref<CoinAnimator> animator;
    engine::Ref<Popup> popup;

    void SetUp() override {
        game.reset(new testing::Harness(
            [this](engine::Scene& scene) {
                auto& icon = scene.CreateObjectWith<engine::RectTransform>("CoinIcon");
                icon.transform().position(engine::Vector3(300, 900, 0));
                auto& counterObject = scene.CreateObjectWith<engine::RectTransform>("Counter");
                counter = counterObject.Add<CoinsUI>();
                counter->amountLabel = counterObject.Add<engine::Text>();

                auto& template_ = scene.CreateObjectWith<engine::RectTransform>("UICoin");
                template_.SetActive(false);
                // Animator and popup get the same icon, template and curve. The casts succeed
                // because both objects were created with a RectTransform; with a plain transform
                // they would give null.
                const auto setUp = [&](CoinBurst& burst) {
                    burst.coinIcon = dynamic_cast<engine::RectTransform*>(&icon.transform());
                    burst.coinTemplate = dynamic_cast<engine::RectTransform*>(&template_.transform());
                    burst.coinCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
                };
                auto& animatorObject = scene.CreateObjectWith<engine::RectTransform>("CoinAnimator");
                animator = animatorObject.Add<CoinAnimator>();
                setUp(*animator);
                auto& popupObject = scene.CreateObjectWith<engine::RectTransform>("Popup");
                popup = popupObject.Add<Popup>();
                setUp(*popup);

                // Comes last because it refers to the counter and the animator made above.
                auto& registry = scene.CreateObject("UIManager").Add<UIManager>();
                registry._coins = counter;
                registry._coinAnimator = animator;
            },
            {services.Module()}));
        game->Step();
        animator->Init();
        // The popup's coins have to be made before the first Pay.
        popup->MakeCoins(popup->transform());
        SaveManager::LoadedSave().coins = 0;
    }

    /// Runs frames until no burst owes anything, for at most ten seconds of game time.
    void Finish() {
        // The frame limit keeps a burst that never ends from hanging the test run; the checks
        // after it then fail instead.
        for (int i = 0; i < 600 && CoinBurst::Owing(); ++i) game->Step();
    }
};

TEST_F(Coins, TheCounterShowsAtLeastFourDigits) {
    // Four digits are a minimum width: 7 is padded to 0007, while 12345 is shown in full.
    const std::pair<int, const char*> cases[] = {{0, "0000"}, {7, "0007"}, {1234, "1234"}, {12345, "12345"}};
    for (const auto& [amount, shown] : cases) {
        counter->SetAmount(amount);
        EXPECT_EQ(counter->amountLabel->text(), shown);
    }
}

TEST_F(Coins, AnAccountAtTheTopOfItsRangeDoesNotOverflow) {
    // INT_MAX - 3 + 50 does not fit an int, and signed overflow is undefined, so the balance has
    // to stop at the limit. The same holds downwards for INT_MIN + 2 - 10.
    SaveManager::LoadedSave().coins = INT_MAX - 3;
    CoinManager::Change(50);
    EXPECT_EQ(CoinManager::Amount(), INT_MAX);
    SaveManager::LoadedSave().coins = INT_MIN + 2;
    CoinManager::Change(-10);
    EXPECT_EQ(CoinManager::Amount(), INT_MIN);
}

TEST_F(Coins, ARewardLandsCoinByCoinAndTheAnimatorHidesAfterwards) {
    // The animator hides itself when a burst is over, so it is switched on before each use.
    animator->object().SetActive(true);
    animator->RewardCoins();
    EXPECT_TRUE(CoinBurst::Owing());
    std::vector<std::string> shown;
    for (int i = 0; i < 600 && CoinBurst::Owing(); ++i) {
        game->Step();
        const std::string& text = counter->amountLabel->text();
        // Only changes are recorded; the frames between two landings show the same text and would
        // fill the list with repeats.
        if (shown.empty() || shown.back() != text) shown.push_back(text);
    }
    // The empty text is the label before the first landing. After it come ten coins of 5 each, 50
    // in all.
    EXPECT_EQ(shown, (std::vector<std::string>{"", "0005", "0010", "0015", "0020", "0025", "0030", "0035",
                                               "0040", "0045", "0050"}));
    EXPECT_EQ(CoinManager::Amount(), 50);
    // Hiding may come a little after the last payment, so it gets two more frames.
    game->Step(2);
    EXPECT_FALSE(animator->object().activeSelf());
}

TEST_F(Coins, ATakeAwayMovesWholeSharesOnly) {
    SaveManager::LoadedSave().coins = 200;
    animator->object().SetActive(true);
    // Ten coins of 125 / 10 = 12 take 120, which leaves 200 - 120 = 80.
    animator->TakeAwayCoins(125);
    EXPECT_TRUE(CoinBurst::TakingAway());
    Finish();
    EXPECT_FALSE(CoinBurst::TakingAway());
    EXPECT_EQ(CoinManager::Amount(), 80);  // 12 a coin; the 5 left over are not taken
}

TEST_F(Coins, ABurstCutShortStillPaysWhatWasLeft) {
    struct Case {
        const char* how;
        int total;
        int sign;
    };
    // One case adds and one takes away: from 500 the balances must end at 570 and at 380.
    for (const Case c : {Case{"popup closed", 70, 1}, Case{"unlock paid", 120, -1}}) {
        SCOPED_TRACE(c.how);
        SaveManager::LoadedSave().coins = 500;
        popup->seen.clear();
        popup->Pay(c.total, c.sign);
        // Let a few coins land, then close the popup while the others fly.
        for (int i = 0; i < 600 && popup->seen.size() < 3; ++i) game->Step();
        // Exactly three landings prove that the burst was under way and not yet finished when the
        // popup closes.
        ASSERT_EQ(popup->seen.size(), 3u);
        // Switching the object off settles the rest within this call; no frame runs before the
        // balance is checked.
        popup->object().SetActive(false);
        EXPECT_EQ(CoinManager::Amount(), 500 + c.sign * c.total);
        EXPECT_EQ(popup->seen.back(), CoinManager::Amount());  // its labels show the whole amount
        EXPECT_FALSE(CoinBurst::Owing());
        // A further second of frames must not pay any coin twice.
        game->Step(60);
        EXPECT_EQ(CoinManager::Amount(), 500 + c.sign * c.total);
        // Opened again so that the next case can start its burst.
        popup->object().SetActive(true);
    }
}

TEST_F(Coins, TwoBurstsOverTheSameCoinsEachPayTheirWhole) {
    popup->Pay(20);
    game->Step(5);
    // Starts while the first burst is still in flight and takes over the same coin objects. The
    // first must not lose its share: 20 + 40 = 60.
    popup->Pay(40);
    Finish();
    EXPECT_EQ(CoinManager::Amount(), 60);
}

TEST_F(Coins, QuittingDuringABurstPaysItBeforeTheSaveIsWritten) {
    // The fixture's scene has no CoinManager, so this test adds one for the shutdown.
    auto& manager = game->scene().CreateObject("CoinManager").Add<CoinManager>();
    (void)manager;
    SaveManager::LoadedSave().coins = 10;
    popup->Pay(330);
    game->Step(20);
    // If the burst had already ended, the reboot would prove nothing.
    ASSERT_TRUE(CoinBurst::Owing());
    game->Reboot();
    // The balance read here has been through the save: 10 + 330 = 340, with the coins still in
    // flight included.
    EXPECT_EQ(SaveManager::LoadedSave().coins, 340);
}

}  // namespace
}  // namespace velmora
