#pragma once
// On-screen controls of an alternative control scheme: they write values into the craft that no steering
// code reads.

#include "core/engine_types.h"
#include "engine/base/vector2.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/event_system.h"

namespace velmora {

class Player;

/// Switches between the joystick and the arrow buttons.
class JoystickToggle : public engine::Component {
public:
    engine::Ref<engine::SceneObject> joystick;
    engine::Ref<engine::SceneObject> arrows;
    engine::Ref<Player> player;

    bool useJoystcik() const { return _useJoystcik; }
    /// Sets the craft's useJoystick and shows the joystick or the arrows.
    void useJoystcik(bool value);

    void Start() override;  ///< off

private:
    bool _useJoystcik = false;
};

/// A left or right arrow button: sets the craft's turning flag of its side while pressed.
class TurnButton : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerExitHandler {
public:
    bool left = false;
    engine::Ref<Player> player;

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
};

/// A virtual stick: the craft's targetAngle follows the drag, the knob follows within `radius`.
class Joystick : public engine::Component {
public:
    engine::Ref<Player> player;
    float radius = 5;
    engine::Ref<engine::RectTransform> stickRect;  ///< the knob
    engine::Ref<engine::RectTransform> rect;

    void Drag(engine::Vector2 p);

    void Awake() override;
    void OnDisable() override;
    void Update() override;
};

}  // namespace velmora
