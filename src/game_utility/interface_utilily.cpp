/*
 * Sets up the helper's shared pointer state when a component wakes and clears it through a
 * shutdown hook. The hook is a static member, so it needs no live component.
 */
#include "game_utility/interface_utilily.h"

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "utility/misc/loop_hooks.h"

namespace velmora {

/// Shared state starts empty at every boot; a friend, as forgetting it is the class's own business.
struct InterfaceUtililyHooks {
    static inline const Gadrin::LoopHooks hooks{{.atShutdown = &InterfaceUtilily::Forget}};
};

bool InterfaceUtilily::scrollingWheel() {
    return Gadrin::Helper::isMouseWheelScrolling();
}

void InterfaceUtilily::Awake() {
    s_standartVector3 = engine::Vector3::one();
    s_main = object().GetComponent<InterfaceUtilily>();
    plane = engine::Plane(engine::Vector3(0, 0, 1), engine::Vector3::zero());
    // Null when the object's transform is not a RectTransform.
    mainCanvasRect = dynamic_cast<engine::RectTransform*>(&transform());
    engine::Transform* label = transform().Find("fps");
    // The label is static, so waking without an "fps" child also clears one found earlier.
    fpsText = label != nullptr ? label->object().GetComponent<engine::Text>() : nullptr;
    timeScale = 1;
}

void InterfaceUtilily::OnDestroy() {
    // The event is static: destroying any one component drops every listener.
    onMouseScroll.RemoveAllListeners();
}

void InterfaceUtilily::Forget() {
    cursorObject.Reset();
    clampedDrag = false;
    currentInput = InputModule::Mouse;
    onSwitchButton = {};
    // A zero normal describes no real plane; Awake must set one before pointer positions are
    // projected.
    plane = engine::Plane(engine::Vector3::zero(), 0.0f);
    ray = {};
    distance = 0;
    mousePos = {};
    pressedMouse = {};
    onMouseScroll.RemoveAllListeners();
    s_main.Reset();
    s_standartVector3 = {};
    s_fps = 0;
}

}  // namespace velmora
