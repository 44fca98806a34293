/*
 * Expands a level's aircraft counts into a total and a shuffled list of types.
 */
#include "core/run/stage.h"

namespace velmora {

int AircraftCounts::HostageCount() const {
    return bigPlaneCount + smallPlaneCount + helicopterCount;
}

std::vector<AircraftType> AircraftCounts::Hostages() const {
    std::vector<AircraftType> list;
    for (int i = 0; i < bigPlaneCount; ++i) list.push_back(AircraftType::Plane);
    for (int i = 0; i < smallPlaneCount; ++i) list.push_back(AircraftType::Jet);
    for (int i = 0; i < helicopterCount; ++i) list.push_back(AircraftType::Helicopter);
    // Counts of 2, 1 and 1 arrive here as Plane, Plane, Jet, Helicopter.
    return ShuffleList(list);
}

}  // namespace velmora
