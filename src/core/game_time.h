#pragma once
// The game's clock as the core keeps its timings.

#include "engine/scene/time.h"

namespace velmora {

/// Seconds of game time since the boot, as the float every timing of the core is stored in. It stands still
/// while the time scale is 0.
inline float Now() {
    return static_cast<float>(engine::Time::time());
}

}  // namespace velmora
