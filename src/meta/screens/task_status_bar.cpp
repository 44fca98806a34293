/*
 * Keeps a copy of the task it is given and subscribes to the run controller, whose instance must
 * exist by Start.
 */
#include "meta/screens/task_status_bar.h"

#include "core/run/mission_controller.h"

namespace velmora {

void TaskStatusBar::Start() {
    MissionController::Instance()->onTaskUpdated.AddListener(this, &TaskStatusBar::OnHostageSaved);
}

void TaskStatusBar::OnHostageSaved(Hostage&, Task&) {}

void TaskStatusBar::SetTask(const Task& value) {
    task = value;
}

void TaskStatusBar::SetGraphics() {}

}  // namespace velmora
