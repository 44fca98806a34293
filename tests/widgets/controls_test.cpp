/*
 * Plays presses and frame steps against the toggle and raycaster widgets in a booted game and
 * checks their events, state and look. The toggle tests share a fixture whose change listener
 * takes a snapshot of the stored state and the image during the call, so a test can check the
 * order of things and not only the outcome. Its Boot initialises neither toggle nor canvas: a test
 * calls Init on the toggle, and then root().Init() when the squash has to advance.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/graphics/texture.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "widget_fixture.h"
#include "widgets/raycaster.h"
#include "widgets/toggle.h"

using namespace engine;
using namespace Morvane;
using velmora::testing::WidgetTest;

namespace {

constexpr Vector2 kCentre{288, 512};

/// Two sprites over one small texture, told apart by their pointers.
struct Sprites {
    // Declared before the sprites because both take its address; members are destroyed in reverse,
    // so the sprites go first.
    Texture2D texture{4, 4};
    std::unique_ptr<Sprite> on = Sprite::Create(&texture, Rect(0, 0, 4, 4), {2, 2});
    std::unique_ptr<Sprite> off = Sprite::Create(&texture, Rect(0, 0, 2, 2), {1, 1});
};

/// A 100 x 100 toggle at the centre of the screen, its state and look written down at every change.
class Toggles : public WidgetTest {
protected:
    struct Change {
        // value is the event's argument and storedAtTheTime is what isOn() answered inside the
        // listener; both true means that the state was stored before the event was raised.
        bool value, storedAtTheTime;
        const Sprite* sprite;
        Color color;
    };
    void Boot(bool animated) {
        WidgetTest::Boot([&](Scene& scene, RectTransform& rootRect) {
            RectTransform& rect = Make(scene, "Toggle", rootRect);
            image = rect.object().Add<Image>();
            toggle = rect.object().Add<MVNToggle>();
            toggle->m_useAnimation = animated;
            toggle->m_onSprite = sprites.on.get();
            toggle->m_offSprite = sprites.off.get();
            toggle->m_onColor = Color::green();
            toggle->m_offColor = Color::red();
        });
        toggle->onToggleChange().AddListener(std::function<void(bool)>([this](bool value) {
            changes.push_back({value, toggle->isOn(), image->sprite(), image->color});
        }));
        toggle->onClick().AddListener(std::function<void()>([this] { ++clicks; }));
    }
    // One axis is enough to follow the squash: 1 at rest, close to 0 at the midpoint.
    float scale() const { return toggle->transform().localScale().x; }

    Sprites sprites;
    Ref<Image> image;
    Ref<MVNToggle> toggle;
    std::vector<Change> changes;
    int clicks = 0;
};

}  // namespace

TEST_F(Toggles, APlainToggleChangesAtOnceAndRaisesOnlyWhenTheStateChanges) {
    Boot(/*animated=*/false);
    toggle->Init();
    EXPECT_EQ(image->sprite(), sprites.off.get()) << "Init shows the scene's state";
    EXPECT_EQ(image->color, Color::red());

    toggle->isOn(false);
    EXPECT_TRUE(changes.empty()) << "the panels copy saved switches into toggles and rely on this";
    toggle->isOn(true);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_TRUE(changes[0].value);
    EXPECT_TRUE(changes[0].storedAtTheTime) << "listeners see the new state stored";
    EXPECT_EQ(changes[0].sprite, sprites.on.get());
    EXPECT_EQ(changes[0].color, Color::green());

    // A real change from true to false, so the count staying at 1 shows that this path raises no
    // event, while the sprite shows that the look still follows.
    toggle->SetStateImmediatedly(false);
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_EQ(image->sprite(), sprites.off.get());
}

