/*
 * Tests the freeze and speed boost buttons of the power-up display. The freeze slides in from the
 * right edge, shakes, drains its fill while active and then slides out, which the tests follow by
 * letting time run and reading its position, fill and flags. A click also goes through the real
 * button to Freeze_Tap.
 */
#include <algorithm>

#include "core/game_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "meta/screens/powerup_ui.h"
#include "screen_fixture.h"

using namespace engine;

namespace velmora::testing {
namespace {

// The freeze's centre once it has slid in: 80 wide and flush with the right edge of the 576 wide
// canvas, it spans 496 to 576, and it sits at half of the 1024 height.
constexpr Vector2 kFreezeButton{536, 512};

class PowerupUITest : public ScreenTest {
protected:
    void SetUp() override {
        Boot([this](Scene& scene, RectTransform& canvas) {
            scene.CreateObject("Game").Add<GameManager>();
            auto& hud = FullScreen(scene, "Powerups", canvas);
            ui = hud.object().Add<PowerupUI>();
            auto& boost = Panel(scene, "Boost", hud, {500, 300}, {80, 80});
            ui->speedBoostGroup = boost.object().Add<CanvasGroup>();
            ui->speedBoostCountLabel = &Box(scene, "Uses", boost).object().Add<Text>();
            // At the right edge: shown at x 0, hidden at x = its width.
            auto& freeze = Panel(scene, "Freeze", hud, {0, 0}, {80, 80});
            // Panel anchors to the bottom left corner, so the anchors and the pivot are moved to
            // the middle of the right edge.
            freeze.anchorMin({1, 0.5f});
            freeze.anchorMax({1, 0.5f});
            freeze.pivot({1, 0.5f});
            ui->freezeGroup = freeze.object().Add<CanvasGroup>();
            auto& button = freeze.object().Add<Button>();
            button.onClick.AddListener(ui.get(), &PowerupUI::Freeze_Tap);
            ui->freezeFillImage = Panel(scene, "Fill", freeze).object().GetComponent<Image>();
        });
    }
    float FreezeX() const { return ui->freezeTransform->anchoredPosition().x; }
    Ref<PowerupUI> ui;
};

TEST_F(PowerupUITest, TheFreezeSlidesInShakesDrainsOverItsDurationAndLeavesByItself) {
    EXPECT_EQ(ui->targetFreezeX, PowerupUI::kFreezeHiddenX);
    EXPECT_FALSE(ui->freezeGroup->interactable);
    ui->SetSpeedBoostUses(2);
    EXPECT_EQ(ui->speedBoostCountLabel->text(), "2");
    ui->ShowSpeedBoost(2);
    EXPECT_EQ(ui->targetSpeedBoostX, 80);  // the boost never slides in

    ui->ShowFreeze();
    EXPECT_TRUE(ui->shaking);
    Run(1);
    EXPECT_EQ(FreezeX(), 0);
    EXPECT_TRUE(ui->freezeGroup->interactable);
    // Together with the first second this makes 4.2 s, just past the shaking phase.
    Run(3.2);
    EXPECT_FALSE(ui->shaking);  // 4 s of shaking, then 10 of rest

    ui->FreezeActivated(6);
    Run(3);
    // 3 s of the 6 leave half the fill; at 6.1 s it is empty and the button has been sent off
    // again.
    EXPECT_NEAR(ui->freezeFillImage->fillAmount(), 0.5f, 0.02f);
    Run(3.1);
    EXPECT_EQ(ui->freezeFillImage->fillAmount(), 0);
    EXPECT_EQ(ui->targetFreezeX, PowerupUI::kFreezeHiddenX);
    EXPECT_FALSE(ui->freezeGroup->interactable);
}

TEST_F(PowerupUITest, ShowingTheFreezeAgainRestartsItsShakeAndATapAlwaysPulses) {
    ui->ShowFreeze();
    Run(4.2);
    EXPECT_FALSE(ui->shaking);
    // At 4.2 s the shake is resting, so shaking at once proves that the cycle began anew.
    ui->ShowFreeze();
    EXPECT_TRUE(ui->shaking);
    // Gives the button time to slide in, as the click lands on its shown position.
    Run(1);
    Click(kFreezeButton);
    const auto& feedback = services.haptics->feedback;
    EXPECT_EQ(std::count(feedback.begin(), feedback.end(), HapticType::ImpactHeavy), 1);
}

}  // namespace
}  // namespace velmora::testing
