/*
 * Keeps the level bar's captions, sliders and position in step with the values its setters
 * receive. The setters for progress and position mostly store targets: Update moves both sliders
 * towards theirs and takes the next queued one on arrival, while FixedUpdate moves the bar
 * vertically. The stage and level captions are written at once, and their numbers are kept so that
 * Update can write them again when the language changes.
 */
#include "meta/screens/level_progress_ui.h"

#include <cmath>
#include <string>
#include <string_view>

#include "engine/base/mathf.h"
#include "engine/scene/time.h"
#include "engine/services/application.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "meta/localisation/local.h"

namespace velmora {

namespace {
engine::RectTransform& Bar(engine::Slider& slider) {
    return static_cast<engine::RectTransform&>(slider.transform());
}

// The step depends on the distance left, so the curve shapes the approach: where it gives 2 at a
// distance of 0.5, a frame of 0.02 s moves the slider by 0.04. MoveTowards doesn't overshoot, but
// a curve value of 0 leaves the slider standing short of its target.
void MoveSlider(engine::Slider& slider, float target, const engine::AnimationCurve& speed) {
    float distance = std::fabs(slider.value() - target);
    slider.value(engine::Mathf::MoveTowards(slider.value(), target,
                                            speed.Evaluate(distance) * engine::Time::deltaTime()));
}
}  // namespace

void LevelProgressUI::SetBarPosition(bool isTop, bool instantChange) {
    targetSliderY = isTop ? (IsiPad() ? kTopYOnIPad : kTopY) : kBottomY;
    // Without `instantChange` only the target is set, and FixedUpdate does the moving.
    if (!instantChange) return;
    engine::RectTransform& bar = Bar(*currentProgressSlider);
    bar.anchoredPosition({bar.anchoredPosition().x, targetSliderY});
}

void LevelProgressUI::SetLevel(int levelIndex, int levelCount) {
    if (!Local::main) return;
    _levelIndex = levelIndex;
    _levelCount = levelCount;
    _language = Local::currentLang;
    // Indices count from 0, and the one just past the last level is the boss. With a `levelCount`
    // of 3, indices 0 to 2 read 1 to 3 and index 3 reads "SURVIVE".
    levelLabel->text(levelIndex == levelCount
                         ? Local::Localize("SURVIVE")
                         : Local::Localize("LEVEL") + " " + std::to_string(levelIndex + 1));
    currentLevelBoxLabel->text(std::to_string(levelIndex));
    targetLevelBoxLabel->text(std::to_string(levelIndex + 1));
}

void LevelProgressUI::SetStageLabel(int stageIndex) {
    if (!Local::main) return;
    _stageIndex = stageIndex;
    _language = Local::currentLang;
    stageLabel->text(Local::Localize("STAGE") + "\n\n" + std::to_string(stageIndex + 1));
}

void LevelProgressUI::SetAircraftLabel(int aircraftCount) {
    aircraftLabel->text(std::to_string(aircraftCount));
}

void LevelProgressUI::SetCurrentProgressSlider(float value) {
    // The queue is left alone, so values already queued still follow this target.
    currentProgressSliderTarget = value;
}

void LevelProgressUI::SetMaxProgressSlider(float value) {
    maxProgressSliderTarget = value;
}

void LevelProgressUI::QueueCurrentProgressValue(float value) {
    currentProgressSliderQueue.push_back(value);
}

void LevelProgressUI::UpdateInstantly() {
    currentProgressSlider->value(currentProgressSliderTarget);
    maxProgressSlider->value(maxProgressSliderTarget);
}

bool LevelProgressUI::IsiPad() {
    std::string model = engine::Services::application().deviceModel();
    return std::string_view(model).find("iPad") != std::string_view::npos;
}

void LevelProgressUI::Update() {
    if (_language != Local::currentLang) {
        if (_stageIndex >= 0) SetStageLabel(_stageIndex);
        if (_levelIndex >= 0) SetLevel(_levelIndex, _levelCount);
        // Needed when neither caption has been written yet: no setter has then updated
        // `_language`, and the check would succeed every frame.
        _language = Local::currentLang;
    }
    MoveSlider(*currentProgressSlider, currentProgressSliderTarget, sliderSpeed);
    // Exact equality works because MoveTowards returns the target itself once it is within one
    // step. At most one queued value is taken a frame, and the slider starts towards it in the
    // next.
    if (currentProgressSlider->value() == currentProgressSliderTarget &&
        !currentProgressSliderQueue.empty()) {
        currentProgressSliderTarget = currentProgressSliderQueue.front();
        currentProgressSliderQueue.pop_front();
    }
    MoveSlider(*maxProgressSlider, maxProgressSliderTarget, sliderSpeed);
}

void LevelProgressUI::FixedUpdate() {
    engine::RectTransform& bar = Bar(*currentProgressSlider);
    engine::Vector2 position = bar.anchoredPosition();
    // The 790 units between -250 and 540 take about 0.44 s.
    position.y = engine::Mathf::MoveTowards(position.y, targetSliderY, kBarSpeed * engine::Time::deltaTime());
    bar.anchoredPosition(position);
}

}  // namespace velmora
