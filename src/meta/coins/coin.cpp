/*
 * Takes a coin from its rise, through the test of the craft's distance, to its flight to the
 * counter and back to the pool. Setting pickedUp passes control of the position from Update to the
 * FlyToUI routine. A reused coin needs both SetUpAsNew and Appear, as only Appear clears pickedUp.
 */
#include "meta/coins/coin.h"

#include "core/flight/player.h"
#include "core/run/mission_controller.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "meta/coins/coin_manager.h"
#include "meta/coins/coins_ui.h"
#include "meta/screens/ui_manager.h"

namespace velmora {

namespace {

engine::Vector3 Flat(engine::Vector3 point) {
    return engine::Vector3(point.x, 0, point.z);
}

}  // namespace

void Coin::Appear(engine::Vector3 targetPoint) {
    targetPosition = targetPoint;
    transform().position(targetPoint + kRiseDepth * engine::Vector3::down());
    pickedUp = false;
}

void Coin::PickUp() {
    // Set before anything else, so that no later Update moves the coin or collects it twice.
    pickedUp = true;
    StartRoutine(FlyToUI());
    if (!OnCoinPickedUp.empty()) OnCoinPickedUp.Invoke(*this);
}

void Coin::SetUpAsNew() {
    transform().rotation(defaultRot);
    transform().localScale(engine::Vector3::one());
    object().SetActive(true);
}

void Coin::Deactivate() {
    StopAllRoutines();
    object().SetActive(false);
}

void Coin::Awake() {
    defaultRot = transform().rotation();
}

void Coin::Update() {
    if (pickedUp) return;
    engine::Transform& self = transform();
    self.position(engine::Vector3::MoveTowards(self.position(), targetPosition,
                                               kRiseSpeed * engine::Time::deltaTime()));
    MissionController* run = MissionController::Instance();
    if (run == nullptr || !run->player) return;
    const engine::Vector3 craft = run->player->transform().position();
    // Height is left out, so a coin still rising can be collected. An offset of 1 in x and 2 in z
    // gives 5, which is inside a radius of 3, squared to 9.
    if ((Flat(self.position()) - Flat(craft)).sqrMagnitude() < distToPickup * distToPickup) PickUp();
}

engine::Routine Coin::FlyToUI() {
    engine::Transform& self = transform();
    const engine::Vector3 target = CoinManager::CoinFlyPos;
    const float totalDist = engine::Vector3::Distance(self.position(), target);
    while (self.position() != target) {
        const float dt = engine::Time::deltaTime();
        self.position(engine::Vector3::MoveTowards(self.position(), target, kFlySpeed * dt));
        self.Rotate(engine::Vector3(0, 0, kFlySpin * dt));
        const float remaining = engine::Vector3::Distance(self.position(), target);
        // Halfway there the scale is 1 + 2 * 0.5 = 2. A coin that starts at its target does not
        // enter the loop, so totalDist is not 0 here.
        const float scale = 1 + kArrivalGrowth * (1 - remaining / totalDist);
        self.localScale(engine::Vector3(scale, scale, scale));
        co_await engine::EndOfFrame();
    }
    if (CoinsUI* counter = UIManager::Coins()) counter->PopUI();
    ReturnToPool();
}

}  // namespace velmora
