/*
 * Exercises two kinds of pool. ObjectPool parks its elements under a container, tracks which are
 * out, and when none is parked either grows or asks a chooser. Pool hands its copies out in a
 * fixed ring, whatever state they are in. Templates are made while the harness builds its scene,
 * so the tests keep references to them and make the pools afterwards.
 */
#include "game_utility/pool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "game_utility/object_pool.h"
#include "support/harness.h"
#include "support/log_capture.h"

using velmora::testing::Harness;

namespace {

// The coin is switched on and off only in these two overrides, so its active state shows that the
// pool has called them.
struct Coin : velmora::Poolable {
    int setUps = 0;
    void SetUpAsNew() override {
        object().SetActive(true);
        ++setUps;
    }
    void Deactivate() override { object().SetActive(false); }
};

// Prepare does nothing, and an inactive copy stays inactive unless a test activates it.
struct Enemy : engine::Component, velmora::IPoolable {
    int kind = 0;
    void Prepare() override {}
};

std::vector<std::string> Names(const velmora::ObjectPool<Coin>& pool) {
    std::vector<std::string> names;
    for (const auto& coin : pool.pool) names.push_back(coin->object().name);
    return names;
}

}  // namespace

TEST(ObjectPool, ParksItsElementsAndGrowsByOneWhenExhausted) {
    engine::Ref<Coin> coinTemplate;
    engine::Ref<engine::Transform> parent;
    Harness game([&](engine::Scene& scene) {
        coinTemplate = scene.CreateTemplate("Coin").Add<Coin>();
        parent = scene.CreateObject("CoinManager").transform();
    });
    velmora::ObjectPool<Coin> pool;
    pool.capacity = 3;
    pool.template_ = coinTemplate;
    // Init reads the capacity and the template, so both are set before it.
    pool.Init(parent.get());
    EXPECT_EQ(pool.container->object().name, "Coin_Pool");
    EXPECT_EQ(pool.container->parent(), parent.get());
    EXPECT_EQ(Names(pool), (std::vector<std::string>{"Coin_1", "Coin_2", "Coin_3"}));
    for (const auto& coin : pool.pool) {
        EXPECT_TRUE(coin->InPool);
        EXPECT_FALSE(coin->object().activeSelf());
        EXPECT_EQ(coin->transform().parent(), pool.container.get());
    }

    velmora::testing::LogCapture log;
    std::vector<Coin*> picked;
    // Four picks from three parked coins: the fourth finds none, logs the error and makes Coin_4.
    for (int i = 0; i < 4; ++i) picked.push_back(&pool.Pick());
    EXPECT_EQ(Names(pool).back(), "Coin_4");
    // The parked ones go out in the order they were made, then the one made for want of any.
    std::vector<std::string> order;
    for (Coin* coin : picked) order.push_back(coin->object().name);
    EXPECT_EQ(order, (std::vector<std::string>{"Coin_1", "Coin_2", "Coin_3", "Coin_4"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No available elements in Coin pool!"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    for (Coin* coin : picked) {
        EXPECT_FALSE(coin->InPool);
        EXPECT_TRUE(coin->object().activeSelf());
        EXPECT_EQ(coin->transform().parent(), nullptr) << "an element in use lies at the scene root";
        EXPECT_EQ(coin->setUps, 1);
    }
    // The coin made on demand counts as out as well, so 4 are out of a pool whose capacity was 3.
    EXPECT_EQ(pool.OutOfPoolCount(), 4);

    // Returning puts the coin back under the container. It is then the only one parked, so the
    // next pick must give it out, without growing or logging again.
    picked[1]->ReturnToPool();
    EXPECT_EQ(picked[1]->transform().parent(), pool.container.get());
    EXPECT_EQ(&pool.Pick(), picked[1]) << "the first parked element in creation order";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST(ObjectPool, AskTheChooserWhenNothingIsParked) {
    engine::Ref<Coin> coinTemplate;
    Harness game([&](engine::Scene& scene) { coinTemplate = scene.CreateTemplate("Coin").Add<Coin>(); });
    velmora::ObjectPool<Coin> pool;
    pool.capacity = 1;
    pool.template_ = coinTemplate;
    // The chooser is given all the elements and may name one already in use. Here it returns the
    // only coin, so the second pick hands the same one out again and the pool stays at one.
    pool.Init(nullptr, [](const std::vector<engine::Ref<Coin>>& elements) { return elements.front().get(); });
    Coin& first = pool.Pick();
    EXPECT_EQ(&pool.Pick(), &first);
    EXPECT_EQ(pool.pool.size(), 1u);
}

TEST(GamePool, HandsOutItsCopiesInARingAndDisablesThemAll) {
    engine::Ref<Enemy> enemy;
    Harness game([&](engine::Scene& scene) { enemy = scene.CreateTemplate("Enemy").Add<Enemy>(); });
    velmora::Pool<Enemy> pool(*enemy, 15);
    ASSERT_EQ(pool.instances.size(), 15u);
    for (int i = 0; i < 15; ++i) {
        Enemy& picked = pool.Pick();
        EXPECT_EQ(&picked, pool.instances[i].get());
        EXPECT_FALSE(picked.object().activeSelf()) << "neither activated nor prepared";
        EXPECT_EQ(picked.transform().parent(), nullptr);
        // Activates the eight copies with even indices, so DisableAll meets both active and
        // inactive ones.
        if (i % 2 == 0) picked.object().SetActive(true);
    }
    // The sixteenth pick wraps round to index 0, although that copy is active: the ring does not
    // ask whether a copy is in use.
    EXPECT_EQ(&pool.Pick(), pool.instances[0].get());
    pool.DisableAll();
    for (const auto& instance : pool.instances) EXPECT_FALSE(instance->object().activeSelf());
}

TEST(GamePool, CopiesOfRandomTemplates) {
    std::vector<engine::Ref<Enemy>> templates;
    Harness game([&](engine::Scene& scene) {
        for (int kind = 0; kind < 2; ++kind) {
            Enemy& enemy = scene.CreateTemplate("Enemy" + std::to_string(kind)).Add<Enemy>();
            enemy.kind = kind;
            templates.emplace_back(enemy);
        }
    });
    velmora::Pool<Enemy> pool(templates, 40);
    // With several templates the first is kept as the pool's template_, whatever the copies were
    // made from.
    EXPECT_EQ(pool.template_, templates[0]);
    int kinds[2] = {};
    for (const auto& instance : pool.instances) ++kinds[instance->kind];
    // Of 40 copies about 20 of each kind are expected. The test sets no seed, so the bound is wide
    // enough for an uneven draw.
    EXPECT_GT(kinds[0], 5);
    EXPECT_GT(kinds[1], 5);
}

TEST(GamePool, APoolMadeWithoutInstancesMakesOneWhenPickedFromAndSaysSo) {
    engine::Ref<Enemy> enemy;
    Harness game([&](engine::Scene& scene) { enemy = scene.CreateTemplate("Enemy").Add<Enemy>(); });
    velmora::Pool<Enemy> pool(*enemy, 0);
    velmora::testing::LogCapture log;
    Enemy& first = pool.Pick();
    // The first pick made an instance, so the ring now has one element and comes straight back to
    // it, with no second warning.
    EXPECT_EQ(&pool.Pick(), &first);
    ASSERT_EQ(pool.instances.size(), 1u);
    EXPECT_FALSE(first.object().isTemplate());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "a pool without instances was picked from"));
}

TEST(GamePoolDeathTest, APoolWithoutATemplateStopsAsTheSceneIsBuilt) {
    // The block runs in a child process, which has to die with this text in its error output; the
    // test's own process goes on.
    EXPECT_DEATH(
        {
            Harness game;
            velmora::Pool<Enemy> pool(std::vector<engine::Ref<Enemy>>{}, 3);
        },
        "at least one template");
}
