#pragma once
// The camera's shake when an aircraft crashes.

#include <optional>

#include "core/engine_types.h"
#include "engine/base/vector3.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace velmora {

/// Shakes a camera in x and z around where it rests, in real time, so that it also runs while the game is
/// paused. Shakes may overlap (both aircraft of a mid-air collision report a crash): each shakes around the
/// place where the camera rested before the first began, and the last to end puts it back there.
class CameraShake {
public:
    /// Until t reaches 1, with t growing by the real frame time × `rate`; each frame the camera stands at
    /// its rest plus up to `reach` either way in x and z. Start it with the owner's StartRoutine.
    engine::Routine Shake(engine::Ref<engine::Transform> camera, float reach, float rate);
    bool shaking() const { return _rest.has_value(); }

private:
    std::optional<engine::Vector3> _rest;
    int _started = 0;
};

}  // namespace velmora
