/*
 * Checks the shape of an image's quads when it is sliced, filled along a line or around a point,
 * or fitted to its sprite. Every test boots one image, changes it, steps, and compares vertices,
 * summed area or bounding box from the overlay with expected numbers. A change shows up in the
 * overlay after the next Step, so the two belong together.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/graphics/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "ui_fixture.h"

using namespace engine;
using velmora::testing::OverlayArea;
using velmora::testing::UiTest;

namespace {

class ImageGeometry : public UiTest {
protected:
    void SetUp() override {
        texture = std::make_unique<Texture2D>(64, 64);
        // The border runs left, bottom, right, top: 16 at the sides and 8 below and above, in
        // pixels of the 64 x 64 texture.
        sprite = Sprite::Create(texture.get(), Rect(0, 0, 64, 64), {32, 32}, 100, {16, 8, 16, 8});
    }
    /// A 200 x 100 image with its lower left at (100, 100) on an unscaled canvas.
    Image& Boot(float referencePixelsPerUnit = 100) {
        Image* image = nullptr;
        UiTest::Boot([&](Scene& scene, RectTransform& root) {
            root.object().Add<CanvasScaler>().referencePixelsPerUnit = referencePixelsPerUnit;
            RectTransform& rect = Make(scene, "Image", root, {0, 0}, {0, 0}, {100, 100}, {200, 100}, {0, 0});
            image = &rect.object().Add<Image>();
            image->sprite(sprite.get());
        });
        return *image;
    }
    /// The quads' bounding box in screen pixels.
    Rect Extent() const {
        // Starts inside out, so the first vertex sets both corners. With no vertices it stays that
        // way and the size comes out negative, so the overlay must not be empty.
        Vector2 low(1e9f, 1e9f), high(-1e9f, -1e9f);
        for (const OverlayVertex& v : overlay().vertices) {
            low = Vector2::Min(low, v.position);
            high = Vector2::Max(high, v.position);
        }
        return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
    }

    std::unique_ptr<Texture2D> texture;
    std::unique_ptr<Sprite> sprite;
};

void ExpectNear(Rect actual, Rect expected, const char* note = "") {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << note;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << note;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << note;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << note;
}

}  // namespace

TEST_F(ImageGeometry, SlicedKeepsTheBorderUnstretchedAndShrinksItWhenTheRectangleIsSmaller) {
    Image& image = Boot();
    image.type(Image::Type::Sliced);
    Step();
    ASSERT_EQ(overlay().indices.size(), 9u * 6);
    // The lower left cell is the border's size, with the border's texture coordinates.
    const OverlayVertex* corner = &overlay().vertices[0];
    // Vertex 0 is the cell's lower left and vertex 2 its upper right: 16 and 8 further on, and in
    // the 64-pixel texture 16 / 64 = 0.25 and 8 / 64 = 0.125.
    EXPECT_EQ(corner[0].position, Vector2(100, 100));
    EXPECT_EQ(corner[2].position, Vector2(116, 108));
    EXPECT_EQ(corner[2].uv, Vector2(0.25f, 0.125f));
    EXPECT_NEAR(OverlayArea(overlay()), 200 * 100, 0.01f);

    // Without the centre eight cells stay, 20000 - 168 * 84 = 5888 in area.
    image.fillCenter(false);
    Step();
    EXPECT_EQ(overlay().indices.size(), 8u * 6);
    EXPECT_NEAR(OverlayArea(overlay()), 200 * 100 - (200 - 32) * (100 - 16), 0.01f);

    image.fillCenter(true);
    // The two side borders need 32 and get 20, so each shrinks by 20 / 32 to 10, and the middle
    // column has no width left.
    image.rectTransform().sizeDelta({20, 100});
    Step();
    EXPECT_NEAR(overlay().vertices[2].position.x, 110, 1e-3f) << "16 + 16 squeezed into 20";
    EXPECT_NEAR(OverlayArea(overlay()), 20 * 100, 0.01f);
}

TEST_F(ImageGeometry, ABorderCountsInCanvasUnitsThroughTheReferencePixelsPerUnit) {
    Image& image = Boot(50);  // a sprite of 100 pixels a unit is drawn at half its pixel size
    image.type(Image::Type::Sliced);
    Step();
    // 50 / 100 halves the border: 16 becomes 8 and 8 becomes 4.
    EXPECT_EQ(overlay().vertices[2].position, Vector2(108, 104));
}

TEST_F(ImageGeometry, HorizontalAndVerticalFillsCutFromTheirOrigin) {
    Image& image = Boot();
    image.type(Image::Type::Filled);
    struct Case {
        Image::FillMethod method;
        int origin;
        Rect extent;
        Vector2 lowUv;
    };
    // All at a quarter of 200 x 100. From origin 1 the part kept is at the far end: it starts at
    // 100 + 150 = 250, with 0.75 as its texture coordinate, so the sprite is cut off and not
    // squeezed.
    const Case cases[] = {
        {Image::FillMethod::Horizontal, 0, {100, 100, 50, 100}, {0, 0}},
        {Image::FillMethod::Horizontal, 1, {250, 100, 50, 100}, {0.75f, 0}},
        {Image::FillMethod::Vertical, 0, {100, 100, 200, 25}, {0, 0}},
        {Image::FillMethod::Vertical, 1, {100, 175, 200, 25}, {0, 0.75f}},
    };
    for (const Case& c : cases) {
        image.fillMethod(c.method);
        image.fillOrigin(c.origin);
        image.fillAmount(0.25f);
        Step();
        Rect extent = Extent();
        ExpectNear(extent, c.extent);
        EXPECT_EQ(overlay().vertices[0].uv, c.lowUv);
    }
    image.fillAmount(0);
    Step();
    EXPECT_TRUE(overlay().empty());
    image.fillAmount(7);
    EXPECT_EQ(image.fillAmount(), 1);
}

TEST_F(ImageGeometry, RadialFillsSweepTheShareOfTheTurnFromTheirOrigin) {
    Image& image = Boot();
    image.rectTransform().sizeDelta({100, 100});  // a square, so shares of the angle are shares of the area
    image.type(Image::Type::Filled);
    image.fillMethod(Image::FillMethod::Radial360);
    // An eighth of a turn from the middle of the bottom edge reaches the corner: a triangle of 50
    // * 50 / 2 = 1250, one eighth of 10000. Between corners and edge middles the shares would not
    // match.
    for (float amount : {0.125f, 0.5f, 0.75f, 1.0f}) {
        image.fillAmount(amount);
        Step();
        EXPECT_NEAR(OverlayArea(overlay()), 10000 * amount, 0.5f) << amount;
    }
    // Half a turn clockwise from the bottom covers the left half; anticlockwise the right half.
    image.fillAmount(0.5f);
    Step();
    ExpectNear(Extent(), Rect(100, 100, 50, 100));
    image.fillClockwise(false);
    Step();
    ExpectNear(Extent(), Rect(150, 100, 50, 100));

    // A quarter turn around the lower left corner, a third of the way: a triangle along the left edge.
    image.fillMethod(Image::FillMethod::Radial90);
    image.fillOrigin(static_cast<int>(Image::Origin90::BottomLeft));
    image.fillClockwise(true);
    // Half of a quarter turn is 45 degrees, so the cut is the square's diagonal and half the area
    // stays.
    image.fillAmount(0.5f);
    Step();
    EXPECT_NEAR(OverlayArea(overlay()), 5000, 0.5f);
    image.fillAmount(1);
    Step();
    EXPECT_NEAR(OverlayArea(overlay()), 10000, 0.5f);

    image.fillMethod(Image::FillMethod::Radial180);
    image.fillOrigin(static_cast<int>(Image::Origin180::Bottom));
    // Here the whole fill is half a turn, so 0.5 covers 90 degrees.
    image.fillAmount(0.5f);
    Step();
    ExpectNear(Extent(), Rect(100, 100, 50, 100), "the left half first, clockwise from the bottom");
    EXPECT_NEAR(OverlayArea(overlay()), 5000, 0.5f);
}

TEST_F(ImageGeometry, PreserveAspectFitsTheSpriteInsideAroundThePivot) {
    Image& image = Boot();  // a square sprite in a 200 x 100 rectangle
    image.preserveAspect(true);
    Step();
    ExpectNear(Extent(), Rect(100, 100, 100, 100), "pivot at the left");
    image.rectTransform().pivot({0.5f, 0.5f});
    Step();
    EXPECT_EQ(Extent().width, 100);
    // Compared with the rectangle's own centre, since the new pivot also decides where the
    // rectangle lies.
    EXPECT_NEAR(Extent().center().x, image.rectTransform().worldRect().center().x, 1e-3f);
    // Takes the sprite's 64 pixels as 64 units, since sprite and canvas both count 100 pixels a
    // unit.
    image.SetNativeSize();
    Step();
    EXPECT_EQ(Extent().size(), Vector2(64, 64));
}
