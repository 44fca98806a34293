// The routine starters of the interface helper hub.

#include "engine/base/mathf.h"
#include "engine/scene/time.h"
#include "game_utility/interface_utilily.h"

namespace velmora {

engine::RoutineHandle InterfaceUtilily::RunCoroutine(CoroutineAction e, BaseCondition condition,
                                                     CoroutineAction onFinish) {
    return StartRoutine(WhileCondition(std::move(e), std::move(condition), std::move(onFinish)));
}

engine::RoutineHandle InterfaceUtilily::MoveTowards(float from, float to, Sender<float> setter,
                                                    CoroutineAction onReach, float speed) {
    return StartRoutine(MoveValue(from, to, std::move(setter), std::move(onReach), speed));
}

engine::RoutineHandle InterfaceUtilily::MoveTowards(float from, float to, Sender<float> setter, float speed) {
    // The lambda copies setter before the next line moves it away; swapping the two would capture
    // a moved-from function. The extra setter(to) also gives the setter its one call when from
    // already equals to.
    CoroutineAction reach = [setter, to] { setter(to); };
    return MoveTowards(from, to, std::move(setter), std::move(reach), speed);
}

engine::RoutineHandle InterfaceUtilily::DelayFunction(CoroutineAction delayed, float time) {
    return StartRoutine(AfterRealSeconds(std::move(delayed), time));
}

engine::RoutineHandle InterfaceUtilily::WaitForFrame(CoroutineAction delayed) {
    return StartRoutine(AtEndOfFrame(std::move(delayed)));
}

engine::RoutineHandle InterfaceUtilily::StartTimer(Sender<int> onClick, int time, Sender<int> onFinish) {
    return StartRoutine(CountDown(std::move(onClick), time, std::move(onFinish)));
}

// Callbacks are taken by value so that they live in the coroutine frame after the starter has
// returned. The condition is tested before each step, so if it is false at the start, onFinish
// runs without e.
engine::Routine InterfaceUtilily::WhileCondition(CoroutineAction e, BaseCondition condition,
                                                 CoroutineAction onFinish) {
    while (condition()) {
        e();
        co_await engine::NextFrame();
    }
    onFinish();
}

engine::Routine InterfaceUtilily::MoveValue(float from, float to, Sender<float> setter,
                                            CoroutineAction onReach, float speed) {
    float value = from;
    // The exact comparison relies on MoveTowards landing on the target rather than passing it. At
    // speed 2 and a frame time of 0.1 the value moves 0.2 per frame. onReach runs one frame after
    // the last setter call.
    while (value != to) {
        value = engine::Mathf::MoveTowards(value, to, speed * engine::Time::deltaTime());
        setter(value);
        co_await engine::NextFrame();
    }
    onReach();
}

engine::Routine InterfaceUtilily::AfterRealSeconds(CoroutineAction delayed, float time) {
    co_await engine::RealSeconds(time);
    delayed();
}

engine::Routine InterfaceUtilily::AtEndOfFrame(CoroutineAction delayed) {
    co_await engine::EndOfFrame();
    delayed();
}

// A time of 3 calls onClick with 3, 2 and 1, then onFinish with 0. A zero or negative time skips
// the loop and goes to onFinish unchanged.
engine::Routine InterfaceUtilily::CountDown(Sender<int> onClick, int time, Sender<int> onFinish) {
    int counter = time;
    while (counter > 0) {
        onClick(counter);
        co_await engine::RealSeconds(1);
        --counter;
        co_await engine::NextFrame();
    }
    onFinish(counter);
}

}  // namespace velmora
