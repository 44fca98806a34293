// Field coins: the spawn grid over the play field, and collecting or hiding what lies on the field.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "core/field/camera_controller.h"
#include "core/save/save_manager.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "meta/coins/coin.h"
#include "meta/coins/coin_manager.h"
#include "support/harness.h"

namespace velmora {
namespace {

class FieldCoins : public ::testing::Test {
protected:
    std::unique_ptr<testing::Harness> game;
    engine::Ref<CoinManager> manager;

    // The corners have to be set before the harness boots, because the manager works out its spawn
    // points from them while the scene starts.
    void SetUp() override {
        // A play field from x -100 to 100 and z -200 to 200.
        CameraController::frustrumCorners = {engine::Vector3(-100, 0, -200), engine::Vector3(100, 0, -200),
                                             engine::Vector3(100, 0, 200), engine::Vector3(-100, 0, 200)};
        game.reset(new testing::Harness([this](engine::Scene& scene) {
            auto& coinTemplate = scene.CreateTemplate("Coin");
            manager = scene.CreateObject("Coins").Add<CoinManager>();
            manager->pool.template_ = &coinTemplate.Add<Coin>();
            // Enough for the largest number of coins a test places.
            manager->pool.capacity = 3;
            manager->coinSpawnY = 5;
        }));
        game->Step();
        SaveManager::LoadedSave().coins = 0;
    }

    // Puts coins on the field without waiting for a spawn. Each is taken from the pool, shown at x
    // 0, 10, 20 and so on, and entered in activeCoins by hand, where collecting and hiding look
    // for it.
    void Place(int count) {
        for (int i = 0; i < count; ++i) {
            Coin& coin = manager->pool.Pick();
            coin.Appear(engine::Vector3(10.0f * i, 5, 0));
            manager->activeCoins.emplace_back(coin);
        }
    }
};

TEST_F(FieldCoins, TheGridCoversTheFieldBelowTheTopBand) {
    const auto points = manager->GenerateSpawnPoints();
    // The grid starts 30 units inside the left and near edges. In z it runs -170, -130 and on to
    // 110, eight rows; the next, 150, is already outside.
    EXPECT_EQ(points.size(), 4u * 8u);  // x at -70, -30, 10, 50; z from -170 below 150, every 40
    for (const engine::Vector3& p : points) {
        EXPECT_EQ(p.y, 5);
        EXPECT_GE(p.x, -70);
        EXPECT_LE(p.x, 60);
        EXPECT_GE(p.z, -170);
        EXPECT_LE(p.z, 140);
    }
    EXPECT_EQ(manager->spawnPoints.size(), points.size());  // built before the first frame
}

TEST_F(FieldCoins, CollectingCountsAtOnceAndTheCoinsFlyHome) {
    Place(3);
    manager->PickUpAllActiveCoins();
    // The balance is complete before any frame has run, so it does not depend on the flight.
    EXPECT_EQ(CoinManager::Amount(), 3);
    EXPECT_TRUE(manager->activeCoins.empty());
    // Coins go back to the pool only after their flight, which these frames allow for.
    game->Step(120);
    EXPECT_EQ(manager->pool.OutOfPoolCount(), 0);
}

TEST_F(FieldCoins, HidingReturnsCoinsUncounted) {
    Place(2);
    // Any set value will do; hiding has to clear it.
    manager->coinAvailableAt = 12;
    manager->HideAllCoins();
    EXPECT_EQ(CoinManager::Amount(), 0);
    EXPECT_TRUE(manager->activeCoins.empty());
    EXPECT_FALSE(manager->coinAvailableAt);
    // No flight here: the coins are back in the pool without a frame in between.
    EXPECT_EQ(manager->pool.OutOfPoolCount(), 0);
}

}  // namespace
}  // namespace velmora
