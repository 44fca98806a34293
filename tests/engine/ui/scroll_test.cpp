/*
 * Exercises a vertical scroll view by dragging, flinging and wheeling over it, then reading the
 * content's anchored position, the velocity and the emitted quads. The content hangs from the
 * viewport's top edge, so y() is 0 at the top and grows as later rows come into view, up to 1000 -
 * 200 = 800 at the bottom. Motion advances only with stepped frames, which lets a test compare one
 * frame's travel with the next. The clipping test also draws the overlay to a picture and checks
 * pixels.
 */
#include <gtest/gtest.h>

#include "engine/scene/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "ui_fixture.h"

using namespace engine;
using velmora::testing::Rasterise;
using velmora::testing::UiTest;

namespace {

/// A 200 x 200 viewport at (100..300, 100..300) over content 1000 units tall, full of coloured rows.
class Scroll : public UiTest {
protected:
    void Boot(ScrollRect::MovementType type = ScrollRect::MovementType::Elastic) {
        UiTest::Boot([&](Scene& scene, RectTransform& root) {
            RectTransform& view = Make(scene, "View", root, {0, 0}, {0, 0}, {100, 100}, {200, 200}, {0, 0});
            view.object().Add<Image>().color = Color(0.1f, 0.1f, 0.1f, 1);
            view.object().Add<RectMask2D>();
            RectTransform& items = Make(scene, "Content", view, {0, 1}, {1, 1}, {}, {0, 1000}, {0, 1});
            // Rows are 90 high and 100 apart. At rest, rows 0 and 1 fill the view, and row 2
            // begins exactly at its lower edge, so it does not reach in.
            for (int i = 0; i < 10; ++i) {
                RectTransform& row =
                    Make(scene, "Row", items, {0, 1}, {1, 1}, {0, -100.0f * i}, {-20, 90}, {0.5f, 1});
                row.object().Add<Image>().color = Color(1, 0.5f, 0.1f * static_cast<float>(i), 1);
            }
            scroll = view.object().Add<ScrollRect>();
            scroll->content = &items;
            scroll->horizontal = false;
            scroll->movementType = type;
            content = &items;
        });
    }
    float y() const { return content->anchoredPosition().y; }
    /// Drags up by `distance` over a few frames.
    void Fling(float distance, int frames = 4) {
        Press({200, 150});
        MoveTo({200, 165});  // past the threshold: the drag begins here
        // Fling(200) makes four moves of 50 and ends at 365, above the viewport, so the drag must
        // go on after the pointer leaves it.
        for (int i = 1; i <= frames; ++i) MoveTo({200, 165 + distance * static_cast<float>(i) / frames});
        Release({200, 165 + distance});
    }
    Ref<ScrollRect> scroll;
    RectTransform* content = nullptr;
};

}  // namespace

TEST_F(Scroll, AFlingKeepsMovingAfterTheReleaseAndSlowsToAStop) {
    Boot();
    Fling(200);
    float released = y();
    EXPECT_GT(released, 200) << "the release frame already moves on";
    EXPECT_GT(scroll->velocity().y, 100);
    Step();
    float next = y();
    EXPECT_GT(next, released) << "inertia carries it on";
    float step1 = next - released;
    Step();
    float step2 = y() - next;
    EXPECT_LT(step2, step1) << "and slows down";
    // Long enough for the motion to die out entirely, since the velocity is compared with exactly
    // zero.
    Step(400);
    EXPECT_EQ(scroll->velocity(), Vector2(0, 0));
    EXPECT_LE(y(), 800.01f) << "and the elastic edge holds it inside the content";
    // The normalized position is 1 at the top and 0 at the bottom, over the 800 units of travel.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - y() / 800, 1e-3f);

    scroll->inertia = false;
    // Halfway puts y() at 400, far enough from both edges that neither affects a fling of 50.
    scroll->verticalNormalizedPosition(0.5f);
    Fling(50);
    float stopped = y();
    Step(10);
    EXPECT_FLOAT_EQ(y(), stopped) << "without inertia it stops where it was let go";
}

TEST_F(Scroll, DraggingPastTheEdgeStretchesLessAndSpringsBack) {
    Boot();
    Press({200, 250});
    MoveTo({200, 235});
    MoveTo({200, 135});  // pull down by 100 at the top edge
    float stretched = y();
    EXPECT_LT(stretched, 0);
    EXPECT_GT(stretched, -100) << "a rubber band gives less than the pointer moved";
    Release({200, 135});
    Step(120);
    EXPECT_NEAR(y(), 0, 0.5f);

    scroll->verticalNormalizedPosition(0);
    EXPECT_NEAR(y(), 800, 1e-3f);
    scroll->movementType = ScrollRect::MovementType::Clamped;
    Fling(300);
    EXPECT_LE(y(), 800.001f) << "clamped never passes the edge";
}

TEST_F(Scroll, TheViewportClipsItsContentAndQuadsOutsideItAreLeftOut) {
    Boot();
    Step();
    std::size_t drawnQuads = overlay().indices.size() / 6;
    EXPECT_EQ(drawnQuads, 1u + 2u) << "the viewport and the two rows that reach into it";
    for (const OverlayCommand& command : overlay().commands) {
        if (command.indexCount == 6 && command.firstIndex == 0) continue;  // the viewport's own image
        EXPECT_TRUE(command.clipped);
        EXPECT_EQ(command.clip, Rect(100, 100, 200, 200));
    }
    auto picture = Rasterise(overlay(), 400, 400);
    // Written before the pixel checks, because a failing ASSERT_EQ leaves the test at once.
    Keep(*picture, "scroll_clipping");
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 400; ++x) {
            bool inside = x >= 100 && x < 300 && y >= 100 && y < 300;
            if (!inside) {
                ASSERT_EQ(picture->GetPixel(x, y), Color32(0, 0, 0, 255)) << x << "," << y;
            }
        }
    }
    // Height 250 is 50 below the viewport's top, inside row 0. Rows have full red while the
    // viewport's image has only a tenth, so 255 must come from a row.
    EXPECT_EQ(picture->GetPixel(150, 250).r, 255) << "a row shows inside";
}

TEST_F(Scroll, TheWheelScrollsAndTimeScaleZeroDoesNotStopIt) {
    Boot();
    Time::timeScale(0);
    // The pointer has to be over the viewport for the wheel to reach it.
    Input::FeedMouseMove({200, 200});
    Input::FeedScroll({0, -30});
    Step();
    EXPECT_NEAR(y(), 30, 1e-3f);
    Fling(100);
    float released = y();
    Step(2);
    EXPECT_GT(y(), released) << "inertia runs in real time";
    // The time scale is static state, not part of the scene, so it is put back before the test
    // ends.
    Time::timeScale(1);
}
