#pragma once
// Coin bursts between the counter and a point on screen, between runs.

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "meta/coins/coin_burst.h"

namespace velmora {

/// The caller activates its object before a burst; it deactivates itself when the burst ends.
class CoinAnimator : public engine::Component, public CoinBurst {
public:
    static constexpr int kTutorialReward = 50;
    static constexpr float kRewardSpread = 200;
    static constexpr float kTakeAwaySpread = 50;

    void Init();         ///< the coins, then hidden
    void RewardCoins();  ///< 50 coins
    engine::Routine RewardAnimation(int total);
    engine::Routine TakeAwayCoinAnimation(int total);
    void TakeAwayCoins(int amount);  ///< nothing calls it
};

}  // namespace velmora
