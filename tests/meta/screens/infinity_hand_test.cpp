/*
 * Samples the position of a hand that moves in a figure eight, and checks how a delayed Leave and
 * a later Appear combine. The path is read from the hand image's anchored position, relative to
 * its root.
 */
#include "meta/screens/infinity_hand.h"
#include "engine/ui/canvas_group.h"
#include "screen_fixture.h"

using namespace engine;

namespace velmora::testing {
namespace {

class InfinityHandTest : public ScreenTest {
protected:
    void SetUp() override {
        Boot([this](Scene& scene, RectTransform& canvas) {
            auto& root = Panel(scene, "Hand", canvas);
            root.object().Add<CanvasGroup>();
            hand = root.object().Add<InfinityHand>();
            hand->handT = &Panel(scene, "Image", root);
        });
    }
    Vector2 At() const { return hand->handT->anchoredPosition(); }
    Ref<InfinityHand> hand;
};

TEST_F(InfinityHandTest, DrawsAFigureEightOfTwoCirclesThroughTheOrigin) {
    hand->Appear(0);
    EXPECT_TRUE(hand->moving);
    // The right circle runs down first, counter-clockwise, and is farthest out halfway.
    Run(0.5);
    // The right circle has radius 100 around (100, 0) and takes 2 s. From the origin, a quarter
    // turn in 0.5 s gives (100, -100), and half a turn gives (200, 0).
    EXPECT_NEAR(At().x, 100, 4);
    EXPECT_NEAR(At().y, -100, 4);
    Run(0.5);
    EXPECT_NEAR(At().x, 200, 1);
    EXPECT_NEAR(At().y, 0, 4);
    Run(1.0);
    EXPECT_NEAR(At().magnitude(), 0, 6);
    // Then the left circle, clockwise: down and to the left.
    Run(0.5);
    EXPECT_FALSE(hand->rightCircle);
    EXPECT_NEAR(At().x, -100, 4);
    EXPECT_NEAR(At().y, -100, 4);
}

TEST_F(InfinityHandTest, APendingLeaveHidesAHandThatAppearedAfterIt) {
    // Appear does not cancel the leave that is due after 1 s, so the hand moves at 0.5 s and is
    // gone by 1.1 s.
    hand->Leave(1);
    hand->Appear(0);
    Run(0.5);
    EXPECT_TRUE(hand->moving);
    EXPECT_EQ(hand->targetAlpha, 1);
    Run(0.6);
    EXPECT_FALSE(hand->moving);
    EXPECT_EQ(hand->targetAlpha, 0);
}

}  // namespace
}  // namespace velmora::testing
