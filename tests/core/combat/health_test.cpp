// Hit points: the bar follows them and a death is reported once until they rise again.

#include <gtest/gtest.h>

#include "core/combat/health.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "support/harness.h"

namespace velmora::testing {
namespace {

// Boots an object whose Health has 4 points, a child transform as its bar and a listener that
// counts deaths, then moves the points through Restore and the HP setter. The fixture is built
// anew for each test, so the count starts at zero.
class HealthTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness = std::make_unique<Harness>([this](engine::Scene& scene) {
            engine::SceneObject& craft = scene.CreateObject("Craft");
            engine::SceneObject& fill = scene.CreateObject("Bar", &craft.transform());
            Health& h = craft.Add<Health>();
            h.maxHP = 4;
            h.bar = fill.transform();
            h.onDeath.AddListener(std::function<void()>([this] { ++deaths; }));
            health = h;
        });
        harness->Step();
    }

    std::unique_ptr<Harness> harness;
    engine::Ref<Health> health;
    int deaths = 0;
};

TEST_F(HealthTest, TheBarShowsTheShareOfPointsLeft) {
    health->Restore();
    EXPECT_EQ(health->HP(), 4);
    EXPECT_FLOAT_EQ(health->bar->localScale().x, 1);
    health->HP(2);
    // 2 of 4 points scales the bar to 2 / 4 = 0.5 along x.
    EXPECT_FLOAT_EQ(health->bar->localScale().x, 0.5f);
    health->HP(-3);  // below zero the bar stays as it was
    EXPECT_FLOAT_EQ(health->bar->localScale().x, 0.5f);
}

TEST_F(HealthTest, ADeathIsReportedOnceUntilThePointsRiseAgain) {
    health->Restore();
    health->HP(0);
    health->HP(0);
    // The repeated 0 and the -1 arrive when the points are already gone, so neither may add to the
    // count.
    health->HP(-1);
    EXPECT_EQ(deaths, 1);
    health->Restore();
    // Restore brought the points back to 4, so this lands on exactly 0 and must count as a second
    // death.
    health->HP(health->HP() - 4);
    EXPECT_EQ(deaths, 2);
}

}  // namespace
}  // namespace velmora::testing
