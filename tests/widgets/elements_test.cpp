/*
 * Checks the behaviour that widgets share: showing and hiding, the element's own record of its
 * active switch, and animations stepped by the canvas. A probe element records the curve values
 * and endings it receives, which the tests compare with the expected curve. The order of
 * initialisation matters: the canvas steps the elements it finds when root().Init() runs, so one
 * that is added later never animates.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/mathf.h"
#include "engine/scene/time.h"
#include "engine/ui/rect_transform.h"
#include "widget_fixture.h"
#include "widgets/animated.h"

using namespace engine;
using namespace Morvane;
using velmora::testing::WidgetTest;

namespace {

/// Writes down every curve value it is given and the direction it was going.
struct Probe : MVNAnimated {
    Probe() { m_animationFlags = AnimationFlags::Position; }
    void OnAnimate(float v) override { values.push_back(v); }
    void OnAnimationEnded() override { ++ended; }
    std::vector<float> values;
    int ended = 0;
};

// The expected curve, flat at both ends: 0.25 gives 0.156, 0.5 gives 0.5, and anything past 1
// stays at 1.
float Ease(float t) {
    t = Mathf::Clamp01(t);
    return 3 * t * t - 2 * t * t * t;
}

class Elements : public WidgetTest {
protected:
    void Boot(bool probeActive = true) {
        WidgetTest::Boot([&](Scene& scene, RectTransform& rootRect) {
            plain = Make(scene, "Plain", rootRect).object().Add<MVNElement>();
            SceneObject& probeObject = Make(scene, "Probe", rootRect).object();
            probe = probeObject.Add<Probe>();
            // Switched off after the probe is added but before any Init, so an inactive probe
            // starts out with its object's switch off.
            probeObject.SetActive(probeActive);
        });
        shows = hides = 0;
        plain->onShow.AddListener(std::function<void()>([this] { ++shows; }));
        plain->onHide.AddListener(std::function<void()>([this] { ++hides; }));
    }
    Ref<MVNElement> plain;
    Ref<Probe> probe;
    int shows = 0, hides = 0;
};

}  // namespace

TEST_F(Elements, PlainShowAndHideRaiseOnlyOnAChangeAndTheImmediateOnesRaiseNothing) {
    Boot();
    plain->Init();
    EXPECT_EQ(plain->parentCanvas(), &root());
    EXPECT_TRUE(plain->isVisible()) << "taken from the object's own switch";
    plain->Show();
    EXPECT_EQ(shows, 0);
    plain->Hide();
    // The repeat changes nothing, so hides stays at 1.
    plain->Hide();
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(plain->object().activeSelf());
    plain->Show();
    EXPECT_EQ(shows, 1);
    EXPECT_TRUE(plain->object().activeSelf());
    plain->HideImmediately();
    plain->ShowImmediately();
    // Still one hide and one show from before: the immediate pair changed the visibility twice
    // without an event.
    EXPECT_EQ(hides + shows, 2);
    EXPECT_TRUE(plain->isVisible());

    plain->m_disableOnHide = false;
    plain->Hide();
    EXPECT_FALSE(plain->isVisible());
    EXPECT_TRUE(plain->object().activeSelf()) << "kept active without m_disableOnHide";
}

TEST_F(Elements, SetActiveWritesTheSwitchOnlyWhenTheMirrorDiffers) {
    Boot();
    plain->Init();
    plain->object().SetActive(false);  // by other means: the mirror still says active
    plain->SetActive(true);
    EXPECT_FALSE(plain->object().activeSelf());
    // Brings the record back in line with the object, so the SetActive(true) that follows differs
    // from it and reaches the switch.
    plain->SetActive(false);
    plain->SetActive(true);
    EXPECT_TRUE(plain->object().activeSelf());
}

TEST_F(Elements, AnAnimationFollowsTheDefaultCurveInRealTimeAndEndsExactlyAtOne) {
    Boot();
    probe->Init();
    // Makes the Show below a change, which is what starts the animation.
    probe->HideImmediately();
    root().Init();
    Time::timeScale(0);  // paused: the canvas runs on real time all the same

    probe->Show();
    EXPECT_TRUE(probe->object().activeSelf()) << "shown at once, then animated in";
    double elapsed = 0;
    while (probe->isAnimating() && elapsed < 1) {
        Step();
        elapsed += velmora::testing::Harness::kFrame;
        // Skips the frame that ends the animation, where the value is set to exactly 1 and not
        // read from the curve.
        if (probe->isAnimating() && probe->ended == 0) {
            ASSERT_FALSE(probe->values.empty());
            // The animation lasts 0.2 s, so time is scaled by 5: 0.1 s is 0.5 on the curve.
            EXPECT_NEAR(probe->values.back(), Ease(static_cast<float>(5 * elapsed)), 1e-3f) << elapsed;
        }
    }
    EXPECT_EQ(probe->ended, 1);
    EXPECT_EQ(probe->values.back(), 1.0f);
    EXPECT_GE(elapsed, 0.2);
    EXPECT_LE(elapsed, 0.2 + 2 * velmora::testing::Harness::kFrame)
        << "0.2 s and the frame that finds the end";
    for (std::size_t i = 1; i < probe->values.size(); ++i) EXPECT_GE(probe->values[i], probe->values[i - 1]);

    probe->Hide();
    EXPECT_TRUE(probe->object().activeSelf()) << "active until the hide animation ends";
    game->Run(0.3);
    EXPECT_FALSE(probe->object().activeSelf());
    // One ending for the show and one for the hide.
    EXPECT_EQ(probe->ended, 2);

    probe->m_disableOnHide = false;
    probe->Show();
    game->Run(0.3);
    probe->Hide();
    game->Run(0.3);
    EXPECT_TRUE(probe->object().activeSelf()) << "without m_disableOnHide the object stays";
    Time::timeScale(1);
}

TEST_F(Elements, TheCanvasStepsOnlyWhatItCollectedAndOnlyActiveElementsAnimate) {
    Ref<Probe> late;
    Boot(/*probeActive=*/false);
    root().Init();  // collects the inactive probe
    probe->Init();
    // Created after root().Init(), so the canvas has no record of it, even though it has its own
    // Init.
    late = Make(game->scene(), "Late", root().transform()).object().Add<Probe>();
    late->Init();

    probe->StartAnimation();
    Step(3);
    EXPECT_TRUE(probe->values.empty()) << "an element whose mirror says inactive never animates";
    probe->Show();
    Step(3);
    EXPECT_EQ(probe->values.size(), 3u) << "collected while inactive, animated once shown";

    late->HideImmediately();
    late->Show();
    Step(3);
    // The animation is started and stays pending, since no step ever reaches it.
    EXPECT_TRUE(late->isAnimating());
    EXPECT_TRUE(late->values.empty()) << "added after the canvas collected: never stepped";
}
