/*
 * Tests screens that show, hide and hand over to one another through the root, and the dialog that
 * builds on the same behaviour. Showing a screen makes it current, hides the one before and
 * remembers it as the way back, and the back button walks that chain. The fixture initialises the
 * root first, then the screens, and hides them all, so a test starts with nothing showing. Shows
 * and hides are animated, so the tests let frames pass before they compare final positions, alphas
 * or scales.
 */
#include <gtest/gtest.h>

#include "engine/scene/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "widget_fixture.h"
#include "widgets/dialog.h"
#include "widgets/screen.h"

using namespace engine;
using namespace Morvane;
using velmora::testing::WidgetTest;

namespace {

using Flags = MVNAnimated::AnimationFlags;

/// Three sliding screens on a 576 x 1024 canvas, each 200 x 100 before it is stretched, and a back button
/// drawn over them in the top left corner.
class Screens : public WidgetTest {
protected:
    // The button's centre in pointer coordinates, which count from the bottom: it is anchored at
    // the top left with an offset of (40, -34), and 1024 - 34 = 990.
    static constexpr Vector2 kBack{40, 990};

    void Boot(Flags flags = Flags::Position, Side sideOfC = Side::Top) {
        WidgetTest::Boot([&](Scene& scene, RectTransform& rootRect) {
            for (const char* name : {"A", "B", "C"}) {
                RectTransform& rect = Make(scene, name, rootRect, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200, 100});
                rect.object().Add<Image>();
                MVNScreen& screen = rect.object().Add<MVNScreen>();
                screen.m_animationFlags = flags;
                // The vector still holds two entries when the third screen is made, so sideOfC
                // reaches C alone.
                screen.m_hideSide = screens.size() == 2 ? sideOfC : Side::Top;
                screens.emplace_back(&screen);
            }
            // Made after the screens under the same parent, so it is drawn over them and gets the
            // click first.
            RectTransform& back = Make(scene, "Back", rootRect, {0, 1}, {0, 1}, {40, -34}, {60, 60});
            back.object().Add<Image>();
            root_->m_backButton = &back.object().Add<Button>();
        });
        root().Init();
        // Two passes, so that no screen is hidden before all of them are initialised.
        for (const Ref<MVNScreen>& screen : screens) screen->Init();
        for (const Ref<MVNScreen>& screen : screens) screen->HideImmediately();
    }
    MVNScreen& A() { return *screens[0]; }
    MVNScreen& B() { return *screens[1]; }
    MVNScreen& C() { return *screens[2]; }
    bool backShown() const { return root_->m_backButton->object().activeSelf(); }
    // Longer than the 0.2 s that a show or hide takes.
    void Settle() { game->Run(0.3); }

    std::vector<Ref<MVNScreen>> screens;
};

}  // namespace

TEST_F(Screens, ShowingScreensBuildsABackChainThatTheBackButtonWalks) {
    Boot();
    A().Show();
    EXPECT_EQ(root().currentScreen(), &A());
    EXPECT_FALSE(backShown()) << "the first screen never shows the back button";
    Settle();
    B().Show();
    Settle();
    C().Show();
    Settle();
    EXPECT_EQ(C().prevScreen.get(), &B());
    EXPECT_EQ(B().prevScreen.get(), &A());
    EXPECT_EQ(A().prevScreen.get(), nullptr);
    EXPECT_TRUE(backShown());
    EXPECT_FALSE(A().object().activeSelf());
    EXPECT_FALSE(B().object().activeSelf()) << "hidden when C replaced it";

    Click(kBack);
    EXPECT_EQ(root().currentScreen(), &B());
    EXPECT_TRUE(B().showedUsingBackButton);
    // An ordinary show would have made C the previous screen, and the next click would lead
    // forward again instead of to A.
    EXPECT_EQ(B().prevScreen.get(), &A()) << "reached by going back, it keeps its own previous screen";
    EXPECT_FALSE(C().isVisible());
    Settle();
    Click(kBack);
    EXPECT_EQ(root().currentScreen(), &A());
    EXPECT_FALSE(B().showedUsingBackButton) << "cleared as it hid";
    Settle();
    // Called directly, without a click, to test the end of the chain itself: A has no previous
    // screen, so nothing may change.
    root().OnBackPressed();
    EXPECT_EQ(root().currentScreen(), &A()) << "A has nowhere to go back to";
    EXPECT_TRUE(A().isVisible());

    // Showing the current screen must not make it its own previous screen, which would close the
    // chain into a loop, nor start its animation again.
    A().Show();  // the current screen again
    EXPECT_EQ(A().prevScreen.get(), nullptr);
    EXPECT_TRUE(A().isVisible());
    EXPECT_FALSE(A().isAnimating());
}

TEST_F(Screens, AScreenThatIsNoScreenLeavesTheCurrentScreenAndTheBackButtonAlone) {
    Boot();
    A().Show();
    // Turning this off takes B out of the chain, and it outweighs the back button setting on the
    // next line.
    B().m_isScreen = false;
    B().m_showBackButton = true;
    B().Show();
    EXPECT_EQ(root().currentScreen(), &A());
    EXPECT_TRUE(A().isVisible());
    EXPECT_FALSE(backShown());
    B().Hide();
    Settle();
    EXPECT_FALSE(B().object().activeSelf());
    EXPECT_TRUE(A().isVisible());

    // C comes second, after A, so the back button would appear if C allowed it.
    C().m_showBackButton = false;
    C().Show();
    EXPECT_FALSE(backShown()) << "C does not allow it";
}

