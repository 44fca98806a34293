#pragma once
// The one coin-burst animation of the interface: small coins burst out of a point and fly one by one to
// another, each moving an equal share of an amount. The game-over reward, the daily reward and the coin
// animator all run it.

#include <functional>
#include <vector>

#include "core/engine_types.h"
#include "engine/base/animation_curve.h"
#include "engine/base/vector2.h"
#include "engine/base/vector3.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace velmora {

/// The coins and their per-coin state, held by each screen that bursts coins. The owner starts Burst on
/// itself, so the flight stops when the owner's object goes inactive. A burst cut short (its popup closed,
/// the game quitting) still moves at once what its coins had left to move, so no reward is lost and no
/// unlocked character goes unpaid.
class CoinBurst {
public:
    static constexpr float kBurstRate = 3;  ///< the burst takes a third of a second
    static constexpr float kCoinScale = 0.5f;
    static constexpr int kSpeedMin = 8;  ///< flight speeds are whole numbers 8..11
    static constexpr int kSpeedMax = 11;
    static constexpr float kSpreadMin = 10;  ///< least burst offset on each axis

    /// One burst: where it starts and ends, how far the coins spread, and what each landed coin moves.
    struct Flight {
        engine::Vector3 from;
        engine::Vector3 to;
        float spread = 100;  ///< most burst offset on each axis
        int total = 0;       ///< each coin moves total / cointCount, rounded down; the rest is not moved
        int sign = 1;        ///< +1 pays coins, -1 takes them away
        std::function<void()> onCoinLanded;  ///< after the balance changed: the owner's labels
    };

    engine::Ref<engine::RectTransform> coinIcon;      ///< the counter's icon
    engine::Ref<engine::RectTransform> coinTemplate;  ///< one interface coin
    int cointCount = 10;
    engine::AnimationCurve coinCurve;  ///< progress of a coin's flight
    std::vector<engine::Ref<engine::RectTransform>> coins;
    std::vector<engine::Vector2> coinPositions;  ///< burst targets
    std::vector<float> coinTimers;               ///< flight progress
    std::vector<float> coinSpeeds;

    /// cointCount inactive copies of the template under `parent`, at half scale, and the state arrays.
    void MakeCoins(engine::Transform& parent);
    /// The coin sound, the burst, then the flights one coin after the other, each changing the balance.
    engine::Routine Burst(Flight flight);

    /// Moves at once what every running burst still owes; their coins then fly on without moving more.
    /// The coin manager runs it as the game quits and then writes the save, whichever quitting component
    /// writes first.
    static void SettleAll();
    /// Some running burst still has coins to move.
    static bool Owing();
    /// Whether a burst that takes coins away has not moved all of them yet: a coin unlock is refused
    /// meanwhile, so two quick unlocks cannot spend the same coins.
    static bool TakingAway();

private:
    struct Debt;
};

}  // namespace velmora
