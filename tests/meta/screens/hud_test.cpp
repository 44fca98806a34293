/*
 * Checks the in-game HUD and the level banner on one small scene. The HUD has to find its pause
 * button and stay hidden between Init and Show. The banner is given a text, at once or after a
 * delay, and the tests watch its label, its animation and the haptics recorded by the fake
 * services.
 */
#include <algorithm>
#include <memory>

#include "core/game_manager.h"
#include "engine/graphics/animation.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "meta/screens/game_play_ui.h"
#include "meta/screens/level_notification.h"
#include "meta/screens/rhomb_button.h"
#include "screen_fixture.h"

using namespace engine;

namespace velmora::testing {
namespace {

class HudTest : public ScreenTest {
protected:
    void SetUp() override {
        Boot([this](Scene& scene, RectTransform& canvas) {
            scene.CreateObject("Game").Add<GameManager>();
            auto& hudRect = FullScreen(scene, "HUD", canvas);
            hud = hudRect.object().Add<GamePlayUI>();
            // No field is set to this button, so Init has to find it; the first test relies on
            // that.
            Panel(scene, "PauseBtn", hudRect, {50, 980}).object().Add<RhombButton>();

            auto& banner = Box(scene, "Banner", canvas);
            banner.object().Add<Text>();
            auto& animation = banner.object().Add<Animation>();
            // Without autoplay, a playing animation proves that the banner started it.
            animation.playAutomatically = false;
            animation.clip = std::make_shared<AnimationClip>();
            animation.clip->SetCurve("", AnimatedProperty::PositionX, AnimationCurve::Linear(0, 0, 1, 1));
            notification = banner.object().Add<LevelNotification>();
        });
    }
    int HeavyPulses() const {
        const auto& sent = services.haptics->feedback;
        return static_cast<int>(std::count(sent.begin(), sent.end(), HapticType::ImpactHeavy));
    }
    Ref<GamePlayUI> hud;
    Ref<LevelNotification> notification;
};

TEST_F(HudTest, TheHudFindsItsPauseButtonAndHidesUntilShown) {
    hud->Init();
    ASSERT_TRUE(hud->pauseBtn);
    EXPECT_FALSE(hud->object().activeSelf());
    hud->Show();
    EXPECT_TRUE(hud->object().activeSelf());
    Click({50, 980});  // with no run going the game does not pause, and nothing breaks
    EXPECT_TRUE(hud->object().activeSelf());
}

TEST_F(HudTest, TheBannerAnnouncesACompletedLevelAndLaterTextsAfterTheirDelay) {
    notification->Play(4);
    EXPECT_EQ(notification->label->text(), "LEVEL COMPLETED");
    EXPECT_TRUE(notification->anim->isPlaying());
    EXPECT_EQ(HeavyPulses(), 0);

    // Stopped by hand, so that isPlaying further down can only be true because of the second Play.
    notification->anim->Stop();
    notification->Play("SURVIVE", 1.5f, HapticType::ImpactHeavy);
    // The delay is 1.5 s: at 1.4 s the old text stands and nothing has pulsed, and at 1.6 s text,
    // animation and pulse have all arrived.
    Run(1.4);
    EXPECT_EQ(notification->label->text(), "LEVEL COMPLETED");
    EXPECT_EQ(HeavyPulses(), 0);
    Run(0.2);
    EXPECT_EQ(notification->label->text(), "SURVIVE");
    EXPECT_TRUE(notification->anim->isPlaying());
    EXPECT_EQ(HeavyPulses(), 1);
}

}  // namespace
}  // namespace velmora::testing
