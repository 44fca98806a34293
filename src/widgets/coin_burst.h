#pragma once
// A screen that bursts pooled coin images from a point, lets them drift while their burst velocity dies
// down, then flies each to a destination, adding its share of a reward to a displayed amount as it arrives;
// when the last has arrived the amount is set to exactly the old amount plus the reward. Game time: a
// paused game holds the coins where they are.

#include <functional>
#include <vector>

#include "engine/base/vector3.h"
#include "utility/misc/random_range.h"
#include "widgets/screen.h"

namespace Morvane {

class MVNCoinBurst : public MVNScreen {
public:
    using CoinSetter = std::function<void(int)>;
    using CoinGetter = std::function<int()>;

    struct Coin {
        bool isActive = false;
        float speed = 0;
        engine::Ref<engine::RectTransform> rect;
        engine::Vector3 velocity;
        float damp = 0;
        float startBurstDuration = 0;  ///< seconds left in the burst phase
        bool startBurstEnded = false;
    };

    /// A coin's flight rate: the share of the way it covers a second.
    Gadrin::RandomFloatRange m_speedRange{8, 12};
    /// Each component of a coin's burst velocity.
    Gadrin::RandomFloatRange m_startBurstVeliocity{8, 12};
    /// The rate at which the burst velocity dies down.
    Gadrin::RandomFloatRange m_startDamp{8, 12};
    /// Seconds of a coin's burst phase.
    Gadrin::RandomFloatRange m_startBurstDuration{8, 12};
    /// Coins in the pool: the most shown at once.
    int m_coinPoolSize = 10;
    engine::Ref<engine::RectTransform> m_coinTemplate;
    engine::Ref<engine::RectTransform> m_coinDestinationRect;

    bool isBursting() const { return m_isBursting; }
    const std::vector<Coin>& coins() const { return m_coinPool; }

    using MVNScreen::Init;
    /// Also fills the pool with copies of the coin template, under this object.
    void Init(MVNCanvas* canvas) override;
    /// Bursts `coinCount` coins (as many as the pool has at most) from a world point and counts `reward`
    /// onto the amount that `getter` reads and `setter` writes. Ignored while a burst runs.
    void Burst(int coinCount, engine::Vector3 coinStartPoint, int reward, CoinSetter coinSetter,
               CoinGetter coinGetter);

    void Update() override;

private:
    /// One step of a coin's flight; true when it arrived.
    bool Step(Coin& coin, float dt, engine::Vector3 destination);

    bool m_isBursting = false;
    CoinSetter m_setter;
    CoinGetter m_getter;
    std::vector<Coin> m_coinPool;
    int m_currentReward = 0;
    int m_currentCoinCount = 0;
    int m_currentTargetCoinAmount = 0;
};

}  // namespace Morvane
