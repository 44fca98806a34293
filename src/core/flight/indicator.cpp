/*
 * Holds an arrow at the edge of the field for as long as its object is out of view. Show and Hide
 * switch the component and the icon together, and OnEnable and OnDisable call them, so switching
 * the component from outside keeps the icon in step. Hiding also stops Update, so the arrow stays
 * away until something calls Show.
 */
#include "core/flight/indicator.h"

#include "core/field/camera_controller.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace velmora {

void Indicator::Show() {
    enabled(true);
    if (icon) icon->object().SetActive(true);
    active = true;
}

void Indicator::Hide() {
    enabled(false);
    if (icon) icon->object().SetActive(false);
    active = false;
}

void Indicator::Awake() {
    cam = engine::Ref<CameraController>(engine::FindObjectOfType<CameraController>());
    // The arrow lives in the field, not under its aircraft, so that it can stand at the edge.
    if (icon) icon->SetParent(nullptr, true);
    // Set even without an icon, so that the first Update with the object in view hides and
    // disables it.
    active = true;
    if (icon && cam)
        icon->rotation(engine::Quaternion::FromToRotation(icon->up(), -cam->transform().forward()) *
                       icon->rotation());
}

void Indicator::OnEnable() {
    Show();
}

void Indicator::OnDisable() {
    Hide();
}

void Indicator::Update() {
    const engine::Vector3 p = transform().position();
    if (!CameraController::IsVisible(p)) {
        if (icon && cam) {
            icon->position(cam->GetIndicatorPos(p, kIconHeight, radius));
            icon->rotation(engine::Quaternion::identity());
        }
    } else if (active) {
        Hide();
    }
}

}  // namespace velmora
