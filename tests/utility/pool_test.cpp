/*
 * Checks how a pool builds copies of its templates and hands them out by a cursor, which the tests
 * read through order(). Some tests build a Pool directly, others go through a PoolContainer asset
 * whose Init creates the pool, and one lets a PoolManager do that on waking. The fixture's
 * templates feed them all. Most expectations compare object addresses or indices, since copies of
 * one template are otherwise alike.
 */
#include "utility/pools/pool.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/assets.h"
#include "engine/scene/scene.h"
#include "support/harness.h"
#include "utility/pools/pool_container.h"
#include "utility/pools/pool_manager.h"

using namespace Gadrin;
using namespace Gadrin::PoolSystem;
using velmora::testing::Harness;

namespace {

struct Shot : PooledObject<Shot> {
    // Copied along with the template, so it tells which template a pooled object came from.
    int kind = 0;
    // Counts calls, so a test can tell one Prepare from none or two.
    int prepared = 0;
    PoolContainer<Shot>* owner = nullptr;

    PoolContainer<Shot>* pool() const override { return owner; }
    void pool(PoolContainer<Shot>* value) override { owner = value; }
    void Prepare() override { ++prepared; }
};

class PoolTest : public ::testing::Test {
protected:
    PoolTest()
        : game([this](engine::Scene& scene) {
              // The kind equals the template's index, which lets tests work out the kind expected
              // at a pool position.
              for (int kind = 0; kind < 3; ++kind) {
                  Shot& shot = scene.CreateTemplate("Shot" + std::to_string(kind)).Add<Shot>();
                  shot.kind = kind;
                  templates.emplace_back(shot);
              }
          }) {}

    /// An asset of `size` copies of the first template.
    PoolContainer<Shot>& Container(int size, bool adjustCapacity) {
        auto asset = std::make_unique<PoolContainer<Shot>>();
        asset->templates = {templates[0]};
        asset->m_size = size;
        asset->m_adjustCapacity = adjustCapacity;
        // Taken before the move below, after which `asset` is null; the container then lives on in
        // the asset registry.
        PoolContainer<Shot>& container = *asset;
        engine::Assets::Add("Pools/Shots", std::move(asset));
        container.Init();
        return container;
    }
    // Compares addresses, not contents, and gives -1 for a shot that is not in this pool.
    static int IndexOf(const Pool<Shot>& pool, const Shot& shot) {
        for (int i = 0; i < static_cast<int>(pool.objects().size()); ++i) {
            if (&pool[i] == &shot) return i;
        }
        return -1;
    }

    std::vector<engine::Ref<Shot>> templates;  // before the harness, whose scene fills it
    Harness game;
};

}  // namespace

TEST_F(PoolTest, HandsOutInStrictRoundRobinWhetherInUseOrNot) {
    PoolContainer<Shot>& container = Container(10, false);
    Pool<Shot>& pool = *container.pool();
    for (Shot& shot : pool) EXPECT_FALSE(shot.object().activeSelf());
    for (int i = 0; i < 10; ++i) {
        Shot& shot = container.Pick();
        EXPECT_EQ(IndexOf(pool, shot), i);
        EXPECT_TRUE(shot.object().activeSelf());
        EXPECT_TRUE(shot.isActive());
    }
    // Ten picks bring the cursor back to 0, and the eleventh takes that object without asking
    // whether it is in use.
    EXPECT_EQ(IndexOf(pool, container.Pick()), 0) << "object 0 is still active, and comes again";
    EXPECT_EQ(pool.objects().size(), 10u);
    EXPECT_EQ(pool[0].cachedTransform(), &pool[0].transform());
}

TEST_F(PoolTest, WithCapacityAdjustmentEachPickPastTheEndAddsACopy) {
    PoolContainer<Shot>& container = Container(10, true);
    Pool<Shot>& pool = *container.pool();
    std::vector<Shot*> first;
    for (int i = 0; i < 10; ++i) first.push_back(&container.Pick());
    // Growth comes with the pick that moves the cursor past the last index, not with the next one:
    // pick 10 hands out index 9 and already adds index 10. Picks 11 and 12 do the same, which
    // makes 13 objects.
    EXPECT_EQ(pool.objects().size(), 11u) << "the tenth pick passed the end";
    EXPECT_EQ(container.m_size, 11);
    EXPECT_EQ(IndexOf(pool, container.Pick()), 10);
    EXPECT_EQ(IndexOf(pool, container.Pick()), 11);
    EXPECT_EQ(pool.objects().size(), 13u);
    // Growing must not move the existing shots, since callers hold pointers to them.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(&pool[i], first[i]);
}

TEST_F(PoolTest, CopiesTakeTheTemplatesInTurnUnderOneContainer) {
    Pool<Shot> pool(templates, 7, [] {});
    std::vector<int> kinds;
    for (Shot& shot : pool) {
        kinds.push_back(shot.kind);
        EXPECT_EQ(shot.transform().parent()->object().name, "Shot0_pool");
        EXPECT_FALSE(shot.object().isTemplate());
    }
    // Copy i comes from template i % 3, so seven copies end on kind 0 again. The shared parent is
    // named after the first template.
    EXPECT_EQ(kinds, (std::vector<int>{0, 1, 2, 0, 1, 2, 0}));
    EXPECT_EQ(pool.GetObjects().size(), 7u);
}

