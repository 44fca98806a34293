#pragma once
// A per-task status widget that shows nothing.

#include <optional>

#include "core/engine_types.h"
#include "core/run/task.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace velmora {

class Hostage;

/// Listens to the run controller's task updates, which nothing raises.
class TaskStatusBar : public engine::Component {
public:
    engine::Ref<engine::SceneObject> completedIcon;
    engine::Ref<engine::Image> progressBar;
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::Text> nameText;
    std::optional<Task> task;

    void OnHostageSaved(Hostage& hostage, Task& task);  ///< does nothing
    void SetTask(const Task& value);
    void SetGraphics();  ///< does nothing

    void Start() override;
};

}  // namespace velmora