TEST_F(Toggles, APointerDownRaisesOnClickAndFlipsOnlyWithToggleOnClick) {
    Boot(/*animated=*/false);
    toggle->Init();
    Press(kCentre);
    Release(kCentre);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(toggle->isOn());

    toggle->m_toggleOnClick = true;
    Press(kCentre);
    EXPECT_EQ(clicks, 2) << "on the press, not the release";
    EXPECT_TRUE(toggle->isOn());
    // Ends the held press first, so that the Click after it is a press of its own. The two flips,
    // to true and back to false, make the two changes.
    Release(kCentre);
    Click(kCentre);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(Toggles, ASquashSwapsTheStateAtItsMidpointInRealTimeAndLeavesTheToggleClickable) {
    Boot(/*animated=*/true);
    toggle->m_toggleOnClick = true;
    toggle->Init();
    // Comes after the fixture has added the toggle: the canvas steps what it collects here.
    root().Init();
    Time::timeScale(0);  // the settings panel animates its switches while the game is paused

    toggle->isOn(true);
    EXPECT_FALSE(toggle->isOn()) << "pending until the midpoint";
    std::vector<float> scales;
    std::size_t changedAt = 0;
    // The limit of 20 frames ends the loop even if the animation never does.
    while (toggle->isAnimating() && scales.size() < 20) {
        Step();
        scales.push_back(scale());
        // 0 doubles as "not seen yet". The index is that of the scale just pushed, so
        // scales[changedAt] belongs to the frame that swapped the state.
        if (changedAt == 0 && !changes.empty()) changedAt = scales.size() - 1;
    }
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_TRUE(changes[0].value);
    EXPECT_EQ(changes[0].sprite, sprites.on.get()) << "the look swaps with the state";
    // Shrinking until the midpoint, growing from it: the state changed on the first frame whose curve value
    // reached 0.5, where the scale is 2 (v - 0.5).
    ASSERT_GE(changedAt, 5u);
    for (std::size_t i = 1; i < changedAt; ++i) EXPECT_LT(scales[i], scales[i - 1]) << i;
    for (std::size_t i = changedAt + 1; i < scales.size(); ++i) EXPECT_GE(scales[i], scales[i - 1]) << i;
    // Just past the midpoint the curve is little above 0.5: a value of 0.54 gives a scale of 0.08,
    // and 0.1 would need 0.55.
    EXPECT_LT(scales[changedAt], 0.1f);
    EXPECT_EQ(scale(), 1.0f);
    EXPECT_LE(scales.size(), 14u) << "0.2 s of real time and the frame that finds the end";

    // The first press of this test, as the earlier change came from code. It starts a squash back
    // to false, which the 0.3 s below outlast.
    Click(kCentre);
    EXPECT_EQ(clicks, 1) << "a squashed toggle is flat in depth, and still hit";
    game->Run(0.3);
    EXPECT_FALSE(toggle->isOn());
    Time::timeScale(1);
}

TEST_F(Toggles, DuringASquashTheOldStateChangesNothingAndTheNewOneRestartsIt) {
    Boot(/*animated=*/true);
    toggle->Init();
    root().Init();
    toggle->isOn(true);
    // Two frames stay short of the midpoint, so true is still pending when false is asked for.
    Step(2);
    toggle->isOn(false);  // equal to the stored (old) state: the pending true still applies
    game->Run(0.3);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_TRUE(changes[0].value);

    // The stored state is now true, so false is a change and starts a squash.
    toggle->isOn(false);
    Step(4);
    float shrunk = scale();
    toggle->isOn(false);  // differs from the stored state: starts the squash again
    Step();
    // The restart puts the curve back near its beginning, so one frame in the scale is larger than
    // it was after four. Without a restart a fifth frame would have shrunk it further.
    EXPECT_GT(scale(), shrunk);
    EXPECT_EQ(changes.size(), 1u);
    game->Run(0.3);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_FALSE(changes[1].value);
}

TEST_F(Toggles, WithoutACanvasThatCollectedItASquashNeverApplies) {
    Boot(/*animated=*/true);
    toggle->Init();  // the canvas above was never initialised, so it steps nothing
    toggle->isOn(true);
    game->Run(0.5);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_TRUE(changes.empty());
}

TEST_F(WidgetTest, ARaycasterDrawsNothingAndReportsThePressAndTheRelease) {
    Ref<MVNRaycaster> area;
    std::vector<std::string> heard;
    Boot([&](Scene& scene, RectTransform& rootRect) {
        // Anchors from (0, 0) to (1, 1) with no size of their own stretch the area over the whole
        // canvas, so (40, 900) lies inside it.
        area = Make(scene, "Area", rootRect, {0, 0}, {1, 1}, {}, {}).object().Add<MVNRaycaster>();
    });
    area->onPointerDown().AddListener(std::function<void()>([&] { heard.push_back("down"); }));
    area->onPointerUp().AddListener(std::function<void()>([&] { heard.push_back("up"); }));
    Step();
    EXPECT_TRUE(overlay().empty());

    Press({40, 900});
    EXPECT_EQ(heard, (std::vector<std::string>{"down"}));
    Release({40, 900});
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "up"}));
    area->Press();
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "up", "up"})) << "Press is a release from code";

    // Silences the pointer events and the call from code alike: neither the Click nor Press() adds
    // to the three entries.
    area->RemoveListeners();
    Click({40, 900});
    area->Press();
    EXPECT_EQ(heard.size(), 3u);
}
