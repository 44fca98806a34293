// The tuning widgets act on what they are bound to when their slider or button on the same object changes.

#include <gtest/gtest.h>

#include "core/debug/engine_slider.h"
#include "core/debug/play_button.h"
#include "core/debug/scale_changer.h"
#include "core/debug/slider.h"
#include "core/flight/aircraft.h"
#include "engine/physics/physics_module.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "support/harness.h"

namespace velmora::testing {
namespace {

// Builds a plane and four UI objects that pair an engine slider or button with the widget under
// test, then sets slider values, invokes the click and reads the effect on the targets. Build runs
// during the harness boot and leaves references behind, through which the test works after one
// step. The Play press comes last, since it restarts time and hides its own button.
struct Widgets {
    engine::Ref<Aircraft> aircraft;
    engine::Ref<engine::Slider> engineSlider, scaleSlider, labelled;
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Transform> scaled;
    engine::Ref<engine::Button> play;

    void Build(engine::Scene& scene) {
        engine::SceneObject& plane = scene.CreateObject("Plane");
        plane.Add<engine::Rigidbody>().useGravity = false;
        aircraft = plane.Add<Aircraft>();

        engine::SceneObject& tuning = scene.CreateObjectWith<engine::RectTransform>("Speed");
        engineSlider = tuning.Add<engine::Slider>();
        // The maximum is raised so that the 120 set later lies within the range; the 5 and the 10
        // below do the same for 3 and 7.25.
        engineSlider->maxValue(500);
        auto& engine = tuning.Add<EngineSlider>();
        engine.speed = engine.damp = true;  // the first set flag decides
        engine.aircraft = *aircraft;

        engine::SceneObject& scale = scene.CreateObjectWith<engine::RectTransform>("Scale");
        scaleSlider = scale.Add<engine::Slider>();
        scaleSlider->maxValue(5);
        scaled = scene.CreateObject("Scaled").transform();
        scale.Add<ScaleChanger>().targets.emplace_back(*scaled);

        engine::SceneObject& value = scene.CreateObjectWith<engine::RectTransform>("Value");
        label =
            scene.CreateObjectWith<engine::RectTransform>("Label", &value.transform()).Add<engine::Text>();
        labelled = value.Add<engine::Slider>();
        labelled->maxValue(10);
        // This object carries two components named Slider: the engine's holds the value, and this
        // one puts its default into it and writes the text, so the namespace has to be spelled
        // out.
        auto& shown = value.Add<awesomeNamingChoice::Slider>();
        shown.defaultValue = 2.5f;
        shown.valueText = *label;

        engine::SceneObject& start = scene.CreateObjectWith<engine::RectTransform>("Play");
        play = start.Add<engine::Button>();
        start.Add<PlayButton>();
    }
};

TEST(DebugWidgets, ActOnTheirTargetsAndThePlayButtonHoldsTheGameUntilPressed) {
    Widgets w;
    Harness game([&](engine::Scene& scene) { w.Build(scene); },
                 {[] { return std::make_unique<engine::PhysicsModule>(); }});
    game.Step();
    EXPECT_EQ(engine::Time::timeScale(), 0) << "the game stands still until Play is pressed";
    EXPECT_FLOAT_EQ(w.labelled->value(), 2.5f);
    EXPECT_EQ(w.label->text(), "2.5");

    // Read before the slider moves, so the comparison below does not depend on any particular
    // default.
    const float damp = w.aircraft->engine.steerDamp;
    w.engineSlider->value(120);
    EXPECT_EQ(w.aircraft->engine.maxSpeed, 120);
    EXPECT_EQ(w.aircraft->engine.steerDamp, damp) << "only the first set flag's number changes";
    // Prepare must not bring back an earlier speed: a widget that changed only the live engine
    // could lose the 120 here.
    w.aircraft->Prepare();
    EXPECT_EQ(w.aircraft->engine.maxSpeed, 120) << "the default engine holds the value too";

    w.scaleSlider->value(3);
    EXPECT_EQ(w.scaled->localScale(), engine::Vector3(3, 3, 3));
    w.labelled->value(7.25f);
    // 7.25 is exact in binary and so a true tie between 7.2 and 7.3; rounding half to even would
    // show 7.2.
    EXPECT_EQ(w.label->text(), "7.3");

    // Raises the click event directly, so no pointer input is needed. No step follows, so the
    // widget has to act within the call.
    w.play->onClick.Invoke();
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(w.play->object().activeSelf());
}

}  // namespace
}  // namespace velmora::testing
