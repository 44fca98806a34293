#pragma once
// The power-up buttons over the field.

#include "core/engine_types.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace velmora {

/// The speed boost with its count of uses (its button never slides in; only the count changes), and the
/// freeze, which slides in when earned, shakes 4 s of every 14, drains while the freeze lasts and slides
/// out by itself when drained. Everything moves in game time. The taps go to the power-up manager.
class PowerupUI : public engine::Component {
public:
    static constexpr float kFreezeHiddenX = 300;
    static constexpr float kSlideSpeed = 2;  ///< button widths a second
    static constexpr float kShakeAmplitude = 5;
    static constexpr float kShakeFrequency = 30;
    static constexpr float kShakeTime = 4;
    static constexpr float kRestTime = 10;

    engine::Ref<engine::CanvasGroup> speedBoostGroup;
    engine::Ref<engine::Text> speedBoostCountLabel;
    engine::Ref<engine::CanvasGroup> freezeGroup;
    engine::Ref<engine::Image> freezeFillImage;
    float freezeFillMin = 0;  ///< fill when drained
    float freezeFillMax = 1;  ///< fill when full
    engine::Ref<engine::RectTransform> speedBoostTransform;
    engine::Ref<engine::RectTransform> freezeTransform;
    float targetSpeedBoostX = 0;
    float targetFreezeX = 0;
    float targetFreezeFill = 1;
    float freezeFillSpeed = 0;  ///< fill units a second
    bool shaking = false;
    engine::RoutineHandle shakeCor;

    void SetSpeedBoostUses(int usesCount);
    void ShowSpeedBoost(int usesCount);  ///< does nothing
    void HideSpeedBoost();
    void ShowFreeze();  ///< slides in, full, and restarts the shaking
    /// Drains the fill over exactly the freeze's duration.
    void FreezeActivated(float freezeDuration);
    void HideFreeze();
    void SpeedBoost_Tap();
    void Freeze_Tap();  ///< also pulses when no freeze starts

    void Awake() override;
    void Update() override;

private:
    engine::Routine Shake();
};

}  // namespace velmora
