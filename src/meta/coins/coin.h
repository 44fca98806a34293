#pragma once
// A coin on the play field.

#include "engine/base/quaternion.h"
#include "engine/base/vector3.h"
#include "engine/scene/event.h"
#include "engine/scene/routine.h"
#include "game_utility/object_pool.h"
#include "game_utility/poolable.h"

namespace velmora {

class Coin;
using CoinPool = ObjectPool<Coin>;

/// Rises into place, waits to be collected by the craft flying close, then flies to the coin counter and
/// returns to its pool. Collecting counts at once; the counter pops when the coin arrives.
class Coin : public Poolable {
public:
    static constexpr float kRiseDepth = 10;  ///< it starts this far below its place
    static constexpr float kRiseSpeed = 30;
    static constexpr float kFlySpeed = 1000;
    static constexpr float kFlySpin = 300;      ///< degrees a second about its z axis
    static constexpr float kArrivalGrowth = 2;  ///< scale 1 at the start, 3 on arrival

    static inline engine::Event<Coin&> OnCoinPickedUp;

    float distToPickup = 0;  ///< the pickup radius, in the ground plane
    engine::Vector3 targetPosition;
    bool pickedUp = false;
    engine::Quaternion defaultRot;

    void Appear(engine::Vector3 targetPoint);
    void PickUp();
    void SetUpAsNew() override;
    void Deactivate() override;

    void Awake() override;
    void Update() override;

private:
    engine::Routine FlyToUI();
};

}  // namespace velmora
