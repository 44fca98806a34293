#pragma once
// The field coins and the coin account.

#include <deque>
#include <optional>
#include <vector>

#include "core/engine_types.h"
#include "engine/base/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "meta/coins/coin.h"

namespace velmora {

/// During a run places a coin now and then at shuffled points of a grid over the field (at most maxCoins
/// at once) and counts collected ones into the save's coins, without writing it. The end of a run collects
/// (win) or hides (fail, abandon) what is left.
class CoinManager : public engine::Component {
public:
    static constexpr float kGridMargin = 30;
    static constexpr float kGridTopMargin = 50;
    static constexpr float kGridStep = 40;
    static constexpr float kGridJitter = 10;

    /// The world point under the coin counter's icon, where collected coins fly.
    static inline engine::Vector3 CoinFlyPos;

    CoinPool pool;
    float coinSpawnY = 0;
    int maxCoins = 0;
    int averageCoinDelta = 0;  ///< mean seconds between two coins
    engine::Ref<engine::BoxCollider> dontSpawnCoinsIn;
    std::deque<engine::Vector3> spawnPoints;  ///< shuffled, used as a ring
    std::vector<engine::Ref<Coin>> activeCoins;
    std::optional<float> coinAvailableAt;  ///< when the next coin is placed

    /// The save's coins (not written).
    static int Amount();
    static void Amount(int value);
    /// Adds `delta` to the save's coins, held within the 32-bit range (not written).
    static void Change(long long delta);

    void PickUpAllActiveCoins();
    void HideAllCoins();  ///< back to the pool, uncounted
    std::deque<engine::Vector3> GenerateSpawnPoints() const;
    void OnCoinPickedUp(Coin& coin);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    /// Settles the coin bursts still running and, when that moved coins, writes the save, whichever of
    /// the quitting components writes it first.
    void OnApplicationQuit() override;
};

}  // namespace velmora
