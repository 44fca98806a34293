/*
 * Drives the small pieces that screens are assembled from, a fading group, a press button, a tap
 * region, view toggles and a curve-driven position, through a booted scene. Each test builds its
 * objects inside the Boot callback and keeps Ref handles to them. It then feeds pointer input or
 * lets time run, and checks the state that results. The wait lengths are picked to fall on either
 * side of a delay or fade end, so changing one can move a check across that boundary.
 */
#include <string>
#include <vector>

#include "engine/scene/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_module.h"
#include "meta/screens/fadeable_c_group.h"
#include "meta/screens/rect_position_adapter.h"
#include "meta/screens/rhomb_button.h"
#include "meta/screens/tap_to_action_region.h"
#include "meta/screens/view_toggle.h"
#include "screen_fixture.h"

using namespace engine;

namespace velmora::testing {
namespace {

// Only gives these tests a suite name. The setup comes from ScreenTest, and each test boots its
// own scene because the objects differ.
class BuildingBlocks : public ScreenTest {};

TEST_F(BuildingBlocks, AFadingScreenStartsHiddenAndIsVisibleOnlyAtFullAlpha) {
    Ref<FadeableCGroup> fade;
    Boot([&](Scene& scene, RectTransform& canvas) {
        auto& panel = Panel(scene, "Screen", canvas);
        panel.object().Add<CanvasGroup>();
        fade = panel.object().Add<FadeableCGroup>();
    });
    EXPECT_EQ(fade->cGroup->alpha(), 0);
    EXPECT_FALSE(fade->cGroup->blocksRaycasts);
    EXPECT_FALSE(fade->cGroup->interactable);

    // The second argument works as a rate, not a duration. At 2 per second alpha reaches 1 after
    // 0.5 s, which lies between the checks at 0.3 s and 0.6 s; a two-second fade would fail the
    // later one.
    fade->FadeIn(false, 2.0f);
    // Pointers are blocked from the moment the fade starts, although IsVisible stays false until
    // alpha is full.
    EXPECT_TRUE(fade->cGroup->blocksRaycasts);
    EXPECT_FALSE(fade->IsVisible());
    Run(0.3);
    EXPECT_FALSE(fade->IsVisible());
    Run(0.3);
    EXPECT_TRUE(fade->IsVisible());

    // Passing true applies the end state within the call: no step runs between these calls and
    // their checks.
    fade->FadeOut(true);
    EXPECT_FALSE(fade->IsVisible());
    fade->FadeIn(true);
    EXPECT_TRUE(fade->IsVisible());
}

TEST_F(BuildingBlocks, AFadeStandsStillWhileTheGameIsPaused) {
    Ref<FadeableCGroup> fade;
    Boot([&](Scene& scene, RectTransform& canvas) {
        auto& panel = Panel(scene, "Screen", canvas);
        panel.object().Add<CanvasGroup>();
        fade = panel.object().Add<FadeableCGroup>();
    });
    // Scale 0 freezes the fade at exactly 0 even after two seconds of steps. Once the scale is
    // back at 1 the same fade carries on without a second FadeIn, and 1.1 s is enough to finish it
    // at the default rate.
    Time::timeScale(0);
    fade->FadeIn(false);
    Run(2);
    EXPECT_EQ(fade->cGroup->alpha(), 0);
    Time::timeScale(1);
    Run(1.1);
    EXPECT_TRUE(fade->IsVisible());
}

TEST_F(BuildingBlocks, ARhombButtonShrinksWhilePressedAndClicksOnReleaseEvenOffItself) {
    Ref<RhombButton> button;
    int clicks = 0;
    Boot([&](Scene& scene, RectTransform& canvas) {
        // With a 100 by 100 button here, the point (20, 20) used below lies well outside it.
        auto& rect = Panel(scene, "Button", canvas, {288, 512}, {100, 100});
        button = rect.object().Add<RhombButton>();
        button->AddListener(std::function<void()>([&clicks] { ++clicks; }));
    });
    Press({288, 512});
    EXPECT_FLOAT_EQ(button->transform().localScale().x, RhombButton::kPressedScale);
    EXPECT_EQ(clicks, 0);
    // The pointer leaves while still held, and the step lets that move be handled before the
    // release. The click belongs to the button that took the press, so it counts wherever the
    // release happens, and the scale goes back to 1.
    Input::FeedMouseMove({20, 20});
    Step();
    Release({20, 20});
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(button->transform().localScale().x, 1);

    // A release that was not pressed on the button is no click.
    Press({20, 20});
    Release({288, 512});
    EXPECT_EQ(clicks, 1);
}

TEST_F(BuildingBlocks, ARhombButtonWithAParameterCallsOnlyItsTextListeners) {
    Ref<RhombButton> button;
    int plain = 0;
    std::vector<std::string> texts;
    Boot([&](Scene& scene, RectTransform& canvas) {
        button = Panel(scene, "Button", canvas).object().Add<RhombButton>();
        button->animate = false;
    });
    button->AddListener(std::function<void()>([&plain] { ++plain; }));
    button->AddButtonListener([&texts](const std::string& text) { texts.push_back(text); }, "first");
    button->AddButtonListener([&texts](const std::string& text) { texts.push_back(text + "!"); }, "second");
    Click({288, 512});
    EXPECT_EQ(plain, 0);
    // A button holds one parameter, and the latest registration replaces it. Both listeners
    // therefore receive "second", in the order they were added, and the second one appends its
    // "!".
    EXPECT_EQ(texts, (std::vector<std::string>{"second", "second!"}));
    EXPECT_FLOAT_EQ(button->transform().localScale().x, 1);
}

TEST_F(BuildingBlocks, TheTapRegionIgnoresTapsBeforeItsDelayThenFadesOutAndCallsBackOnce) {
    Ref<TapToActionRegion> region;
    Ref<Text> header, content;
    int calls = 0;
    Boot([&](Scene& scene, RectTransform& canvas) {
        auto& rect = Panel(scene, "Tap", canvas, {288, 512}, {576, 1024});
        rect.object().Add<CanvasGroup>();
        auto& button = rect.object().Add<Button>();
        region = rect.object().Add<TapToActionRegion>();
        // The region gets its taps through the Button on the same object, so this connection is
        // what makes the clicks below reach OnClick.
        button.onClick.AddListener(region.get(), &TapToActionRegion::OnClick);
        header = Panel(scene, "Header", rect, {288, 900}).object().Add<Text>();
        content = Panel(scene, "Content", rect, {288, 500}).object().Add<Text>();
        region->headerLabel = header;
        region->contentLabel = content;
    });
    // Gives the header a text to lose, so the empty check below proves that Activate cleared it
    // when no header was passed.
    header->text("old");
    region->Activate(
        "TAP", [&calls] { ++calls; }, 0.5f);
    EXPECT_EQ(header->text(), "");
    EXPECT_EQ(content->text(), "TAP");
    Run(0.3);
    Click({288, 200});
    EXPECT_EQ(calls, 0);
    // A tap at about 0.3 s of the 0.5 s delay is dropped: it neither calls back nor starts the
    // fade. The next one comes after about 0.6 s and does both.
    EXPECT_EQ(region->targetAlpha, 1);
    Run(0.3);
    Click({288, 200});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(region->targetAlpha, 0);
    // Fading out lets pointers through at once, so a second tap does not reach the region.
    Click({288, 200});
    EXPECT_EQ(calls, 1);
}

TEST_F(BuildingBlocks, ViewTogglesKeepOneViewOpen) {
    Ref<SceneObject> viewA, viewB;
    Boot([&](Scene& scene, RectTransform& canvas) {
        viewA = &scene.CreateObject("ViewA", &canvas);
        viewB = &scene.CreateObject("ViewB", &canvas);
        viewA->SetActive(false);
        viewB->SetActive(false);
        auto& a = Panel(scene, "ToggleA", canvas, {100, 100});
        a.object().Add<Button>();
        a.object().Add<ViewToggle>().view = viewA;
        auto& b = Panel(scene, "ToggleB", canvas, {400, 100});
        b.object().Add<Button>();
        b.object().Add<ViewToggle>().view = viewB;
    });
    Click({100, 100});
    EXPECT_TRUE(viewA->activeSelf());
    // activeView is shared by all toggles. It is how toggle B knows to close A's view, and it is
    // cleared when the open view's own toggle is clicked again.
    EXPECT_EQ(ViewToggle::activeView.get(), viewA.get());
    Click({400, 100});
    EXPECT_FALSE(viewA->activeSelf());
    EXPECT_TRUE(viewB->activeSelf());
    Click({400, 100});
    EXPECT_FALSE(viewB->activeSelf());
    EXPECT_FALSE(ViewToggle::activeView);

    // Closed by other means while recorded, then reopened by its own toggle: it stays open.
    Click({100, 100});
    viewA->SetActive(false);
    Click({100, 100});
    EXPECT_TRUE(viewA->activeSelf());
}

TEST_F(BuildingBlocks, TheRectAdapterFollowsItsCurvesAtTheAspectRatioAndLeavesEmptyOnesAlone) {
    Ref<RectTransform> placed;
    Boot([&](Scene& scene, RectTransform& canvas) {
        auto& rect = Panel(scene, "Placed", canvas, {10, 20});
        placed = &rect;
        auto& adapter = rect.object().Add<RectPositionAdapter>();
        // On a 576 by 1024 screen the ratio is 0.5625, between the two keys. Both hold 100.9, so
        // the curve gives 100.9 there, and the expected x of 100 shows that the fraction is cut
        // off, not rounded. No y curve gets keys, so y keeps its 20.
        adapter.posXCurve.keys = {{0.5f, 100.9f}, {0.6f, 100.9f}};
    });
    EXPECT_EQ(placed->anchoredPosition(), Vector2(100, 20));
}

}  // namespace
}  // namespace velmora::testing
