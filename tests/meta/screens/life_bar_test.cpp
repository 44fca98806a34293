/*
 * Checks that the life bar shows as many hearts as there are lives and remembers when a life was
 * last lost. Five heart objects stand in a row, and the tests set the count and read which hearts
 * are active.
 */
#include <vector>

#include "engine/scene/scene_object.h"
#include "meta/screens/life_bar.h"
#include "screen_fixture.h"

using namespace engine;

namespace velmora::testing {
namespace {

class LifeBarTest : public ScreenTest {
protected:
    void SetUp() override {
        Boot([this](Scene& scene, RectTransform& canvas) {
            auto& bar = Panel(scene, "Lives", canvas);
            lifeBar = bar.object().Add<LifeBar>();
            for (int i = 0; i < 5; ++i) lifeBar->hearts.push_back(&scene.CreateObject("Heart", &bar));
        });
    }
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const auto& heart : lifeBar->hearts) shown.push_back(heart->activeSelf());
        return shown;
    }
    Ref<LifeBar> lifeBar;
};

TEST_F(LifeBarTest, ShowsOneHeartALifeAndRecordsOnlyALoss) {
    lifeBar->lives(3);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true, false, false}));
    // The first count that is set is no loss, so the time stays at zero.
    EXPECT_EQ(lifeBar->lastLoss, 0);

    Run(0.5);
    lifeBar->lives(2);
    float lost = lifeBar->lastLoss;
    EXPECT_GT(lost, 0.4f);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false, false, false}));
    Run(0.5);
    EXPECT_NEAR(lifeBar->TimeSinceLastLoss(), 0.5f, 0.05f);

    // Neither a gain nor setting the same count again may touch the recorded time; only a drop
    // does.
    lifeBar->lives(3);
    lifeBar->lives(3);
    EXPECT_EQ(lifeBar->lastLoss, lost);
    EXPECT_EQ(lifeBar->lives(), 3);
}

}  // namespace
}  // namespace velmora::testing
