#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "meta/coins/coin.h"
#include "meta/coins/coin_manager.h"
#include "world/screens/menu_parts.h"

namespace velmora::world {

namespace {

constexpr float kPickupRadius = 16;  ///< a little wider than the craft, so a near pass collects
constexpr float kCoinHeight = 12;    ///< above the ground, below the flying aircraft
constexpr int kMaxCoins = 3;
constexpr int kSecondsBetweenCoins = 5;
constexpr int kPoolSize = 8;       ///< the field's coins and those still flying to the counter
constexpr float kSpinSpeed = 220;  ///< degrees a second: the coin flips about the screen's up axis
constexpr float kModelScale = 2;   ///< the model is a 6-unit disc; the field shows it a third of a craft wide

/// Turns its object about a local axis, so that a coin lying face up to the camera flips as it waits.
class Spin : public engine::Component {
public:
    engine::Vector3 axis = engine::Vector3::forward();
    float speed = kSpinSpeed;

    void Update() override { transform().Rotate(axis, speed * engine::Time::deltaTime()); }
};

engine::SceneObject& CoinTemplate(World& world) {
    engine::SceneObject& coin = world.scene.CreateTemplate("Coin");
    coin.Add<Coin>().distToPickup = kPickupRadius;
    auto& sound = coin.Add<engine::AudioSource>();
    sound.playOnAwake = false;
    engine::SceneObject& model = world.scene.CreateObject("Model", &coin.transform());
    model.Add<engine::MeshRenderer>(world.Model("coin"), std::make_shared<engine::Material>());
    model.transform().localScale(engine::Vector3::one() * kModelScale);
    model.Add<Spin>();
    return coin;
}

}  // namespace

void BuildFieldCoins(World& world) {
    auto& manager = world.scene.CreateObject("Coins").Add<CoinManager>();
    manager.pool.capacity = kPoolSize;
    manager.pool.template_ = *CoinTemplate(world).GetComponent<Coin>();
    manager.coinSpawnY = kCoinHeight;
    manager.maxCoins = kMaxCoins;
    manager.averageCoinDelta = kSecondsBetweenCoins;
    world.coins = manager;
}

}  // namespace velmora::world
