#include "utility/scheduler/invoker.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "utility/misc/loop_hooks.h"

namespace Gadrin {

namespace {

using Task = Invoker::Task;
using Routine = Invoker::Routine;

/// A list entry. One cancelled while its list is being stepped stays in place, skipped, until the step ends,
/// so that the step's positions hold and nothing is lost or stepped twice.
template <typename Record>
struct Entry {
    Record record;
    bool cancelled = false;
};

template <typename Record>
struct List {
    std::vector<Entry<Record>> entries;
    bool stepping = false;
    bool cancelledWhileStepping = false;

    List() { entries.reserve(100); }

    template <typename Match>
    Entry<Record>* Find(Match match) {
        for (Entry<Record>& entry : entries) {
            if (!entry.cancelled && match(entry.record)) return &entry;
        }
        return nullptr;
    }
    void Remove(Entry<Record>& entry) {
        if (stepping) {
            entry.cancelled = true;
            cancelledWhileStepping = true;
        } else {
            entries.erase(entries.begin() + (&entry - entries.data()));
        }
    }
    /// After a step: drops what ended or was cancelled in it, keeping the order of the others.
    template <typename Ended>
    void Sweep(bool anyEnded, Ended ended) {
        if (anyEnded || cancelledWhileStepping)
            std::erase_if(entries, [&](const Entry<Record>& e) { return e.cancelled || ended(e.record); });
        cancelledWhileStepping = false;
    }
};

struct State {
    engine::Ref<TaskInvoker> m_invoker;
    List<Task> m_tasks;
    List<Routine> m_routines;
};

State& state() {
    static State s;
    return s;
}

auto ById(int id) {
    return [id](const auto& record) { return record.id == id; };
}
auto ByAction(const Invoker::Action& action) {
    return [&action](const Task& task) { return task.action == action; };
}

float FrameTime(bool ignoreTimeScale) {
    return ignoreTimeScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
}

int GenerateUniqueID() {
    auto& tasks = state().m_tasks.entries;
    for (;;) {
        const int id = engine::Random::Range(0, 2147483646);
        if (std::none_of(tasks.begin(), tasks.end(), [&](const Entry<Task>& e) { return e.record.id == id; }))
            return id;
    }
}

int AddTask(Task task) {
    task.id = GenerateUniqueID();
    state().m_tasks.entries.push_back({task});
    return task.id;
}

template <typename Match>
void SetPaused(Match match, bool paused) {
    if (Entry<Task>* entry = state().m_tasks.Find(match)) entry->record.paused = paused;
}

void ProcessTasks() {
    List<Task>& tasks = state().m_tasks;
    // Tasks added by an action lie beyond this count and are first stepped in the next frame.
    const std::size_t count = tasks.entries.size();
    if (count == 0) return;
    bool anyFired = false;
    tasks.stepping = true;
    for (std::size_t i = 0; i < count; ++i) {
        if (tasks.entries[i].cancelled) continue;
        Task& task = tasks.entries[i].record;
        if (!task.paused) task.currentTime += FrameTime(task.ignoreTimeScale);
        // Tested paused or not: a paused task that is already due still fires.
        if (task.currentTime < task.delayTime) continue;
        if (task.loop) {
            task.currentTime = 0;
            if (!task.loopStarted) {
                task.loopStarted = true;
                task.delayTime = task.rate;
            }
        } else {
            task.invoked = true;
            anyFired = true;
        }
        // Call a copy: the action may add tasks, which can move the list.
        const Invoker::Action action = task.action;
        action();
    }
    tasks.stepping = false;
    tasks.Sweep(anyFired, [](const Task& task) { return task.invoked; });
}

void ProcessRoutines() {
    List<Routine>& routines = state().m_routines;
    const std::size_t count = routines.entries.size();
    if (count == 0) return;
    bool anyFinished = false;
    routines.stepping = true;
    for (std::size_t i = 0; i < count; ++i) {
        if (routines.entries[i].cancelled) continue;
        Routine& routine = routines.entries[i].record;
        const float frameTime = FrameTime(routine.ignoreTimeScale);
        float normalizedTime = routine.currentTime / routine.duration;
        if (normalizedTime >= 1) {
            normalizedTime = 1;
            routine.finished = true;
            anyFinished = true;
        }
        const RoutineHandler method = routine.method;
        method(normalizedTime);
        // The time is added after the call, so a handler restarting itself mirrors the time it was called at.
        Entry<Routine>& after = routines.entries[i];
        if (!after.cancelled) after.record.currentTime += frameTime;
    }
    routines.stepping = false;
    routines.Sweep(anyFinished, [](const Routine& routine) { return routine.finished; });
}

// The start-up hooks: the driver is made before the scene wakes, and any other found once it has woken is
// destroyed, so that exactly one steps the lists.
void Init() {
    State& s = state();
    if (s.m_invoker) return;
    engine::SceneObject& object = engine::Scene::current().CreateObject("Invoker");
    s.m_invoker = object.Add<TaskInvoker>();
    engine::DontDestroyOnLoad(object);
}

void InitLate() {
    for (TaskInvoker* driver : engine::FindObjectsOfType<TaskInvoker>()) {
        if (driver != state().m_invoker.get()) engine::Destroy(driver->object());
    }
}

void Forget() {
    State& s = state();
    s.m_invoker.Reset();
    s.m_tasks.entries.clear();
    s.m_routines.entries.clear();
}

const LoopHooks kHooks({.beforeWake = &Init, .afterWake = &InitLate, .atShutdown = &Forget});

}  // namespace

int Invoker::Add(Action action, float delay, bool ignoreTimeScale) {
    return AddTask({.action = std::move(action), .delayTime = delay, .ignoreTimeScale = ignoreTimeScale});
}

int Invoker::AddLoop(Action action, float delay, float rate, bool ignoreTimeScale) {
    return AddTask({.action = std::move(action),
                    .delayTime = delay,
                    .ignoreTimeScale = ignoreTimeScale,
                    .loop = true,
                    .rate = rate});
}

void Invoker::Cancel(int id) {
    List<Task>& tasks = state().m_tasks;
    if (Entry<Task>* entry = tasks.Find(ById(id))) tasks.Remove(*entry);
}

void Invoker::Cancel(const Action& action) {
    List<Task>& tasks = state().m_tasks;
    if (Entry<Task>* entry = tasks.Find(ByAction(action))) tasks.Remove(*entry);
}

void Invoker::Pause(int id) {
    SetPaused(ById(id), true);
}
void Invoker::Pause(const Action& action) {
    SetPaused(ByAction(action), true);
}
void Invoker::Resume(int id) {
    SetPaused(ById(id), false);
}
void Invoker::Resume(const Action& action) {
    SetPaused(ByAction(action), false);
}

bool Invoker::Contains(int id) {
    return state().m_tasks.Find(ById(id)) != nullptr;
}
bool Invoker::Contains(const Action& action) {
    return state().m_tasks.Find(ByAction(action)) != nullptr;
}

Invoker::Task Invoker::Get(int id) {
    if (const Entry<Task>* entry = state().m_tasks.Find(ById(id))) return entry->record;
    return {.action = Action([id] { engine::Log::Warning("Task with id {} not found!", id); })};
}

int Invoker::StartRoutine(RoutineHandler routine, float duration, bool ignoreTimeScale) {
    const int id = GenerateUniqueID();
    // Nothing to spread over time (a negative or undefined duration counts as none, instead of a routine
    // that would never reach its end).
    if (!(duration > 0)) {
        routine(1);
        return id;
    }
    List<Routine>& routines = state().m_routines;
    float start = 0;
    if (Entry<Routine>* running = routines.Find([&](const Routine& r) { return r.method == routine; })) {
        start = duration - running->record.currentTime;
        routines.Remove(*running);
    }
    routines.entries.push_back({{std::move(routine), start, duration, false, id, ignoreTimeScale}});
    return id;
}

Invoker::Routine Invoker::GetRoutine(const RoutineHandler& routine) {
    if (const auto* entry = state().m_routines.Find([&](const Routine& r) { return r.method == routine; }))
        return entry->record;
    return {};
}

void Invoker::CancelRoutine(int id) {
    List<Routine>& routines = state().m_routines;
    if (Entry<Routine>* entry = routines.Find(ById(id))) routines.Remove(*entry);
}

void Invoker::ClearAll() {
    List<Routine>& routines = state().m_routines;
    if (!routines.stepping) return routines.entries.clear();
    for (Entry<Routine>& entry : routines.entries) routines.Remove(entry);
}

void TaskInvoker::Update() {
    if (this != state().m_invoker.get()) return;  // a stray driver waiting for its destruction
    ProcessTasks();
    ProcessRoutines();
}

}  // namespace Gadrin
