/*
 * Covers tint fades, text fitting and wrapping, and the reuse of built meshes. Fades are checked
 * by running the game for a stretch of time and reading rendererColor, then the vertex colours
 * that come out in the overlay. The text tests change a property and read the layout back, mostly
 * without a frame between, so it must be recomputed on demand. The mesh test counts calls to
 * Populate to tell a rebuild from a plain copy into the overlay, which is filled anew each frame.
 */
#include <gtest/gtest.h>

#include "engine/graphics/texture.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

using namespace engine;
using velmora::testing::UiTest;

namespace {
class TextAndFade : public UiTest {};
}  // namespace

TEST_F(TextAndFade, CrossFadesRunInRealTimeWhileTheGameStandsStill) {
    Ref<Image> image;
    Boot(
        [&](Scene& scene, RectTransform& root) { image = Make(scene, "Image", root).object().Add<Image>(); });
    Time::timeScale(0);
    image->CrossFadeAlpha(0, 0.5f, true);
    game->Run(0.25);
    EXPECT_NEAR(image->rendererColor().a, 0.5f, 0.05f);
    Step();
    // The extra step has moved the fade on, so the vertex is compared with the current tint and
    // not with 0.5. Vertex alpha runs from 0 to 255, hence the factor.
    EXPECT_NEAR(overlay().vertices[0].color.a, image->rendererColor().a * 255, 1)
        << "the tint reaches the vertices";
    game->Run(0.3);
    EXPECT_EQ(image->rendererColor().a, 0);
    // At zero alpha the image adds no quad at all, not even a transparent one.
    EXPECT_TRUE(overlay().empty());

    image->CrossFadeColor(Color::red(), 1, false, true);
    game->Run(0.5);
    EXPECT_EQ(image->rendererColor().a, 0) << "a fade in game time waits while the time scale is 0";
    Time::timeScale(1);
    // Only now does game time pass. 1.1 seconds outlasts the fade's length of 1, so the colour
    // must match exactly, alpha included.
    game->Run(1.1);
    EXPECT_EQ(image->rendererColor(), Color::red());

    image->CrossFadeColor(Color::blue(), 0, true, false);
    EXPECT_EQ(image->rendererColor(), Color(0, 0, 1, 1)) << "a fade of no length lands at once, alpha kept";
    image->object().SetActive(false);
    // No frame follows before the read, so the five-second length must be ignored.
    image->CrossFadeAlpha(0.25f, 5, true);
    EXPECT_FLOAT_EQ(image->rendererColor().a, 0.25f) << "an inactive graphic takes the target at once";
}

TEST_F(TextAndFade, BestFitShrinksALongTextIntoItsBoxAndGlyphsRenderAtTheCanvasScale) {
    Ref<Text> label;
    Boot(
        [&](Scene& scene, RectTransform& root) {
            auto& scaler = root.object().Add<CanvasScaler>();
            scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
            scaler.referenceResolution = {576, 1024};
            RectTransform& rect = Make(scene, "Label", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {300, 60});
            label = rect.object().Add<Text>();
            label->fontSize(40);
            label->resizeTextForBestFit(true);
            label->resizeTextMinSize(10);
            label->resizeTextMaxSize(40);
            label->alignment(TextAnchor::MiddleCenter);
        },
        {1152, 2048});
    label->text("PLAY");
    // The size is read right after the text is set, so the fit must follow each change without a
    // frame. The short text fits at the maximum of 40.
    int big = label->cachedFontSize();
    label->text("CONTINUER L'AVENTURE MAINTENANT");
    int small = label->cachedFontSize();
    EXPECT_EQ(big, 40);
    EXPECT_LT(small, big);
    EXPECT_GE(small, 10);
    Step();
    Rect box = label->rectTransform().worldRect();
    ASSERT_FALSE(overlay().vertices.empty());
    for (const OverlayVertex& v : overlay().vertices) {
        EXPECT_GE(v.position.x, box.xMin() - 1);
        EXPECT_LE(v.position.x, box.xMax() + 1);
        EXPECT_GE(v.position.y, box.yMin() - 1);
        EXPECT_LE(v.position.y, box.yMax() + 1);
    }
    // At a canvas scale of 2, a glyph covers about as many atlas pixels as it covers screen pixels.
    const OverlayVertex* quad = &overlay().vertices[0];
    const Texture2D* page = overlay().commands[0].texture;
    ASSERT_NE(page, nullptr);
    float screenHeight = quad[1].position.y - quad[0].position.y;
    // Scaling the uv span by the page height gives atlas pixels. Glyphs rendered in canvas units
    // would cover only half as many here, and the picture would be blurred.
    float atlasHeight = (quad[1].uv.y - quad[0].uv.y) * static_cast<float>(page->height());
    EXPECT_NEAR(screenHeight, atlasHeight, 1.5f);
}

