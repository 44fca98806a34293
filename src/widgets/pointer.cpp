/*
 * Reads the input afresh on each call and keeps no state of its own.
 */
#include "widgets/pointer.h"

#include "engine/input/input.h"

namespace Morvane::Pointer {

engine::Vector2 Position() {
    if (engine::Input::touchCount() > 0) return engine::Input::GetTouch(0).position;
    return engine::Input::mousePosition();
}

namespace {
// A cancelled touch counts as lifted too, or a drag waiting for its release would miss it.
bool Lifted(engine::TouchPhase phase) {
    return phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled;
}
}  // namespace

bool PressedThisFrame() {
    if (engine::Input::touchCount() > 0) return engine::Input::GetTouch(0).phase == engine::TouchPhase::Began;
    return engine::Input::GetMouseButtonDown(0);
}

bool Held() {
    // A touch is still listed in the frame it ends, so its phase decides: Held is false whenever
    // ReleasedThisFrame is true for it.
    if (engine::Input::touchCount() > 0) return !Lifted(engine::Input::GetTouch(0).phase);
    return engine::Input::GetMouseButton(0);
}

bool ReleasedThisFrame() {
    if (engine::Input::touchCount() > 0) return Lifted(engine::Input::GetTouch(0).phase);
    return engine::Input::GetMouseButtonUp(0);
}

}  // namespace Morvane::Pointer
