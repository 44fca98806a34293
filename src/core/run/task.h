#pragma once
// The bookkeeping of an operation: one task per aircraft to rescue, and two optional goals.

#include "core/flight/aircraft_type.h"
#include "engine/scene/event.h"

namespace velmora {

class Hostage;

/// One aircraft of one type to rescue. Tasks are matched to aircraft by type only; a task does not know
/// which aircraft serves it.
struct Task {
    velmora::AircraftType AircraftType = velmora::AircraftType::Plane;
    bool Completed = false;
    bool HostageSpawned = false;  ///< an aircraft for this task is in flight
};

/// An optional goal of flying for a time. Nothing creates one, so operations never carry it.
struct TimeTask {
    float TimeRequired = 0;
    float TimeElapsed = 0;

    bool Completed() const;  ///< required <= elapsed
    /// Elapsed / required; 0 when nothing is required.
    float CompletedProportion() const;
};

/// An optional goal of flying a distance. Nothing creates one, so operations never carry it.
struct DistanceTask {
    float DistanceRequired = 0;
    float DistanceCovered = 0;

    bool Completed() const;
    float CompletedProportion() const;
};

/// Raised with an aircraft and its task; no code raises it.
using HostageTaskEvent = engine::Event<Hostage&, Task&>;

}  // namespace velmora
