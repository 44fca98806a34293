#pragma once
// The interface helper component, once on the main canvas. When it wakes it publishes itself as main and
// resets the shared pointer state: the plane that pointer positions are projected on (z = 0), and the last
// pointer ray, distance and position that the helpers leave there.

#include "engine/base/plane.h"
#include "engine/base/ray.h"
#include "engine/base/vector2.h"
#include "engine/base/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"
#include "game_utility/interface_utilily_types.h"

namespace velmora {

class InterfaceUtilily : public engine::Component {
public:
    float timeScale = 1;
    float updateInterval = 0.5f;

    static inline engine::Ref<engine::Transform> cursorObject;
    static inline bool clampedDrag = false;
    static inline InputModule currentInput = InputModule::Mouse;  ///< the input source of the pointer helpers
    static inline Sender<bool> onSwitchButton;
    static inline engine::Plane plane{engine::Vector3::zero(), 0.0f};  ///< empty until a component wakes
    static inline engine::Ray ray;                                     ///< the last pointer ray
    static inline float distance = 0;                                  ///< along `ray` to `plane`
    static inline engine::Vector3 mousePos;                            ///< the last pointer position found
    static inline engine::Vector2 pressedMouse;  ///< the pointer at the last press the line helper saw
    static inline engine::Event<float> onMouseScroll;

    /// The component that woke last; it stays until another wakes.
    static InterfaceUtilily* main() { return s_main.get(); }
    /// (1, 1, 1) once a component has woken.
    static engine::Vector3 standartVector3() { return s_standartVector3; }
    static float fps() { return s_fps; }
    /// The scroll wheel moves.
    static bool scrollingWheel();

    void Awake() override;
    void OnDestroy() override;

private:
    static void Forget();
    friend struct InterfaceUtililyHooks;

    static inline engine::Ref<InterfaceUtilily> s_main;
    static inline engine::Vector3 s_standartVector3;
    static inline float s_fps = 0;
};

}  // namespace velmora
