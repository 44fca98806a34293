/*
 * Measures time and distance goals against their targets.
 */
#include "core/run/task.h"

namespace velmora {

bool TimeTask::Completed() const {
    return TimeRequired <= TimeElapsed;
}

float TimeTask::CompletedProportion() const {
    // The zero check prevents a division by zero; nothing caps the result, so 15 of 10 gives 1.5.
    return TimeRequired == 0 ? 0 : TimeElapsed / TimeRequired;
}

bool DistanceTask::Completed() const {
    return DistanceRequired <= DistanceCovered;
}

float DistanceTask::CompletedProportion() const {
    return DistanceRequired == 0 ? 0 : DistanceCovered / DistanceRequired;
}

}  // namespace velmora
