/*
 * Boots a small scene per test, drives an MVNSelectable by click and by its own calls, and reads
 * what it did to two images: sprite, renderer colour, alpha and local scale. One test switches
 * without animation and expects every change right after the call. The other stops game time to
 * tell effects on the real clock from those on the game clock. The last test uses the plain
 * fixture to count an MVNButton's clicks across a press and a release.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/graphics/texture.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "widget_fixture.h"
#include "widgets/button.h"
#include "widgets/selectable.h"

using namespace engine;
using namespace Morvane;
using velmora::testing::WidgetTest;

namespace {

// Half of the fixture's default 576 x 1024 screen.
constexpr Vector2 kCentre{288, 512};

/// A 100 x 100 image at the centre that selects by every method, with an overlay image over it.
class Selection : public WidgetTest {
protected:
    // Hides the fixture's Boot, hence the qualified call inside. The settings are filled in while
    // the scene is being built, before any test code touches the selectable.
    void Boot(bool animated) {
        WidgetTest::Boot([&](Scene& scene, RectTransform& rootRect) {
            RectTransform& rect = Make(scene, "Cell", rootRect);
            image = rect.object().Add<Image>();
            image->sprite(plain.get());
            overlay = Make(scene, "Overlay", rect).object().Add<Image>();
            // The overlay covers the cell, so it is left out of raycasts and the click reaches the
            // cell's image.
            overlay->raycastTarget = false;
            selectable = rect.object().Add<MVNSelectable>();
            selectable->m_selectionImage = image.get();
            MVNSelectable::SelectionSettings& settings = selectable->m_selectionSettings;
            settings.method = SelectionMethod::Color | SelectionMethod::SpriteSwap |
                              SelectionMethod::OverlayObject | SelectionMethod::Scale;
            settings.selectedSprite = chosen.get();
            settings.overlayImage = overlay.get();
            settings.animatedTransition = animated;
        });
    }
    float scale() const { return image->transform().localScale().x; }

    // Declared before the sprites made from it, so it is destroyed after them.
    Texture2D texture{2, 2};
    std::unique_ptr<Sprite> plain = Sprite::Create(&texture, Rect(0, 0, 2, 2), {1, 1});
    std::unique_ptr<Sprite> chosen = Sprite::Create(&texture, Rect(0, 0, 1, 1), {0, 0});
    Ref<Image> image, overlay;
    Ref<MVNSelectable> selectable;
};

}  // namespace

TEST_F(Selection, AtOnceEveryMethodShowsTheSelectionAndTheDefaultsComeBack) {
    Boot(/*animated=*/false);
    EXPECT_FALSE(selectable->isSelected);
    EXPECT_EQ(overlay->rendererColor().a, 0) << "the default selection is shown when it wakes";
    Click(kCentre);
    EXPECT_TRUE(selectable->isSelected);
    EXPECT_EQ(image->sprite(), chosen.get());
    EXPECT_EQ(overlay->rendererColor().a, 1);
    EXPECT_EQ(image->rendererColor(), Color::green());
    EXPECT_NEAR(scale(), 1.1f, 1e-6f);

    selectable->Select(false);
    EXPECT_EQ(overlay->rendererColor().a, 0) << "hidden at once";
    EXPECT_EQ(image->sprite(), plain.get());
    EXPECT_EQ(scale(), 1);
    // The product of both colours is compared, so a tint left in either one fails: green times
    // white is still green.
    EXPECT_EQ(image->rendererColor() * image->color, Color::white()) << "no selected colour left behind";

    selectable->SetSelectedImmediately(true);
    selectable->Toggle();
    EXPECT_EQ(image->rendererColor() * image->color, Color::white());
}

TEST_F(Selection, AnimatedTheColoursFadeInRealTimeAndTheScaleGrowsInGameTime) {
    Boot(/*animated=*/true);
    // With game time stopped, whatever still changes during Run is driven by real time.
    Time::timeScale(0);
    selectable->Select(true);
    EXPECT_EQ(image->sprite(), chosen.get()) << "sprites swap at once";
    game->Run(0.25);
    // A quarter of a second brings the fade about halfway; after 0.55 s in total it must have
    // reached exactly 1.
    EXPECT_NEAR(overlay->rendererColor().a, 0.5f, 0.05f);
    game->Run(0.3);
    EXPECT_EQ(overlay->rendererColor().a, 1);
    EXPECT_EQ(image->rendererColor(), Color::green());
    EXPECT_EQ(scale(), 1) << "paused: the scale waits for game time";
    Time::timeScale(1);
    game->Run(0.6);
    EXPECT_NEAR(scale(), 1.1f, 1e-6f);
}

TEST_F(WidgetTest, AnMVNButtonClicksOnThePressNotTheRelease) {
    Ref<MVNButton> button;
    int clicks = 0;
    Boot([&](Scene& scene, RectTransform& rootRect) {
        RectTransform& rect = Make(scene, "Button", rootRect);
        rect.object().Add<Image>();
        button = rect.object().Add<MVNButton>();
    });
    button->onClick().AddListener(std::function<void()>([&] { ++clicks; }));
    Press(kCentre);
    EXPECT_EQ(clicks, 1);
    Release(kCentre);
    // One click after the press and still one now. A button that clicked on release would have
    // shown 0, then 1.
    EXPECT_EQ(clicks, 1);
}
