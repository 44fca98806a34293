/*
 * Works out an operation's progress from its tasks and its optional time and distance goals,
 * computing each answer afresh from the current list.
 */
#include "core/run/operation.h"

#include <algorithm>

namespace velmora {

bool MissionOperation::AllTasksCompleted() const {
    // An empty list counts as done, so an operation without tasks waits only for its goals.
    const bool tasksDone = std::all_of(Tasks.begin(), Tasks.end(), [](const Task& t) { return t.Completed; });
    return tasksDone && (!TimeTask || TimeTask->Completed()) && (!DistanceTask || DistanceTask->Completed());
}

int MissionOperation::CompletedTaskCount() const {
    return static_cast<int>(
        std::count_if(Tasks.begin(), Tasks.end(), [](const Task& t) { return t.Completed; }));
}

// Each part weighs the same: a time goal at 0.5 with 1 of 4 tasks completed gives (0.5 + 0.25) / 2
// = 0.375.
float MissionOperation::CompletedProportion() const {
    float sum = 0;
    int parts = 0;
    if (TimeTask) sum += TimeTask->CompletedProportion(), ++parts;
    if (DistanceTask) sum += DistanceTask->CompletedProportion(), ++parts;
    if (!Tasks.empty()) {
        sum += static_cast<float>(CompletedTaskCount()) / static_cast<float>(Tasks.size());
        ++parts;
    }
    return parts == 0 ? 0 : sum / static_cast<float>(parts);
}

// The share of completed tasks starts again from what remains: 2 of 4 completed reads 0.5 before
// this call and 0 after it.
void MissionOperation::RemoveCompleted() {
    std::erase_if(Tasks, [](const Task& t) { return t.Completed; });
}

}  // namespace velmora
