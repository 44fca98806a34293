#pragma once
// The kinds of haptic pulse, numbered as the phone's haptic feedback numbers them.

#include <cstdint>

namespace velmora {

enum class HapticType : std::int32_t {
    ImpactLight = 1,
    ImpactMedium = 2,
    ImpactHeavy = 3,
    Failure = 6,
};

}  // namespace velmora
