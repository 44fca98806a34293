/*
 * Compares three pools that hand out objects in a ring but differ in how they treat objects in
 * use. The transform pool goes by the active switch, the particle pool ignores use, and the
 * interface pool asks the component itself. The fixture supplies two templates and a counter that
 * the over-use event drives.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/scene.h"
#include "support/harness.h"
#include "utility/pools/ring_pools.h"

using namespace engine;
using namespace Gadrin::PoolSystem;
using velmora::testing::Harness;

namespace {

// Records each interface call. Pick clears `ready` and only Prepare sets it again, so a spark that
// is ready after use proves that Prepare ran.
struct Spark : Component, IPoolable {
    bool ready = true;
    int inits = 0, picks = 0, prepares = 0;
    Transform& cachedTransform() override { return transform(); }
    void Init() override { ++inits; }
    void Pick() override {
        ++picks;
        ready = false;
    }
    bool IsReadyToPick() override { return ready; }
    void Prepare() override {
        ++prepares;
        ready = true;
    }
    void SetActive(bool active) override { object().SetActive(active); }
};

class RingPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        game = std::make_unique<Harness>([&](Scene& scene) {
            first = &scene.CreateTemplate("smoke");
            first->Add<Spark>();
            second = &scene.CreateTemplate("fire");
            second->Add<Spark>();
        });
    }

public:
    int overUse = 0;
    // Public because a test class derived from the fixture may not form &RingPoolTest::Count on a
    // protected member.
    void Count() { ++overUse; }

protected:
    std::unique_ptr<Harness> game;
    Ref<SceneObject> first, second;
};

}  // namespace

TEST_F(RingPoolTest, ATransformPoolHandsOutInactiveObjectsAndReportsOverUse) {
    TransformPool pool(std::vector<const Transform*>{&first->transform(), &second->transform()}, 3);
    pool.onOverUse.AddListener(this, &RingPoolTest::Count);
    SceneObject* container = game->scene().Find("smoke_pool");
    ASSERT_NE(container, nullptr);
    ASSERT_EQ(container->transform().childCount(), 3);
    // rfind with position 0 yields 0 just when the name begins with "fire"; whatever follows the
    // template's name is left open.
    EXPECT_EQ(container->transform().GetChild(1).object().name.rfind("fire", 0), 0u)
        << "the templates in turn";

    Transform* picked[4];
    for (Transform*& p : picked) p = &pool.Pick();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(picked[i], &container->transform().GetChild(i));
        EXPECT_TRUE(picked[i]->object().activeSelf());
    }
    EXPECT_EQ(picked[3], picked[0]) << "all in use: the one where the search began";
    EXPECT_EQ(overUse, 1);

    // Switching the object off is enough to free it. It is now the only free one, and after index
    // 2 the cursor wraps to 0.
    picked[2]->object().SetActive(false);
    EXPECT_EQ(&pool.PickSafe(), picked[2]);
    EXPECT_FALSE(picked[2]->object().activeSelf()) << "PickSafe does not activate";
    EXPECT_EQ(pool.order(), 0);
    pool.Reset();
    EXPECT_FALSE(picked[0]->object().activeSelf());
}

TEST_F(RingPoolTest, AParticlePoolGoesRoundWhateverIsInUse) {
    ParticlePool pool(first->transform(), 3);
    Transform* a = &pool.Pick();
    // Switched on to show that being active does not keep an object from coming round again on the
    // fourth pick.
    a->object().SetActive(true);
    pool.Pick();
    pool.Pick();
    EXPECT_EQ(&pool.Pick(), a);
    EXPECT_EQ(&pool.NextItemToPick(), pool.objects()[1].get());
}

TEST_F(RingPoolTest, AnInterfacePoolPicksThroughItsInterfaces) {
    InterfacePool<Spark> pool(*first->GetComponent<Spark>(), 3);
    pool.onOverUse.AddListener(this, &RingPoolTest::Count);
    for (Spark& spark : pool) EXPECT_EQ(spark.inits, 1);
    Spark& one = pool.Pick();
    // One plain pick makes one spark unready, which leaves two of the three in the filtered list.
    EXPECT_EQ(one.picks, 1);
    EXPECT_EQ(pool.GetObjects(true).size(), 2u);
    EXPECT_EQ(pool.PickReadyOne(), &pool[1]);
    EXPECT_EQ(pool.PickReadyOne(), &pool[2]);
    // The two searches above took the last ready sparks, so this one finds none, returns null and
    // raises the event once.
    EXPECT_EQ(pool.PickReadyOne(), nullptr);
    EXPECT_EQ(overUse, 1);
    pool.Reset();
    // Reset has to go through Prepare for the sparks to count as ready again.
    EXPECT_EQ(pool.GetObjects(true).size(), 3u);
    EXPECT_EQ(pool.order(), 0);
    EXPECT_DEATH(TransformPool(std::vector<const Transform*>{}, 3), "at least one template");
}
