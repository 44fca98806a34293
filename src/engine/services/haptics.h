#pragma once
// Haptic pulses, in the two forms phones offer: a feedback pulse of a kind, and a plain vibration of a
// length. The game sends both for one pulse; a platform with one kind of motor may merge them.

#include "engine/services/service.h"

namespace engine {

/// The kind of a feedback pulse, numbered as phones number them.
enum class HapticType { ImpactLight = 1, ImpactMedium = 2, ImpactHeavy = 3, Failure = 6 };

class Haptics : public Service {
public:
    virtual void Feedback(HapticType type) = 0;
    virtual void Vibrate(int milliseconds) = 0;
};

namespace Services {
Haptics& haptics();
}

}  // namespace engine
