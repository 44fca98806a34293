#pragma once
// The primary pointer as the widgets that follow it read it: the first touch when there are touches, else
// the mouse.

#include "engine/base/vector2.h"

namespace Morvane::Pointer {

/// Screen pixels from the bottom left.
engine::Vector2 Position();
/// The primary pointer went down in this frame.
bool PressedThisFrame();
/// The primary pointer is down (it may have gone down in this frame).
bool Held();
/// The primary pointer was lifted in this frame.
bool ReleasedThisFrame();

}  // namespace Morvane::Pointer
