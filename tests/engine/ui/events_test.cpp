/*
 * Drives the pointer over small canvases and checks which objects hear it and what the widgets do
 * about it. The tests build a scene in Boot, most then move, press and release at canvas points,
 * and they compare a log of events, a widget's state or the vertices in the overlay. The topmost
 * graphic that takes pointers decides the target, and its parents can hear some of the events. A
 * change made to a group or an image reaches the overlay with the next Step, so a test steps
 * before reading it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

using namespace engine;
using velmora::testing::UiTest;

namespace {

std::vector<std::string> g_events;

/// Writes down every pointer event it hears, with its object's name.
struct Recorder : Component,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler,
                  IPointerEnterHandler,
                  IPointerExitHandler,
                  IBeginDragHandler,
                  IDragHandler,
                  IEndDragHandler {
    // An entry reads like Box.down, so one list shows both who heard an event and in what order.
    void Note(const char* what) { g_events.push_back(object().name + "." + what); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData& data) override {
        Note("drag");
        dragged += data.delta;
    }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
    Vector2 dragged;
};

/// A panel at the canvas's centre (188..388, 412..612) with a 100 x 100 box in its middle (238..338).
class Events : public UiTest {
protected:
    void SetUp() override { g_events.clear(); }
    void Boot() {
        // Named in full because this Boot hides the one in UiTest; the tests that build their own
        // scene do the same.
        UiTest::Boot([this](Scene& scene, RectTransform& root) {
            RectTransform& panel = Make(scene, "Panel", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200, 200});
            panel.object().Add<Image>();
            panelRecorder = panel.object().Add<Recorder>();
            RectTransform& box = Make(scene, "Box", panel);
            box.object().Add<Image>();
            boxRecorder = box.object().Add<Recorder>();
            group = panel.object().Add<CanvasGroup>();
        });
        // Cleared once more, so that nothing heard while booting counts in a test.
        g_events.clear();
    }
    Ref<Recorder> panelRecorder, boxRecorder;
    Ref<CanvasGroup> group;
};

}  // namespace

TEST_F(Events, AClickGoesToTheHitObjectAndEnterAndExitToItAndItsParents) {
    Boot();
    MoveTo({10, 10});
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
    MoveTo({288, 512});
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(PointerEventData::kMouse));
    // The inner object comes first, then its parent, although the pointer hits just the box.
    EXPECT_EQ(g_events, (std::vector<std::string>{"Box.enter", "Panel.enter"}));
    g_events.clear();
    Click({288, 512});
    EXPECT_EQ(g_events, (std::vector<std::string>{"Box.down", "Box.up", "Box.click"}))
        << "down, up and click go to the first handler, not its parents too";
    g_events.clear();
    // x 200 lies between the panel's edge at 188 and the box's at 238. The pointer never left the
    // panel, so the panel hears neither an exit nor a new enter.
    MoveTo({200, 420});  // on the panel, off the box
    EXPECT_EQ(g_events, (std::vector<std::string>{"Box.exit"}));
    g_events.clear();
    MoveTo({5, 5});
    EXPECT_EQ(g_events, (std::vector<std::string>{"Panel.exit"}));
}

TEST_F(Events, AReleaseAwayFromThePressTellsThePressedObjectButDoesNotClickIt) {
    Boot();
    Press({288, 512});
    MoveTo({291, 512});  // under the drag threshold
    EXPECT_EQ(g_events, (std::vector<std::string>{"Box.enter", "Panel.enter", "Box.down"}));
    g_events.clear();
    // This is 12 pixels from the press, against 3 before, which crosses the threshold. The begin
    // and the first drag come in the same move.
    MoveTo({300, 512});
    EXPECT_EQ(g_events, (std::vector<std::string>{"Box.begin", "Box.drag"}));
    g_events.clear();
    MoveTo({500, 900});
    Release({500, 900});
    // The box was pressed, so it keeps hearing the drag and the release though the pointer has
    // left it. No click follows.
    EXPECT_EQ(g_events,
              (std::vector<std::string>{"Box.exit", "Panel.exit", "Box.drag", "Box.up", "Box.end"}));
    // The deltas are (9, 0) and (200, 388), in sum (209, 388). The first 3 pixels, moved before
    // the threshold was crossed, are not in it.
    EXPECT_EQ(boxRecorder->dragged, Vector2(500 - 291, 900 - 512))
        << "from the last point before the drag began";
}

TEST_F(Events, AGroupThatDoesNotBlockLetsPointersThroughAndItsAlphaReachesTheVertices) {
    Boot();
    group->alpha(0.5f);
    Step();
    ASSERT_FALSE(overlay().vertices.empty());
    // Half of 255 is 127.5, which rounds up to 128.
    for (const OverlayVertex& v : overlay().vertices) EXPECT_EQ(v.color.a, 128);
    group->alpha(0);
    Step();
    EXPECT_TRUE(overlay().empty()) << "an invisible group draws nothing";

    group->blocksRaycasts = false;
    Click({288, 512});
    EXPECT_TRUE(g_events.empty());
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());

    // A child group that ignores its parents blocks again.
    group->blocksRaycasts = false;
    CanvasGroup& inner = boxRecorder->object().Add<CanvasGroup>();
    // The box is hit again by its own group's setting. Panel.enter still comes, because entering
    // is told to the parents of the hit object whether or not they can be hit themselves.
    inner.ignoreParentGroups = true;
    Click({288, 512});
    EXPECT_EQ(g_events,
              (std::vector<std::string>{"Box.enter", "Panel.enter", "Box.down", "Box.up", "Box.click"}));
}

TEST_F(UiTest, EveryGraphicOfAnObjectDrawsInItsOrderUnderItsGroupPastTheFirstFewToo) {
    std::vector<Image*> images;
    UiTest::Boot([&](Scene& scene, RectTransform& root) {
        RectTransform& rect = Make(scene, "Stack", root);
        for (int i = 0; i < 6; ++i) {
            Image& image = rect.object().Add<Image>();
            // The red value marks each image by its place, 0.1 for the first up to 0.6 for the
            // last, so the order can be read from the vertices.
            image.color = Color(0.1f * static_cast<float>(i + 1), 0, 0, 1);
            images.push_back(&image);
        }
        // After the graphics in the list, and still over all of them.
        rect.object().Add<CanvasGroup>().alpha(0.5f);
    });
    images[4]->enabled(false);
    Step();
    ASSERT_EQ(overlay().vertices.size(), 5u * 4);
    const int drawn[] = {0, 1, 2, 3, 5};
    for (int q = 0; q < 5; ++q) {
        // Vertex colours are bytes, so the expected one is converted too. For q = 4 the image is
        // number 5: red 0.6, and alpha 1 halved by the group.
        const Color32 expected(Color(0.1f * static_cast<float>(drawn[q] + 1), 0, 0, 0.5f));
        EXPECT_EQ(overlay().vertices[q * 4].color.r, expected.r) << "quad " << q;
        EXPECT_EQ(overlay().vertices[q * 4].color.a, expected.a) << "quad " << q;
    }
}

TEST_F(Events, TheTopmostGraphicTakesThePointerAndRaycastTargetOffLetsItThrough) {
    Ref<Button> back, front;
    int backClicks = 0, frontClicks = 0;
    Ref<Image> frontImage;
    UiTest::Boot([&](Scene& scene, RectTransform& root) {
        RectTransform& a = Make(scene, "Back", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200, 200});
        a.object().Add<Image>();
        back = a.object().Add<Button>();
        // Made after Back, so it is drawn over it, and its 100 x 100 covers the middle of Back,
        // where the clicks go.
        RectTransform& b = Make(scene, "Front", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 100});
        frontImage = b.object().Add<Image>();
        front = b.object().Add<Button>();
    });
    back->onClick.AddListener(std::function<void()>([&] { ++backClicks; }));
    front->onClick.AddListener(std::function<void()>([&] { ++frontClicks; }));
    Click({288, 512});
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(backClicks, 0);
    frontImage->raycastTarget = false;
    Click({288, 512});
    EXPECT_EQ(backClicks, 1);
    front->object().transform().SetAsFirstSibling();  // now drawn first, under the other
    frontImage->raycastTarget = true;
    Click({288, 512});
    EXPECT_EQ(backClicks, 2);
    back->interactable(false);
    Click({288, 512});
    EXPECT_EQ(backClicks, 2) << "a disabled button hears the click and ignores it";
}

TEST_F(Events, ButtonsTintByStateAndAGroupCanDisableThem) {
    Ref<Button> button;
    Ref<Image> image;
    Ref<CanvasGroup> panelGroup;
    UiTest::Boot([&](Scene& scene, RectTransform& root) {
        RectTransform& panel = Make(scene, "Panel", root, {0, 0}, {1, 1}, {}, {});
        panelGroup = panel.object().Add<CanvasGroup>();
        RectTransform& rect = Make(scene, "Button", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 64});
        image = rect.object().Add<Image>();
        button = rect.object().Add<Button>();
        // Without a fade the tint is reached at once and can be compared right after the press.
        button->colors.fadeDuration = 0;
    });
    EXPECT_EQ(button->currentState(), Selectable::State::Normal);
    Press({288, 512});
    EXPECT_EQ(button->currentState(), Selectable::State::Pressed);
    EXPECT_EQ(image->rendererColor(), button->colors.pressedColor);
    Release({288, 512});
    // The pointer is still over the button after the release, so it goes to Highlighted and not to
    // Normal.
    EXPECT_EQ(button->currentState(), Selectable::State::Highlighted);
    panelGroup->interactable = false;
    Step();
    EXPECT_EQ(button->currentState(), Selectable::State::Disabled);
    EXPECT_EQ(image->rendererColor(), button->colors.disabledColor);
    EXPECT_FALSE(button->IsInteractable());
}

TEST_F(Events, ASliderFollowsThePressAndTheDragAlongItsArea) {
    Ref<Slider> slider;
    std::vector<float> values;
    UiTest::Boot([&](Scene& scene, RectTransform& root) {
        // With its lower left corner at (100, 500) and no margins inside, the slider's area runs
        // from x 100 to 300.
        RectTransform& rect = Make(scene, "Slider", root, {0, 0}, {0, 0}, {100, 500}, {200, 40}, {0, 0});
        rect.object().Add<Image>();
        RectTransform& area = Make(scene, "Fill Area", rect, {0, 0}, {1, 1}, {}, {0, 0});
        RectTransform& fill = Make(scene, "Fill", area, {0, 0}, {1, 1}, {}, {0, 0});
        fill.object().Add<Image>();
        RectTransform& handleArea = Make(scene, "Handle Area", rect, {0, 0}, {1, 1}, {}, {0, 0});
        RectTransform& handle = Make(scene, "Handle", handleArea, {0, 0}, {0, 1}, {}, {20, 0});
        handle.object().Add<Image>();
        slider = rect.object().Add<Slider>();
        slider->fillRect = &fill;
        slider->handleRect = &handle;
        slider->maxValue(10);
    });
    slider->onValueChanged.AddListener(std::function<void(float)>([&](float v) { values.push_back(v); }));
    Press({150, 520});
    // (150 - 100) / 200 is 0.25 of the way, and in a range up to 10 that is 2.5. The fill's right
    // anchor and the handle's anchor carry the share, not the value.
    EXPECT_FLOAT_EQ(slider->value(), 2.5f);
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax().x, 0.25f);
    EXPECT_FLOAT_EQ(slider->handleRect->anchorMin().x, 0.25f);
    MoveTo({151, 520});  // a slider follows at once, with no threshold
    EXPECT_FLOAT_EQ(slider->value(), 2.55f);
    MoveTo({900, 520});
    Release({900, 520});
    EXPECT_FLOAT_EQ(slider->value(), 10);
    // x 900 is clamped to the end, and the release there changes nothing, so it adds no fourth
    // entry.
    EXPECT_EQ(values, (std::vector<float>{2.5f, 2.55f, 10}));
    slider->wholeNumbers(true);
    slider->SetValueWithoutNotify(3.4f);
    // 3.4 is rounded to a whole 3, and the listener hears nothing of it.
    EXPECT_FLOAT_EQ(slider->value(), 3);
    EXPECT_EQ(values.size(), 3u);
}

TEST_F(Events, DraggingAButtonInsideAScrollViewScrollsItAndDoesNotClick) {
    Ref<Button> button;
    Ref<ScrollRect> scroll;
    int clicks = 0;
    UiTest::Boot([&](Scene& scene, RectTransform& root) {
        RectTransform& view = Make(scene, "View", root, {0, 0}, {0, 0}, {100, 100}, {300, 300}, {0, 0});
        view.object().Add<Image>();
        view.object().Add<RectMask2D>();
        RectTransform& content = Make(scene, "Content", view, {0, 1}, {1, 1}, {}, {0, 1000}, {0, 1});
        // The button's centre is 100 below the view's top at 400, so at (250, 300), where the test
        // clicks and presses.
        RectTransform& rect = Make(scene, "Button", content, {0.5f, 1}, {0.5f, 1}, {0, -100}, {200, 80});
        rect.object().Add<Image>();
        button = rect.object().Add<Button>();
        scroll = view.object().Add<ScrollRect>();
        scroll->content = &content;
        scroll->horizontal = false;
    });
    button->onClick.AddListener(std::function<void()>([&] { ++clicks; }));
    Click({250, 300});
    EXPECT_EQ(clicks, 1);
    Press({250, 300});
    // The button has no use for a drag, so the scroll view above it takes it, and the release then
    // makes no click.
    MoveTo({250, 320});
    MoveTo({250, 340});
    Release({250, 340});
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(scroll->content->anchoredPosition().y, 19)
        << "the drag moved the content up from where it began";
}

TEST_F(Events, ARectangleFlattenedInDepthStillTakesPointersOverItsFace) {
    Ref<Button> button;
    int clicks = 0;
    UiTest::Boot([&](Scene& scene, RectTransform& root) {
        RectTransform& rect = Make(scene, "Flat", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 100});
        rect.object().Add<Image>();
        button = rect.object().Add<Button>();
    });
    button->onClick.AddListener(std::function<void()>([&] { ++clicks; }));
    // A squash animation leaves its widget at a depth scale of 0, and a half-size one must still be hit
    // inside its face and missed outside.
    button->transform().localScale({0.5f, 0.5f, 0});
    // Half of 100 leaves a face that reaches 25 from the centre each way: 20 is inside, and the 30
    // used next is outside.
    Click({288 + 20, 512 - 20});
    EXPECT_EQ(clicks, 1);
    Click({288 + 30, 512});
    EXPECT_EQ(clicks, 1) << "beyond the half-size face";
    button->transform().localScale({0, 0, 0});
    Click({288, 512});
    EXPECT_EQ(clicks, 1) << "a rectangle scaled to nothing is hit nowhere";
}
