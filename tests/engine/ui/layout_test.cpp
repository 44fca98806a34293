/*
 * Checks where rectangles end up on screen for given anchors, pivots, offsets and canvas scales,
 * and how they react when something above them changes. Scenes are built through the fixture's
 * Boot and Make, then altered in place. Most reads follow a change with no frame between, so
 * placement has to be brought up to date on reading; a step comes first where a copied object or a
 * new screen size has to settle. Expected values are written as sums of parent edges and offsets,
 * in pixels for world corners and in canvas units for rect().
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "ui_fixture.h"

using namespace engine;
using velmora::testing::UiTest;

namespace {

// Corners run clockwise from the lower left, so 0 and 2 are the opposite extremes. Checking the
// upper left as well pins that order, which two opposite corners alone would not.
void ExpectCorners(const RectTransform& rect, Vector2 low, Vector2 high) {
    Vector3 corners[4];
    rect.GetWorldCorners(corners);
    EXPECT_NEAR(corners[0].x, low.x, 1e-3f);
    EXPECT_NEAR(corners[0].y, low.y, 1e-3f);
    EXPECT_NEAR(corners[2].x, high.x, 1e-3f);
    EXPECT_NEAR(corners[2].y, high.y, 1e-3f);
    EXPECT_NEAR(corners[1].x, low.x, 1e-3f) << "upper left";
    EXPECT_NEAR(corners[1].y, high.y, 1e-3f);
}

class Layout : public UiTest {};

}  // namespace

TEST(CanvasScaler, ScalesWithWidthHeightOrTheirLogarithmicMix) {
    CanvasScaler scaler;
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {576, 1024};
    struct Case {
        float match;
        Vector2 screen;
        float scale;
    };
    // With width and height ratios that differ, 0 follows the width and 1 the height: a 1152 x
    // 1024 screen against 576 x 1024 gives 2 and 1. The mix averages logarithms, so ratios 4 and 1
    // give 2, where a plain average would give 2.5.
    const Case cases[] = {
        {0, {1152, 2048}, 2}, {1, {1152, 2048}, 2},    {0, {1152, 1024}, 2},
        {1, {1152, 1024}, 1}, {0.5f, {2304, 1024}, 2},  // 4 by width, 1 by height: 2 halfway in log space
    };
    for (const Case& c : cases) {
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.ScaleFor(c.screen), c.scale, 1e-4f) << c.match << " " << c.screen.x;
    }
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    scaler.scaleFactor = 1.5f;
    EXPECT_FLOAT_EQ(scaler.ScaleFor({100, 100}), 1.5f);
}

TEST_F(Layout, AScaledCanvasCoversTheScreenAndChildrenLayOutInCanvasUnits) {
    RectTransform* panel = nullptr;
    RectTransform* corner = nullptr;
    RectTransform* stretched = nullptr;
    Boot(
        [&](Scene& scene, RectTransform& root) {
            auto& scaler = root.object().Add<CanvasScaler>();
            scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
            scaler.referenceResolution = {576, 1024};
            // A panel inset 20 units on every side.
            panel = &Make(scene, "Panel", root, {0, 0}, {1, 1}, {}, {-40, -40});
            // 64 units square, pinned 10 units in from the panel's upper right.
            corner = &Make(scene, "Close", *panel, {1, 1}, {1, 1}, {-10, -10}, {64, 64}, {1, 1});
            // The panel's lower half, with offsets.
            stretched = &Make(scene, "Bottom", *panel, {0, 0}, {1, 0.5f});
            // The two offsets are measured from the anchored corners and together fix the whole
            // rectangle, replacing the size and position that Make gave it.
            stretched->offsetMin({5, 5});
            stretched->offsetMax({-5, 0});
        },
        {1152, 2048});
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2);
    ExpectCorners(canvas->rectTransform(), {0, 0}, {1152, 2048});
    EXPECT_FLOAT_EQ(canvas->rectTransform().rect().width, 576);
    // 20 units at scale 2 are 40 pixels, so the upper right corner is at (1152 - 40, 2048 - 40).
    ExpectCorners(*panel, {40, 40}, {1112, 2008});
    ExpectCorners(*corner, {1112 - 20 - 128, 2008 - 20 - 128}, {1112 - 20, 2008 - 20});
    // The panel is 576 - 40 = 536 by 1024 - 40 = 984 units. Half its height is 492, and the
    // offsets take 10 from the width and 5 from the height.
    EXPECT_FLOAT_EQ(stretched->rect().width, 536 - 10);
    EXPECT_FLOAT_EQ(stretched->rect().height, 492 - 5);
    ExpectCorners(*stretched, {40 + 10, 40 + 10}, {1112 - 10, 40 + 984});
}

TEST_F(Layout, ResizingAParentMovesAnchoredChildrenAndStretchesStretchedOnesAtOnce) {
    RectTransform* panel = nullptr;
    RectTransform* badge = nullptr;
    RectTransform* fill = nullptr;
    RectTransform* grandchild = nullptr;
    Boot([&](Scene& scene, RectTransform& root) {
        // The pivot at the lower left sits on the canvas centre (288, 512), so the panel grows
        // only up and to the right, and its upper right corner is that point plus its size.
        panel = &Make(scene, "Panel", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {0, 0});
        badge = &Make(scene, "Badge", *panel, {1, 1}, {1, 1}, {0, 0}, {20, 20});
        fill = &Make(scene, "Fill", *panel, {0, 0}, {1, 1}, {}, {0, 0});
        grandchild = &Make(scene, "Dot", *fill, {1, 0}, {1, 0}, {0, 0}, {4, 4});
    });
    // No frame is stepped after this, so the reads below must already see the new size.
    panel->sizeDelta({300, 150});
    Vector3 centre = badge->position();
    EXPECT_NEAR(centre.x, 288 + 300, 1e-3f) << "the badge stays on the upper right corner";
    EXPECT_NEAR(centre.y, 512 + 150, 1e-3f);
    EXPECT_FLOAT_EQ(fill->rect().width, 300);
    EXPECT_NEAR(grandchild->position().x, 288 + 300, 1e-3f) << "and the stretched child's children follow it";
    EXPECT_EQ(badge->anchoredPosition(), Vector2(0, 0));

    panel->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 120);
    EXPECT_FLOAT_EQ(panel->rect().width, 120);
    fill->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 40);
    // On a stretched axis sizeDelta is the difference from the parent's size, so a height of 40 in
    // a parent 150 high is stored as -110.
    EXPECT_FLOAT_EQ(fill->sizeDelta().y, 40 - 150) << "the stretch keeps its anchors";
}

TEST_F(Layout, MovingTheTransformDirectlyMovesTheAnchoredPositionAndCopiesKeepTheirPlacement) {
    RectTransform* panel = nullptr;
    RectTransform* other = nullptr;
    RectTransform* item = nullptr;
    Boot([&](Scene& scene, RectTransform& root) {
        panel = &Make(scene, "Panel", root, {0, 0}, {0, 0}, {100, 100}, {200, 200}, {0, 0});
        other = &Make(scene, "Other", root, {0, 0}, {0, 0}, {300, 500}, {100, 50}, {0, 0});
        item = &Make(scene, "Item", *panel, {1, 1}, {1, 1}, {-10, -10}, {20, 20}, {1, 1});
    });
    // The canvas scale is 1 here, so a world offset carries over unchanged: (-10, -10) plus (-5,
    // 3) gives (-15, -7).
    item->position(item->position() + Vector3(-5, 3, 0));
    EXPECT_EQ(item->anchoredPosition(), Vector2(-15, -7));
    item->localPosition(item->localPosition() + Vector3(1, 0, 0));
    EXPECT_EQ(item->anchoredPosition(), Vector2(-14, -7));

    // A copy under another parent keeps its anchored values and settles against the new rectangle.
    SceneObject& copy = game->scene().Instantiate(item->object(), other);
    auto& copied = static_cast<RectTransform&>(copy.transform());
    Step();
    EXPECT_EQ(copied.anchoredPosition(), Vector2(-14, -7));
    EXPECT_NEAR(copied.position().x, 400 - 14, 1e-3f);
    EXPECT_NEAR(copied.position().y, 550 - 7, 1e-3f);

    // Re-parenting that keeps the world placement changes the anchored values instead.
    Vector3 before = item->position();
    // The item's pivot is at (286, 293), and its anchor moves to the upper right corner of the new
    // parent, (400, 550). Staying in place therefore takes an anchored position of (-114, -257).
    item->SetParent(other, true);
    EXPECT_NEAR(item->position().x, before.x, 1e-3f);
    EXPECT_EQ(item->anchoredPosition(), Vector2(before.x - 400, before.y - 550));
    item->SetParent(panel, false);
    EXPECT_EQ(item->anchoredPosition(), Vector2(before.x - 400, before.y - 550)) << "kept, and placed anew";
    // The kept -114 now counts from the panel's right edge at 300, which puts the item at 186.
    EXPECT_NEAR(item->position().x, 300 + before.x - 400, 1e-3f);
}

TEST_F(Layout, AScreenResizeReachesTheCanvasAndPivotsAndInsetsPlaceTheRectangle) {
    RectTransform* bar = nullptr;
    Boot([&](Scene& scene, RectTransform& root) {
        bar = &Make(scene, "Bar", root);
        bar->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 50);
        bar->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 0, 576);
    });
    ExpectCorners(*bar, {0, 1024 - 60}, {576, 1024 - 10});
    // The canvas picks up the new screen size during a frame, so a step has to come before the
    // corners are read.
    UIModule::current()->screenSize = {576, 800};
    Step();
    ExpectCorners(*bar, {0, 800 - 60}, {576, 800 - 10});
    bar->pivot({0, 1});
    // rect() is relative to the pivot. With the pivot at the upper left, a bar 50 high starts at
    // -50.
    EXPECT_EQ(bar->rect().position(), Vector2(0, -50));
}

TEST_F(Layout, MovesAboveReachARectangleUnderPlainTransformsAndEveryPlacementBeforeAnyRead) {
    Transform* holder = nullptr;
    Transform* arm = nullptr;
    Transform* tip = nullptr;
    RectTransform* tag = nullptr;
    Boot([&](Scene& scene, RectTransform&) {
        holder = &scene.CreateObject("Holder").transform();
        arm = &scene.CreateObject("Arm", holder).transform();
        tip = &scene.CreateObject("Tip", arm).transform();
        tag = &static_cast<RectTransform&>(scene.CreateObjectWith<RectTransform>("Tag", arm).transform());
    });
    // This read brings the chain up to date, so the moves below start from a settled state.
    EXPECT_EQ(tip->position(), Vector3(0, 0, 0));
    const std::uint32_t version = tag->layoutVersion();
    // The arm is still dirty from its own move when the holder moves, twice, with nothing read between.
    arm->localPosition({0, 10, 0});
    holder->localPosition({5, 0, 0});
    holder->localPosition({7, 0, 0});
    // One move of the arm and two of the holder make three. If the notice stopped at a transform
    // that was already dirty, the holder's moves would not reach the rectangle.
    EXPECT_EQ(tag->layoutVersion(), version + 3) << "the rectangle hears every move above it";
    EXPECT_EQ(tip->position(), Vector3(7, 10, 0));
    EXPECT_EQ(tag->position(), Vector3(7, 10, 0));
}
