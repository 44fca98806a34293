/*
 * Tests the level bar's captions, its progress slider and its slide between the top and the bottom
 * of the screen. BootBar builds the bar with or without a translation table, after which each test
 * calls the bar's setters and lets time run. The device's language and model come from the fake
 * application service, and the slide also depends on the global time scale.
 */
#include <algorithm>
#include <memory>

#include "engine/scene/assets.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/text_asset.h"
#include "engine/scene/time.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "meta/localisation/local.h"
#include "meta/screens/level_progress_ui.h"
#include "screen_fixture.h"

using namespace engine;

namespace velmora::testing {
namespace {

// The German texts are in mixed case while the bar shows capitals, so "Überlebe" also checks that
// an umlaut is raised to "ÜBERLEBE".
constexpr const char* kTable = R"({"list": [
  {"original": "LEVEL", "translations": [{"text": "LEVEL", "lang": "en"}, {"text": "Stufe", "lang": "de"}]},
  {"original": "SURVIVE", "translations": [{"text": "SURVIVE", "lang": "en"}, {"text": "Überlebe", "lang": "de"}]},
  {"original": "STAGE", "translations": [{"text": "STAGE", "lang": "en"}, {"text": "Etappe", "lang": "de"}]}
]})";

/// The level bar with its captions and sliders; the device speaks German, so captions show the table.
class LevelProgressTest : public ScreenTest {
protected:
    // Without `withLocal` the `local` reference stays empty and no table is loaded, which is
    // enough for the slider and position tests.
    void BootBar(bool withLocal) {
        Boot([this, withLocal](Scene& scene, RectTransform& canvas) {
            if (withLocal) {
                Assets::Add("strings", std::make_unique<TextAsset>(kTable));
                local = scene.CreateObject("Local").Add<Local>();
                local->jsonData = Assets::Load<TextAsset>("strings");
            }
            auto& bar = Box(scene, "Bar", canvas);
            ui = bar.object().Add<LevelProgressUI>();
            ui->sliderSpeed = AnimationCurve::Linear(0, 1, 1, 1);  // one value unit a second
            // Holds pointers to the references, so that the loop fills the bar's own fields and
            // not copies of them.
            Ref<Text>* labels[] = {&ui->stageLabel, &ui->levelLabel, &ui->currentLevelBoxLabel,
                                   &ui->targetLevelBoxLabel, &ui->aircraftLabel};
            for (Ref<Text>* label : labels) *label = &Box(scene, "Label", bar).object().Add<Text>();
            ui->currentProgressSlider = &Box(scene, "Current", bar).object().Add<Slider>();
            ui->maxProgressSlider = &Box(scene, "Max", bar).object().Add<Slider>();
        });
        // Set before Init, so that the language is in place when the translations are prepared.
        services.application->languageValue = SystemLanguage::German;
        if (local) local->Init();
    }
    float BarY() const {
        return static_cast<RectTransform&>(ui->currentProgressSlider->transform()).anchoredPosition().y;
    }
    Ref<Local> local;
    Ref<LevelProgressUI> ui;
};

TEST_F(LevelProgressTest, CaptionsWaitForTheTranslationsAndNameTheBossLevel) {
    BootBar(false);
    ui->SetLevel(2, 5);
    EXPECT_EQ(ui->levelLabel->text(), "");
    // The first loop has to be gone before the second boot, because Boot builds the new harness
    // before the old one would be released by the assignment.
    game.reset();

    BootBar(true);
    ui->SetLevel(2, 5);
    // Levels count from zero: index 2 is shown as level 3, between the boxes 2 and 3. When the
    // index equals the second argument, as with 5 and 5, the caption becomes the survive text.
    EXPECT_EQ(ui->levelLabel->text(), "STUFE 3");
    EXPECT_EQ(ui->currentLevelBoxLabel->text(), "2");
    EXPECT_EQ(ui->targetLevelBoxLabel->text(), "3");
    ui->SetLevel(5, 5);
    EXPECT_EQ(ui->levelLabel->text(), "ÜBERLEBE");
    EXPECT_EQ(ui->targetLevelBoxLabel->text(), "6");
    ui->SetStageLabel(0);
    EXPECT_EQ(ui->stageLabel->text(), "ETAPPE\n\n1");
    ui->SetAircraftLabel(12);
    EXPECT_EQ(ui->aircraftLabel->text(), "12");
}

TEST_F(LevelProgressTest, TheSliderFillsUpBeforeHeadingForTheNextQueuedValue) {
    BootBar(false);
    ui->SetCurrentProgressSlider(0.5f);
    ui->QueueCurrentProgressValue(1);
    ui->QueueCurrentProgressValue(0.25f);
    Run(0.4);
    EXPECT_NEAR(ui->currentProgressSlider->value(), 0.4f, 0.03f);
    // The peak lies between two checks, so the highest value is tracked frame by frame. It must
    // touch 1 before the slider turns back towards 0.25.
    float highest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        highest = std::max(highest, ui->currentProgressSlider->value());
    }
    EXPECT_EQ(highest, 1);
    EXPECT_EQ(ui->currentProgressSliderTarget, 0.25f);
    EXPECT_LT(ui->currentProgressSlider->value(), 1);
}

TEST_F(LevelProgressTest, TheBarSlidesBetweenTopAndBottomInGameTime) {
    BootBar(false);
    ui->SetBarPosition(false, true);
    EXPECT_EQ(BarY(), LevelProgressUI::kBottomY);
    // The model is set before the call because the top position differs on an iPad.
    services.application->deviceModelValue = "Pixel";
    ui->SetBarPosition(true, false);
    // With false as the second argument the bar slides, so it has not moved yet; with true it
    // jumps at once.
    EXPECT_EQ(BarY(), LevelProgressUI::kBottomY);
    Run(0.3);
    EXPECT_GT(BarY(), 200);
    EXPECT_LT(BarY(), LevelProgressUI::kTopY);
    Run(0.2);  // 790 units at 1800 a second: about 0.44 s
    EXPECT_EQ(BarY(), LevelProgressUI::kTopY);

    services.application->deviceModelValue = "iPad13,1";
    ui->SetBarPosition(true, true);
    EXPECT_EQ(BarY(), LevelProgressUI::kTopYOnIPad);
    // A time scale of zero stops the slide, so the bar is still at the top after half a second.
    Time::timeScale(0);
    ui->SetBarPosition(false, false);
    Run(0.5);
    EXPECT_EQ(BarY(), LevelProgressUI::kTopYOnIPad);
    // The scale is global and would otherwise stay at zero for the tests that follow.
    Time::timeScale(1);
}

}  // namespace
}  // namespace velmora::testing