TEST_F(PoolTest, IncreaseCapacityAppendsInactiveCopiesAndKeepsTheOthers) {
    Pool<Shot> pool(templates, 5, [] {});
    const std::vector<Shot*> before = pool.GetObjects();
    pool.IncreaseCapacity(2);
    ASSERT_EQ(pool.objects().size(), 7u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(&pool[i], before[i]);
    for (int i = 5; i < 7; ++i) {
        EXPECT_FALSE(pool[i].object().activeSelf());
        EXPECT_FALSE(pool[i].isActive());
        EXPECT_EQ(pool[i].transform().parent()->object().name, "Shot0_pool");
    }
}

TEST_F(PoolTest, ASecondInitBuildsNothing) {
    PoolContainer<Shot>& container = Container(3, false);
    Pool<Shot>* pool = container.pool();
    // The object count would also show copies that a second Init built beside the existing pool.
    const std::size_t objects = game.scene().objectCount();
    container.Init();
    EXPECT_EQ(container.pool(), pool);
    EXPECT_EQ(game.scene().objectCount(), objects);
}

TEST_F(PoolTest, ReadinessIsThePoolsRecordNotTheObjectsSwitch) {
    Pool<Shot> pool(*templates[0], 3, [] {});
    // Pick takes 0 and leaves the cursor on 1, so two skips go by way of 2 back to 0.
    pool.Pick();                        // 0 in use
    pool[0].object().SetActive(false);  // off by other means: still in use for the pool
    EXPECT_TRUE(pool[0].isActive());
    pool.SkipNext();
    pool.SkipNext();  // the cursor is back on 0
    // The search passes over 0, which the pool still records as in use, takes 1 and leaves the
    // cursor on 2.
    EXPECT_EQ(IndexOf(pool, *pool.PickReadyOne()), 1);
    EXPECT_EQ(pool.order(), 2);
    // Looking up the next ready object neither takes it nor moves the cursor.
    EXPECT_EQ(IndexOf(pool, pool.NextReadyItemToPick()), 2);
    EXPECT_EQ(pool.order(), 2);
    EXPECT_EQ(pool.GetObjects(true), std::vector<Shot*>{&pool[2]});
}

TEST_F(PoolTest, SearchesThatFindNothingRaiseOverUse) {
    Pool<Shot> pool(*templates[0], 3, [] {});
    int overUse = 0;
    pool.onOverUse.AddListener([&] { ++overUse; });
    // Three picks use up the pool and return the cursor to 0.
    for (int i = 0; i < 3; ++i) pool.Pick();
    pool.SkipNext();  // the search begins at 1
    EXPECT_EQ(pool.PickReadyOne(), nullptr);
    EXPECT_EQ(overUse, 1);
    EXPECT_EQ(pool.order(), 2) << "one past where the search began";
    // Unlike PickReadyOne, this search never comes back empty-handed here: it raises the event and
    // still returns the object at the cursor.
    EXPECT_EQ(IndexOf(pool, pool.NextReadyItemToPick()), 2) << "the unready object at the cursor";
    EXPECT_EQ(overUse, 2);
}

TEST_F(PoolTest, PickWithAFilterStaysOnTheObjectItHandsOut) {
    Pool<Shot> pool(templates, 6, [] {});
    // The kinds run 0, 1, 2, 0, 1, 2, so the first match is index 2. The cursor stays there,
    // whereas a plain Pick would move on to 3.
    Shot* two = pool.Pick([](Shot& shot) { return shot.kind == 2; });
    EXPECT_EQ(IndexOf(pool, *two), 2);
    EXPECT_EQ(pool.order(), 2);
    EXPECT_TRUE(two->isActive());
    EXPECT_EQ(pool.Pick([](Shot& shot) { return shot.kind == 7; }), nullptr);
    EXPECT_EQ(pool.order(), 2) << "a whole turn without a match";
}

TEST_F(PoolTest, ResetActsOnlyAfterAPick) {
    Pool<Shot> pool(*templates[0], 3, [] {});
    // Switches the object on directly, without a pick, so the pool has nothing recorded for Reset
    // to undo.
    pool[1].SetActive(true);
    pool.Reset();
    EXPECT_TRUE(pool[1].object().activeSelf()) << "never picked from: nothing to reset";
    pool.Pick();
    pool.Pick();
    pool.Reset();
    EXPECT_EQ(pool.order(), 0);
    for (Shot& shot : pool) EXPECT_FALSE(shot.object().activeSelf());
    // A count of exactly 1 also shows that neither Pick nor Reset had called Prepare on its own.
    pool.Prepare();
    for (Shot& shot : pool) EXPECT_EQ(shot.prepared, 1);
}

TEST_F(PoolTest, AManagerInitialisesItsAssetsWhenItWakes) {
    auto asset = std::make_unique<PoolContainer<Shot>>();
    asset->templates = {templates[1]};
    asset->m_size = 2;
    PoolContainer<Shot>* container = asset.get();
    engine::Assets::Add("Pools/Manager", std::move(asset));
    engine::SceneObject& holder = game.scene().CreateObject("managed");
    // The holder must be off before the manager is added: it then wakes at SetActive(true), when
    // its pool list is already filled. Added to an active object, it would wake with an empty
    // list.
    holder.SetActive(false);
    PoolManager& manager = holder.Add<PoolManager>();
    manager.pools = {container};
    holder.SetActive(true);
    ASSERT_NE(container->pool(), nullptr);
    EXPECT_EQ(container->pool()->objects().size(), 2u);
    EXPECT_EQ(PoolManager::instance(), &manager);
}

TEST_F(PoolTest, APoolWithoutObjectsStopsWithAMessageWhenBuilt) {
    // The death test runs the statement in a child process, so the abort does not end this run.
    EXPECT_DEATH(Pool<Shot>(*templates[0], 0, [] {}), "at least one template and one object");
}
