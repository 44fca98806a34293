/*
 * Times the start arrows against an Animation holding three short clips. Boot builds the panel and
 * registers the clips before StartGameArrows joins the same object. The tests then move time with
 * Run and ask which clip is playing.
 */
#include <memory>
#include <string>

#include "engine/graphics/animation.h"
#include "engine/scene/time.h"
#include "meta/screens/start_game_arrows.h"
#include "screen_fixture.h"

using namespace engine;

namespace velmora::testing {
namespace {

class StartGameArrowsTest : public ScreenTest {
protected:
    void SetUp() override {
        Boot([this](Scene& scene, RectTransform& canvas) {
            SceneObject& object = Panel(scene, "Arrows", canvas).object();
            animation = object.Add<Animation>();
            animation->playAutomatically = false;
            for (std::string name : {"ArrowsAppear", "ArrowsPop", "ArrowsLeave"}) {
                // The curve runs from 0 to 0.5 s, so that is the clip's length and the figure the
                // waits below are chosen around.
                auto clip = std::make_shared<AnimationClip>();
                clip->SetCurve("", AnimatedProperty::PositionX, AnimationCurve::Linear(0, 1, 0.5f, 2));
                animation->AddClip(clip, name);
            }
            arrows = object.Add<StartGameArrows>();
        });
    }
    Ref<Animation> animation;
    Ref<StartGameArrows> arrows;
};

TEST_F(StartGameArrowsTest, AppearPopsOnceItsClipHasPlayed) {
    arrows->Appear(0);
    EXPECT_TRUE(animation->IsPlaying("ArrowsAppear"));
    // 0.3 s is inside the 0.5 s clip; the second 0.3 makes 0.6 s, just past its end.
    Run(0.3);
    EXPECT_TRUE(animation->IsPlaying("ArrowsAppear"));
    Run(0.3);
    EXPECT_TRUE(animation->IsPlaying("ArrowsPop"));
}

TEST_F(StartGameArrowsTest, LeaveWaitsInGameTime) {
    Time::timeScale(0);
    arrows->Leave(0.5f);
    // At time scale 0 a whole second adds nothing to the 0.5 s delay, which only runs down once
    // the scale is 1 again.
    Run(1);
    EXPECT_FALSE(animation->IsPlaying("ArrowsLeave"));
    Time::timeScale(1);
    Run(0.6);
    EXPECT_TRUE(animation->IsPlaying("ArrowsLeave"));
}

}  // namespace
}  // namespace velmora::testing
