#include "widgets/pointer.h"

#include "engine/input/input.h"

namespace Morvane::Pointer {

engine::Vector2 Position() {
    if (engine::Input::touchCount() > 0) return engine::Input::GetTouch(0).position;
    return engine::Input::mousePosition();
}

bool ReleasedThisFrame() {
    if (engine::Input::touchCount() > 0) {
        engine::TouchPhase phase = engine::Input::GetTouch(0).phase;
        return phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled;
    }
    return engine::Input::GetMouseButtonUp(0);
}

}  // namespace Morvane::Pointer
