/*
 * Follows the tutorial overlay from its initial state through the goal label's fade to the end
 * card and its hiding. SetUp wires the overlay's references by hand, with both fade groups under
 * one root. The single test is one sequence: each step starts from the state the previous one
 * left, so the order of calls matters.
 */
#include "meta/screens/tutorial_ui.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "meta/screens/fadeable_c_group.h"
#include "screen_fixture.h"

using namespace engine;

namespace velmora::testing {
namespace {

class TutorialUITest : public ScreenTest {
protected:
    void SetUp() override {
        Boot([this](Scene& scene, RectTransform& canvas) {
            auto& root = FullScreen(scene, "Tutorial", canvas);
            overlay = root.object().Add<TutorialUI>();
            // Pointers to the two members let one loop build both groups and fill in the overlay's
            // references.
            for (Ref<FadeableCGroup>* group : {&overlay->inProgressGroup, &overlay->endGroup}) {
                auto& rect = FullScreen(scene, "Group", root);
                rect.object().Add<CanvasGroup>();
                *group = rect.object().Add<FadeableCGroup>();
            }
            overlay->leftArrow = &scene.CreateObject("Left", &root);
            overlay->rightArrow = &scene.CreateObject("Right", &root);
            overlay->goalLabel = &Box(scene, "Goal", root).object().Add<Text>();
            overlay->tutorialLabel = &Box(scene, "Caption", root).object().Add<Text>();
        });
    }
    Ref<TutorialUI> overlay;
};

TEST_F(TutorialUITest, TheGoalFadesInHalfASecondAndTheEndCardFollowsTheRun) {
    overlay->SetInitialState();
    EXPECT_FALSE(overlay->leftArrow->activeSelf());
    EXPECT_EQ(overlay->goalLabel->color.a, 0);
    EXPECT_TRUE(overlay->tutorialLabel->enabled());
    EXPECT_EQ(overlay->inProgressGroup->targetAlpha, 1);
    EXPECT_FALSE(overlay->IsEndGroupVisible());

    overlay->goalLabel->text("LAND IT");
    // Only the target is set here; the label's own alpha moves towards it as frames run.
    overlay->targetGoalLabelAlpha = 1;
    // At half a second for the full fade, 0.3 s gives an alpha near 0.6. The next 0.3 s would pass
    // 1, and the exact comparison shows that the fade stops there.
    Run(0.3);
    EXPECT_GT(overlay->goalLabel->color.a, 0.4f);
    EXPECT_LT(overlay->goalLabel->color.a, 1);
    Run(0.3);
    EXPECT_EQ(overlay->goalLabel->color.a, 1);

    overlay->SetShowTutorialLabel(false);
    EXPECT_FALSE(overlay->tutorialLabel->enabled());
    overlay->SwitchToEndGroup();
    EXPECT_EQ(overlay->inProgressGroup->currentFadeSpeed, 2);
    Run(1.1);
    EXPECT_TRUE(overlay->IsEndGroupVisible());
    // No frame runs after Hide, so the check reads the fade's new target and not a finished fade.
    overlay->Hide();
    EXPECT_EQ(overlay->endGroup->targetAlpha, 0);
}

}  // namespace
}  // namespace velmora::testing
