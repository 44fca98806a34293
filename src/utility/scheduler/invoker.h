#pragma once
// The process-wide scheduler of delayed calls ("tasks") and timed routines. A task is a callback that runs
// once after a delay, or first after a delay and then at a rate. A routine is a callback that receives the
// normalised time, 0 to 1, once a frame over a duration, and exactly once 1 at its end. Each start returns an
// identifier with which to cancel, pause or resume; a callback works as well (equal when target and method
// are). Game time stands still at a time scale of 0; `ignoreTimeScale` uses real time instead.
//
// Both lists are stepped once a frame by the TaskInvoker of the object "Invoker", which the scheduler makes
// for itself before the scene wakes; no scene set-up is needed.
//
//     _expiry = Invoker::Add({this, &Bullet::Expire}, lifetime, false);
//     Invoker::StartRoutine({this, &Selectable::Scale}, transitionDuration, false);
//
// Callbacks may start, cancel, pause and resume tasks and routines, their own included: what they add is
// first stepped in the next frame, what they cancel is not called again.

#include "engine/scene/callback.h"
#include "engine/scene/component.h"

namespace Gadrin {

/// Called once a frame with the routine's normalised time.
using RoutineHandler = engine::Callback<float /*normalizedTime*/>;

class Invoker {
public:
    using Action = engine::Callback<>;

    /// A delayed call, as the list holds it; reads hand out copies.
    struct Task {
        Action action;
        float delayTime = 0;  ///< time to reach before the next firing; a loop's becomes `rate` at its first
        float currentTime = 0;
        bool invoked = false;  ///< a one-shot that has fired
        int id = 0;
        bool ignoreTimeScale = false;
        bool loop = false;
        float rate = 0;  ///< a loop's period after its first firing; 0 for a one-shot
        bool paused = false;
        bool loopStarted = false;
    };

    /// A timed routine, as the list holds it.
    struct Routine {
        RoutineHandler method;
        float currentTime = 0;  ///< elapsed time; may start above 0 (see StartRoutine)
        float duration = 0;
        bool finished = false;
        int id = 0;
        bool ignoreTimeScale = false;
    };

    Invoker() = delete;

    /// Runs `action` once, in the first frame in which `delay` seconds have passed.
    static int Add(Action action, float delay, bool ignoreTimeScale);
    /// Runs `action` after `delay`, then each time `rate` seconds have passed again since the frame of the
    /// previous run (a frame's excess is dropped).
    static int AddLoop(Action action, float delay, float rate, bool ignoreTimeScale);
    static void Cancel(int id);
    static void Cancel(const Action& action);
    /// A paused task's clock stands still; one already due still runs.
    static void Pause(int id);
    static void Pause(const Action& action);
    static void Resume(int id);
    static void Resume(const Action& action);
    static bool Contains(int id);
    static bool Contains(const Action& action);
    /// A copy of the task; for an unknown identifier a blank record whose action logs
    /// "Task with id {id} not found!" when called.
    static Task Get(int id);

    /// Calls `routine` each frame with the normalised time over `duration`. A duration of 0 (or less) calls
    /// it with 1 at once and stores nothing. Restarting a routine with an equal handler replaces it and
    /// starts from the mirrored point (duration minus its elapsed time), so a reversed animation continues
    /// smoothly.
    static int StartRoutine(RoutineHandler routine, float duration, bool ignoreTimeScale);
    /// A copy of the routine with that handler, or a blank record.
    static Routine GetRoutine(const RoutineHandler& routine);
    static void CancelRoutine(int id);
    /// Removes every routine; tasks are left alone.
    static void ClearAll();
};

/// Steps the scheduler once a frame; only the scheduler's own one does.
class TaskInvoker : public engine::Component {
public:
    void Update() override;
};

}  // namespace Gadrin
