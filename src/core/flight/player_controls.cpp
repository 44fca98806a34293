/*
 * Feeds an on-screen stick and a pair of arrow buttons into fields of the Player. JoystickToggle
 * keeps one of the two visible and mirrors the choice into the craft's useJoystick, while each
 * TurnButton sets and clears the turning flags. The stick reads its input every frame and turns
 * the pointer's offset from its own position into an angle and a knob position.
 */
#include "core/flight/player_controls.h"

#include <cmath>

#include "core/flight/player.h"
#include "engine/base/mathf.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/rect_transform.h"

namespace velmora {

void JoystickToggle::useJoystcik(bool value) {
    _useJoystcik = value;
    if (player) player->useJoystick = value;
    if (joystick) joystick->SetActive(value);
    if (arrows) arrows->SetActive(!value);
}

void JoystickToggle::Start() {
    useJoystcik(false);
}

// Sets both flags, so pressing one arrow cancels the other side, whereas the release clears only
// its own. With left held and right pressed after it, lifting left leaves the right turn on.
void TurnButton::OnPointerDown(engine::PointerEventData& /*data*/) {
    if (!player) return;
    player->turningLeft = left;
    player->turningRight = !left;
}

void TurnButton::OnPointerUp(engine::PointerEventData& /*data*/) {
    if (!player) return;
    (left ? player->turningLeft : player->turningRight) = false;
}

// Sliding off the button counts as a release, so the flag does not stay set when the pointer is
// lifted elsewhere.
void TurnButton::OnPointerExit(engine::PointerEventData& data) {
    OnPointerUp(data);
}

void Joystick::Awake() {
    rect = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(&transform()));
}

// Hiding the stick clears the craft's flag however it was hidden, not only through the toggle.
void Joystick::OnDisable() {
    if (player) player->useJoystick = false;
}

void Joystick::Update() {
    // The desktop's mouse stands for the finger; a touch screen drives the first touch.
    if (engine::Input::touchCount() > 0) return Drag(engine::Input::GetTouch(0).position);
    if (!engine::Input::GetMouseButton(0)) return;
    const engine::Vector2 mouse(engine::Input::mousePosition());
    if (engine::Input::GetMouseButtonDown(0))
        transform().position({mouse.x, mouse.y, transform().position().z});
    Drag(mouse);
}

void Joystick::Drag(engine::Vector2 p) {
    const engine::Vector3 origin = transform().position();
    // With x given first, the angle is measured clockwise from straight up: a pointer directly
    // above gives 0, directly right 90, directly left -90.
    if (player) player->targetAngle = std::atan2(p.x - origin.x, p.y - origin.y) * engine::Mathf::Rad2Deg;
    if (!stickRect) return;
    const engine::Vector3 local =
        engine::Vector3::ClampMagnitude(transform().InverseTransformPoint({p.x, p.y, origin.z}), radius);
    // The knob covers a share of the remaining way each frame: at 0.02 s that is 0.02 × 20 = 0.4
    // of it.
    stickRect->localPosition(engine::Vector3::Lerp(stickRect->localPosition(), local,
                                                   static_cast<float>(engine::Time::deltaTime()) * 20));
}

}  // namespace velmora