TEST_F(Screens, APositionScreenSlidesInFromItsSideAndOutToItWhilePaused) {
    Boot(Flags::Position, Side::Left);
    // Stops game time for the whole slide, in and out, so any movement seen here runs on real
    // time.
    Time::timeScale(0);
    C().Show();
    Step();
    // After a single frame the screen is on its way, strictly between its hidden place at -576 and
    // the centre.
    float x = C().rectTransform().anchoredPosition().x;
    EXPECT_LT(x, 0);
    EXPECT_GT(x, -576);
    game->Run(0.2 + velmora::testing::Harness::kFrame);
    EXPECT_EQ(C().rectTransform().anchoredPosition(), Vector2(0, 0));
    EXPECT_FALSE(C().isAnimating()) << "done in 0.2 s of real time, and the frame that finds the end";
    C().Hide();
    Settle();
    EXPECT_EQ(C().rectTransform().anchoredPosition(), Vector2(-576, 0));
    EXPECT_FALSE(C().object().activeSelf());
    Time::timeScale(1);
}

TEST_F(Screens, FadingAndScalingScreensRunFromTheirHiddenLookToTheirVisibleOne) {
    Boot(Flags::Alpha | Flags::Scale);
    A().Show();
    CanvasGroup* group = A().object().GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr) << "added by Init for an Alpha screen";
    // Read before a frame has run: the show sets the starting look at once, so the screen does not
    // flash up opaque.
    EXPECT_EQ(group->alpha(), 0) << "a show starts transparent";
    Step();
    EXPECT_GT(group->alpha(), 0);
    EXPECT_LT(A().transform().localScale().x, 1);
    Settle();
    EXPECT_EQ(group->alpha(), 1);
    // Scaling works on x and y; z is 0 in the visible look as well as in the hidden one.
    EXPECT_EQ(A().transform().localScale(), Vector3(1, 1, 0));
    A().Hide();
    EXPECT_EQ(group->alpha(), 1) << "a hide starts opaque";
    Settle();
    EXPECT_EQ(group->alpha(), 0);
    EXPECT_EQ(A().transform().localScale(), Vector3(0, 0, 0));
}

TEST_F(WidgetTest, HiddenPositionsLieJustOffTheCanvasOnTheHideSide) {
    struct Case {
        Side side;
        bool stretch;
        Vector2 hidden;
    };
    // Sideways the offset is half the canvas plus half the screen: 540 + 540 = 1080 when stretched
    // and 540 + 250 = 790 when 500 wide. Up and down it is the canvas height of 1920, with or
    // without stretching.
    for (const Case& c : {Case{Side::Right, true, {1080, 0}}, Case{Side::Right, false, {790, 0}},
                          Case{Side::Left, true, {-1080, 0}}, Case{Side::Top, false, {0, 1920}},
                          Case{Side::Bottom, true, {0, -1920}}}) {
        game.reset();
        Ref<MVNScreen> screen;
        Boot(
            [&](Scene& scene, RectTransform& rootRect) {
                screen = Make(scene, "Screen", rootRect, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {500, 300})
                             .object()
                             .Add<MVNScreen>();
                screen->m_hideSide = c.side;
                screen->m_stretchToScreenSize = c.stretch;
                screen->m_animationFlags = MVNAnimated::AnimationFlags::Position;
            },
            {1080, 1920});
        screen->Init();
        EXPECT_EQ(screen->rectTransform().sizeDelta(), c.stretch ? Vector2(1080, 1920) : Vector2(500, 300));
        // Needs no Show first: after Init the screen is still visible, so the hide runs its full
        // course to the hidden place.
        screen->Hide();
        game->Run(0.3);
        EXPECT_EQ(screen->rectTransform().anchoredPosition(), c.hidden) << static_cast<int>(c.side);
    }
}

TEST_F(WidgetTest, TheFirstDialogIsTheInstanceStartsHiddenAndItsOkayButtonHidesIt) {
    Ref<MVNDialog> first, second;
    Ref<Text> message;
    Boot([&](Scene& scene, RectTransform& rootRect) {
        for (Ref<MVNDialog>* dialog : {&first, &second}) {
            RectTransform& rect =
                Make(scene, "Dialog", rootRect, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, 40}, {300, 200});
            rect.object().Add<Image>();
            *dialog = rect.object().Add<MVNDialog>();
            (*dialog)->m_resetPositionOnLoad = false;
            // Anchored to the dialog's bottom edge, so the button moves with it when Init
            // stretches and centres the dialog.
            RectTransform& okay = Make(scene, "Okay", rect, {0.5f, 0}, {0.5f, 0}, {0, 30}, {100, 40});
            okay.object().Add<Image>();
            (*dialog)->m_okayButton = &okay.object().Add<Button>();
        }
        message = Make(scene, "Message", first->transform()).object().Add<Text>();
        first->m_messageText = message.get();
    });
    // The order decides which dialog becomes the instance, and the second Init must not take over
    // from the first.
    first->Init();
    second->Init();
    EXPECT_EQ(MVNDialog::instance(), first.get());
    EXPECT_FALSE(first->object().activeSelf()) << "the instance starts hidden";
    EXPECT_TRUE(second->object().activeSelf()) << "another dialog is not hidden by its Init";
    // Both dialogs were built at (30, 40) with m_resetPositionOnLoad turned off, so a position of
    // zero shows that the setting does not hold a dialog back.
    EXPECT_EQ(first->rectTransform().anchoredPosition(), Vector2(0, 0)) << "a dialog always resets";

    MVNDialog::instance()->Open("Saved!");
    EXPECT_EQ(message->text(), "Saved!");
    EXPECT_TRUE(first->object().activeSelf());
    // The second dialog is still active and was made later, so it would lie over the first and
    // catch the click.
    second->object().SetActive(false);
    Click({288, 30});  // the dialog fills the canvas; its button sits 30 above the bottom
    EXPECT_FALSE(first->object().activeSelf());
}
