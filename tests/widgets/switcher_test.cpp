/*
 * Builds a switch from an area, a handle and a fill, then changes it by tap, drag, key and direct
 * call. Each test compares the handle's anchored x, the fill amount and the recorded change
 * events. Boot must come first, since it creates the parts, attaches the listener and runs Init.
 * Time::timeScale is used to show that the glide follows game time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "widget_fixture.h"
#include "widgets/switcher.h"

using namespace engine;
using namespace Morvane;
using velmora::testing::WidgetTest;

namespace {

/// A switch whose 200-wide travel area spans x 188..388 at the screen's middle height; its handle sits at the
/// area's right edge when on and its left edge when off.
class Switcher : public WidgetTest {
protected:
    // The area is 200 wide around the screen's middle: 288 - 100 and 288 + 100, at height 1024 /
    // 2.
    static constexpr float kLeft = 188, kRight = 388, kY = 512;

    void Boot(bool on = false) {
        WidgetTest::Boot([&](Scene& scene, RectTransform& rootRect) {
            RectTransform& area = Make(scene, "Switch", rootRect, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200, 40});
            area.object().Add<Image>();
            fill = Make(scene, "Fill", area, {0, 0}, {1, 1}, {}, {}).object().Add<Image>();
            fill->raycastTarget = false;
            // Anchored to the area's right edge, so its x reads 0 when on and -200 when off.
            handle = &Make(scene, "Handle", area, {1, 0.5f}, {1, 0.5f}, {}, {40, 40});
            handle->object().Add<Image>();
            switcher = area.object().Add<MVNSwitcher>();
            switcher->m_isOn = on;
            switcher->m_handle = handle.get();
            switcher->m_handleTravelArea = &area;
            switcher->m_fill = fill.get();
        });
        switcher->onValueChanged().AddListener(
            std::function<void(bool)>([this](bool v) { events.push_back(v); }));
        switcher->Init();
        // Drops anything Init raised, so the tests see only the changes they cause themselves.
        events.clear();
    }
    float handleX() const { return handle->anchoredPosition().x; }
    /// Presses at `from`, moves to `to` over a few frames and releases there.
    void Drag(float from, float to) {
        Press({from, kY});
        // Four equal steps, the last one exactly at `to`: from 208 to 338 the pointer passes
        // 240.5, 273 and 305.5.
        for (int i = 1; i <= 4; ++i) MoveTo({from + (to - from) * static_cast<float>(i) / 4, kY});
        Release({to, kY});
    }

    Ref<MVNSwitcher> switcher;
    Ref<RectTransform> handle;
    Ref<Image> fill;
    std::vector<bool> events;
};

}  // namespace

TEST_F(Switcher, InitPutsTheHandleAndTheFillAtTheStatesEnd) {
    Boot();
    EXPECT_EQ(handleX(), -200);
    EXPECT_EQ(fill->type(), Image::Type::Filled);
    EXPECT_EQ(fill->fillMethod(), Image::FillMethod::Horizontal);
    // The fill stops short of empty and full: 0.22 when off and 0.779 when on.
    EXPECT_NEAR(fill->fillAmount(), 0.22f, 1e-6f);
    switcher->SetStateImmediately(true);
    EXPECT_EQ(handleX(), 0);
    EXPECT_NEAR(fill->fillAmount(), 0.779f, 1e-6f);
    EXPECT_EQ(events, std::vector<bool>{true});
}

TEST_F(Switcher, ATapFlipsItAndTheHandleGlidesForTwoSecondsOfGameTime) {
    Boot();
    // Taps the off end, yet the switch turns on: a tap flips the state wherever it lands.
    Click({kLeft, kY});
    EXPECT_EQ(events, std::vector<bool>{true});
    EXPECT_TRUE(switcher->isOn());
    Time::timeScale(0);
    // Read after the click rather than taken as -200, because the glide may already have moved the
    // handle.
    float paused = handleX();
    game->Run(3);
    EXPECT_EQ(handleX(), paused) << "the glide runs on game time";
    EXPECT_TRUE(switcher->isAnimating());
    Time::timeScale(1);
    game->Run(1);
    // One second in, the handle is almost at its end while the animation still counts as running,
    // so position alone does not tell when it is over.
    EXPECT_NEAR(handleX(), 0, 0.1f);
    EXPECT_TRUE(switcher->isAnimating());
    game->Run(1.1);
    EXPECT_FALSE(switcher->isAnimating()) << "over once more than 2 s have passed";
    EXPECT_NEAR(fill->fillAmount(), 0.779f, 1e-3f);
}

TEST_F(Switcher, ADragDecidesByHowFarItWentAndTheHandleFollowsWithinTheTravel) {
    struct Case {
        bool before;
        float from, to;
        bool after;
        const char* what;
    };
    for (const Case& c : {Case{true, kLeft + 20, kLeft + 150, true, "right by 0.65: on, whatever it was"},
                          Case{false, kLeft + 20, kLeft + 150, true, "right by 0.65 from off"},
                          Case{true, kRight - 20, kRight - 150, false, "left by 0.65: off"},
                          Case{false, kLeft + 20, kLeft + 80, false, "right by 0.3: unchanged"}}) {
        // Every case gets a new game, so neither the handle nor the state carries over from the
        // one before.
        game.reset();
        Boot(c.before);
        Drag(c.from, c.to);
        EXPECT_EQ(switcher->isOn(), c.after) << c.what;
        // The limit is half the 200 travel. A drag of 130 raises one event even when the state was
        // already on; a drag of 60 raises none.
        EXPECT_EQ(events.size(), std::abs(c.to - c.from) > 100 ? 1u : 0u) << c.what;
    }
    // The last case left the handle where it was let go, 60 to the right of the off end.
    EXPECT_NEAR(handleX(), -140, 0.5f);
    // Measured as a share of the travel and negative to the right: -60 / 200 = -0.3.
    EXPECT_NEAR(switcher->dragDelta(), -0.3f, 0.01f);
    // Grabs the handle where it rests, at 188 + 60 = 248, and pulls 440 to the right; unclamped, x
    // would be -140 + 440 = 300.
    Drag(kLeft + 60, kLeft + 500);
    EXPECT_EQ(handleX(), 0) << "clamped to the travel";
}

TEST_F(Switcher, TheSpaceKeyFlipsItAndSettingTheSameStateStillRaisesAndGlides) {
    Boot();
    Key(KeyCode::Space);
    EXPECT_EQ(events, std::vector<bool>{true});
    // Outlasts the two-second glide, so the animation seen below can only come from SetIsOn.
    game->Run(2.1);
    ASSERT_FALSE(switcher->isAnimating());
    switcher->SetIsOn(true);
    EXPECT_EQ(events, (std::vector<bool>{true, true}));
    EXPECT_TRUE(switcher->isAnimating());
}
