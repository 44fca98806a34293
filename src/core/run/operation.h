#pragma once
// The work of one operation of the run controller, and two records kept beside it.

#include <optional>
#include <vector>

#include "core/flight/aircraft_type.h"
#include "core/run/task.h"
#include "engine/scene/ref.h"

namespace velmora {

class Hostage;

/// MissionController::Operation: one batch of tasks, those of every level not yet done or those of the
/// boss level.
struct MissionOperation {
    std::vector<Task> Tasks;  ///< in the order they were created
    std::optional<velmora::TimeTask> TimeTask;
    std::optional<velmora::DistanceTask> DistanceTask;
    float StartTime = 0;  ///< game time at which it was created

    /// Every task completed (or none), and every goal it carries reached.
    bool AllTasksCompleted() const;
    int CompletedTaskCount() const;
    /// The mean of the parts that exist (time goal, distance goal, share of completed tasks); 0 with none.
    float CompletedProportion() const;
    /// Drops completed tasks, keeping the order of the others.
    void RemoveCompleted();
};

/// MissionController::Sequence; nothing uses it.
struct MissionSequence {
    int landedAmount = 0;
    int targetLandedAmont = 0;
    float missilePauseTime = 0;
    int spawnedAmount = 0;
};

/// An aircraft type with its rescuable-aircraft templates; nothing uses it.
struct HostageTemplates {
    AircraftType type = AircraftType::Plane;
    std::vector<engine::Ref<Hostage>> templates;
};

}  // namespace velmora
