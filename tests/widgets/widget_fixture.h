#pragma once
// Boots the real loop with input and the interface, a root canvas that carries an MVNCanvas, and helpers to
// feed keys and typed text between frames.

#include <string_view>

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_fixture.h"
#include "widgets/canvas.h"

namespace velmora::testing {

class WidgetTest : public UiTest {
protected:
    /// The screen is 576 x 1024 at scale 1; the root's MVNCanvas is not initialised yet.
    void Boot(Build build, engine::Vector2 screen = {576, 1024}) {
        UiTest::Boot(
            [this, build](engine::Scene& scene, engine::RectTransform& root) {
                root_ = root.object().Add<Morvane::MVNCanvas>();
                build(scene, root);
            },
            screen);
    }
    Morvane::MVNCanvas& root() { return *root_; }

    void Key(engine::KeyCode key) {
        engine::Input::FeedKey(key, true);
        Step();
        engine::Input::FeedKey(key, false);
        Step();
    }
    void Type(std::string_view text) {
        engine::Input::FeedText(text);
        Step();
    }

    engine::Ref<Morvane::MVNCanvas> root_;
};

}  // namespace velmora::testing
