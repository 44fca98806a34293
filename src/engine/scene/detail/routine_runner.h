#pragma once
// Runs the routines of the scene: one entry per started routine, resumed at the phase its wait names.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/routine.h"

namespace engine {
class Component;
class SceneObject;
}  // namespace engine

namespace engine::detail {

struct RoutineEntry {
    enum class Wait { None, Frame, Seconds, RealSeconds, EndOfFrame, Step, Until };

    std::uint32_t id = 0;
    Component* owner = nullptr;
    Routine::Handle top;
    std::coroutine_handle<> current;  ///< the innermost routine, the one to resume
    Wait wait = Wait::None;
    double until = 0;
    std::int64_t readyAt = 0;  ///< the first frame (or step) in which the wait may end
    std::function<bool()> condition;
    bool running = false;
    bool stopped = false;
};

class RoutineRunner {
public:
    ~RoutineRunner();

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(Component& owner, RoutineHandle handle);
    void StopAll(Component& owner);
    void StopObject(SceneObject& object);
    void StopEverything();

    void RunFrame();
    void RunEndOfFrame();
    void RunAfterStep();
    std::size_t count() const { return _entries.size(); }

    /// The entry whose routine is running now; the waits record themselves in it.
    static RoutineEntry& Running(Routine::Handle routine);
    bool inEndOfFrame() const { return _inEndOfFrame; }
    std::int64_t stepCount() const { return _steps; }

private:
    void Resume(RoutineEntry& entry);
    void Finish(RoutineEntry& entry);
    void Compact();

    std::vector<std::unique_ptr<RoutineEntry>> _entries;
    std::vector<std::unique_ptr<RoutineEntry>> _spare;  ///< entries of ended routines, for the next ones
    std::uint32_t _nextId = 0;
    std::int64_t _steps = 0;
    bool _inEndOfFrame = false;
    bool _dirty = false;
};

}  // namespace engine::detail
