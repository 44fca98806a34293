#pragma once
// The kinds of haptic pulse: the game uses the haptics service's own.

#include "engine/services/haptics.h"

namespace velmora {

/// ImpactLight = 1, ImpactMedium = 2, ImpactHeavy = 3, Failure = 6, as phones number them.
using HapticType = engine::HapticType;

}  // namespace velmora