TEST_F(TextAndFade, ATextWrapsInItsRectangleOrOverflowsWhenToldTo) {
    Ref<Text> label;
    Boot([&](Scene& scene, RectTransform& root) {
        label = Make(scene, "Label", root, {0, 0}, {0, 0}, {0, 0}, {120, 300}, {0, 0}).object().Add<Text>();
        label->fontSize(20);
        label->text("one two three four five");
    });
    EXPECT_GT(label->layout().lines.size(), 1u);
    label->horizontalOverflow(Text::HorizontalWrapMode::Overflow);
    EXPECT_EQ(label->layout().lines.size(), 1u);
    EXPECT_GT(label->preferredWidth(), 120);
    label->rectTransform().sizeDelta({1000, 300});
    // Wrapping at the earlier width of 120 gave several lines, so a single line shows that the new
    // width of 1000 was used.
    label->horizontalOverflow(Text::HorizontalWrapMode::Wrap);
    EXPECT_EQ(label->layout().lines.size(), 1u) << "the layout follows the rectangle";
}

namespace {
/// A plain quad that counts how often its mesh is built.
struct Counted : Graphic {
    int builds = 0;
    // Adds one untextured quad, which is 4 vertices and 6 indices. The vertex and index counts
    // below rely on that.
    void Populate(UIMesh& mesh, float) override {
        ++builds;
        mesh.AddRect(nullptr, rectTransform().rect(), Rect(0, 0, 1, 1));
    }
};
}  // namespace

TEST_F(TextAndFade, AStillInterfaceBuildsNoMeshAndAMovedParentRebuildsOnlyItsSubtree) {
    Ref<Counted> inside, outside;
    RectTransform* panel = nullptr;
    Boot([&](Scene& scene, RectTransform& root) {
        panel = &Make(scene, "Panel", root);
        inside = Make(scene, "Inside", *panel).object().Add<Counted>();
        outside = Make(scene, "Outside", root).object().Add<Counted>();
    });
    Step(5);
    EXPECT_EQ(inside->builds, 1);
    EXPECT_EQ(outside->builds, 1);
    EXPECT_EQ(overlay().indices.size(), 12u) << "the overlay is still filled every frame";
    // The move and the recolouring happen together, yet only one more build is expected, and that
    // one comes from the move.
    panel->anchoredPosition({30, 0});
    inside->color = Color::red();  // colours are applied when copying, without a rebuild
    Step(3);
    EXPECT_EQ(inside->builds, 2);
    EXPECT_EQ(outside->builds, 1);
    // The canvas centre is at 288, half the quad's width of 100 is taken off, and the panel's
    // shift of 30 is added.
    EXPECT_EQ(overlay().vertices[0].position.x, 288 - 50 + 30);

    // A tint that changes on a mesh that stays, and changes back: the overlay follows it each time.
    ASSERT_EQ(overlay().vertices.size(), 8u);
    // The second quad's vertices start at index 4. Returning to white between two tints shows that
    // the colour is copied afresh and does not stick at an earlier tint.
    for (Color tint : {Color(1, 0, 0, 0.5f), Color::white(), Color(0, 1, 0, 1)}) {
        outside->color = tint;
        Step();
        EXPECT_EQ(overlay().vertices[4].color, Color32(tint)) << tint.r << " " << tint.g << " " << tint.a;
    }
    EXPECT_EQ(outside->builds, 1);
}
