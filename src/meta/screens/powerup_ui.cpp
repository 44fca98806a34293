/*
 * Animates the two power-up buttons towards target values that the other methods set. Update
 * slides both buttons, moves the freeze fill and adds the wobble, so a Show or Hide call takes
 * effect over the following frames. For the freeze, ShowFreeze fills the button and starts Shake,
 * FreezeActivated sets the drain going, and Update calls HideFreeze once the fill is empty. Awake
 * must come first, as it takes the rectangles that the rest use.
 */
#include "meta/screens/powerup_ui.h"

#include <cmath>
#include <string>

#include "core/game_manager.h"
#include "core/run/powerup_manager.h"
#include "engine/base/mathf.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace velmora {

namespace {
engine::RectTransform& RectOf(engine::CanvasGroup& group) {
    return static_cast<engine::RectTransform&>(group.transform());
}

// Slides a button's x towards `target` at two of its widths a second; y stays.
void Slide(engine::RectTransform& button, float target) {
    engine::Vector2 at = button.anchoredPosition();
    // The speed scales with the width, so a button crosses its own width in half a second whatever
    // its size.
    float step = engine::Time::deltaTime() * button.rect().width * PowerupUI::kSlideSpeed;
    button.anchoredPosition(engine::Vector2::MoveTowards(at, {target, at.y}, step));
}
}  // namespace

void PowerupUI::Awake() {
    speedBoostTransform = &RectOf(*speedBoostGroup);
    freezeTransform = &RectOf(*freezeGroup);
    float boostWidth = speedBoostTransform->rect().width;
    speedBoostTransform->anchoredPosition({boostWidth, speedBoostTransform->anchoredPosition().y});
    targetSpeedBoostX = boostWidth;
    speedBoostGroup->interactable = false;
    freezeTransform->anchoredPosition({freezeTransform->rect().width, freezeTransform->anchoredPosition().y});
    targetFreezeX = kFreezeHiddenX;
    freezeGroup->interactable = false;
    targetFreezeFill = freezeFillMax;
    freezeFillImage->fillAmount(freezeFillMax);
}

void PowerupUI::SetSpeedBoostUses(int usesCount) {
    speedBoostCountLabel->text(std::to_string(usesCount));
}

void PowerupUI::ShowSpeedBoost(int) {}

void PowerupUI::HideSpeedBoost() {
    targetSpeedBoostX = speedBoostTransform->rect().width;
    speedBoostGroup->interactable = false;
}

void PowerupUI::ShowFreeze() {
    targetFreezeX = 0;
    freezeGroup->interactable = true;
    // Both the target and the fill go to full; with the target still at the minimum from an
    // earlier freeze, Update would start draining the new charge.
    targetFreezeFill = freezeFillMax;
    freezeFillImage->fillAmount(freezeFillMax);
    // The old loop has to end first, or two of them would switch `shaking` on and off against each
    // other.
    StopRoutine(shakeCor);
    shakeCor = StartRoutine(Shake());
}

void PowerupUI::FreezeActivated(float freezeDuration) {
    targetFreezeFill = freezeFillMin;
    // A duration of 5 s with a fill from 0 to 1 gives 0.2 a second. The duration is a divisor and
    // must be above 0.
    freezeFillSpeed = (freezeFillMax - freezeFillMin) / freezeDuration;
}

void PowerupUI::HideFreeze() {
    targetFreezeX = kFreezeHiddenX;
    freezeGroup->interactable = false;
    // The routine may be stopped in the middle of a shake, which would leave the flag set and
    // Update still wobbling the button.
    shaking = false;
    StopRoutine(shakeCor);
    shakeCor = {};
}

void PowerupUI::SpeedBoost_Tap() {
    GameManager::Powerups()->TryActivateSpeedBoost();
}

void PowerupUI::Freeze_Tap() {
    if (PowerupManager* powerups = GameManager::Powerups()) powerups->TryActivateFreeze();
    GameManager::HaptickHeavy();
}

void PowerupUI::Update() {
    Slide(*speedBoostTransform, targetSpeedBoostX);
    Slide(*freezeTransform, targetFreezeX);
    freezeFillImage->fillAmount(engine::Mathf::MoveTowards(freezeFillImage->fillAmount(), targetFreezeFill,
                                                           freezeFillSpeed * engine::Time::deltaTime()));
    // A drained button slides out by itself.
    if (freezeFillImage->fillAmount() == freezeFillMin && targetFreezeFill == freezeFillMin) HideFreeze();
    if (shaking) {
        // The sine takes radians, so a frequency of 30 means about 4.8 swings a second.
        float wobble = kShakeAmplitude * std::sin(kShakeFrequency * static_cast<float>(engine::Time::time()));
        freezeTransform->anchoredPosition(freezeTransform->anchoredPosition() + engine::Vector2(0, wobble));
    }
}

engine::Routine PowerupUI::Shake() {
    // Comparing with exactly 0 is sound because the target is assigned, not computed. ShowFreeze
    // sets it before starting this routine, or the loop would end at once.
    while (targetFreezeX == 0) {
        shaking = true;
        co_await engine::Seconds(kShakeTime);
        shaking = false;
        co_await engine::Seconds(kRestTime);
        shaking = true;
    }
}

}  // namespace velmora
