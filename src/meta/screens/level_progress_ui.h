#pragma once
// The level bar: captions, the aircraft count and two progress sliders.

#include <deque>

#include "core/engine_types.h"
#include "engine/base/animation_curve.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "meta/localisation/local.h"

namespace velmora {

/// Shows the stage, the level and its progress, and slides between the top and the bottom of the screen in
/// physics steps of game time. It decides nothing: the run controller writes it.
class LevelProgressUI : public engine::Component {
public:
    static constexpr float kTopY = 540;
    static constexpr float kTopYOnIPad = 280;
    static constexpr float kBottomY = -250;
    static constexpr float kBarSpeed = 1800;  ///< units a second of game time

    engine::AnimationCurve sliderSpeed;  ///< value units a second over the distance left
    engine::Ref<engine::Text> stageLabel;
    engine::Ref<engine::Text> levelLabel;
    engine::Ref<engine::Text> currentLevelBoxLabel;     ///< the number at the bar's start
    engine::Ref<engine::Text> targetLevelBoxLabel;      ///< the number at its end
    engine::Ref<engine::Text> aircraftLabel;            ///< aircraft to rescue in this level
    engine::Ref<engine::Slider> currentProgressSlider;  ///< its rectangle is the part that slides
    engine::Ref<engine::Slider> maxProgressSlider;
    float currentProgressSliderTarget = 0;
    float maxProgressSliderTarget = 0;
    std::deque<float> currentProgressSliderQueue;  ///< later targets of the current slider
    float targetSliderY = kBottomY;

    void SetBarPosition(bool isTop, bool instantChange);
    /// "LEVEL n" or, on the boss level, "SURVIVE" (translated); nothing before localisation starts.
    void SetLevel(int levelIndex, int levelCount);
    void SetStageLabel(int stageIndex);  ///< "STAGE", a blank line and the number
    void SetAircraftLabel(int aircraftCount);
    void SetCurrentProgressSlider(float value);
    void SetMaxProgressSlider(float value);
    /// The slider reaches its current target first, then heads for this one.
    void QueueCurrentProgressValue(float value);
    void UpdateInstantly();  ///< nothing calls it
    static bool IsiPad();

    void Update() override;       ///< the sliders, and the captions again after a change of language
    void FixedUpdate() override;  ///< the bar's slide

private:
    /// What the captions show, kept to write them again in another language; below 0 not written yet.
    int _stageIndex = -1, _levelIndex = -1, _levelCount = 0;
    Local::Language _language = Local::Language::en;  ///< the captions'
};

}  // namespace velmora
