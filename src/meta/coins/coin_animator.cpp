/*
 * Runs a coin burst in either direction between this object and the counter's icon, showing the
 * new balance as coins land, and hides the object afterwards. Init comes first, since it makes the
 * coins that fly.
 */
#include "meta/coins/coin_animator.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "meta/coins/coin_manager.h"
#include "meta/coins/coins_ui.h"
#include "meta/screens/ui_manager.h"

namespace velmora {

namespace {

// Runs after the balance has moved, so it reads the new amount.
void ShowBalance() {
    if (CoinsUI* counter = UIManager::Coins()) counter->SetAmount(CoinManager::Amount());
}

}  // namespace

void CoinAnimator::Init() {
    MakeCoins(transform());
    object().SetActive(false);
}

void CoinAnimator::RewardCoins() {
    StartRoutine(RewardAnimation(kTutorialReward));
}

engine::Routine CoinAnimator::RewardAnimation(int total) {
    // Read once, so the coins do not follow an icon that moves; without an icon they return to
    // where they burst from.
    const engine::Vector3 icon = coinIcon ? coinIcon->position() : transform().position();
    co_await Burst({.from = transform().position(),
                    .to = icon,
                    .spread = kRewardSpread,
                    .total = total,
                    .sign = 1,
                    .onCoinLanded = ShowBalance});
    object().SetActive(false);
}

// total is given as a positive amount; the sign of -1 makes each landing coin deduct its share.
engine::Routine CoinAnimator::TakeAwayCoinAnimation(int total) {
    const engine::Vector3 icon = coinIcon ? coinIcon->position() : transform().position();
    co_await Burst({.from = icon,
                    .to = transform().position(),
                    .spread = kTakeAwaySpread,
                    .total = total,
                    .sign = -1,
                    .onCoinLanded = ShowBalance});
    object().SetActive(false);
}

void CoinAnimator::TakeAwayCoins(int amount) {
    StartRoutine(TakeAwayCoinAnimation(amount));
}

}  // namespace velmora
