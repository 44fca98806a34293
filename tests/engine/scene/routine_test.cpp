/*
 * Drives coroutines, delayed calls and event listeners frame by frame and compares what they
 * recorded with the expected order. Starting a routine runs it at once to its first co_await; from
 * there Step or Run moves it on. Runner supplies the routines and writes to trace at the points
 * they reach, so an entry reading "never" marks code that must not run. The last test leaves
 * routines aside and changes an event's listeners while it is being raised.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "support/harness.h"
#include "support/log_capture.h"

using namespace engine;
using velmora::testing::Harness;

namespace {

struct Runner : Component {
    std::vector<std::string> trace;
    RoutineHandle self;
    int ticks = 0;

    Routine Waits() {
        trace.push_back("begin");
        co_await Seconds(0.5);
        trace.push_back("half");
        co_await NextFrame();
        trace.push_back("frame");
    }
    Routine DeactivatesItself() {
        trace.push_back("before");
        object().SetActive(false);
        trace.push_back("goes on to its wait");
        co_await NextFrame();
        trace.push_back("never");
    }
    Routine StopsItself() {
        // This wait has to come first: StartRoutine runs the body up to here before it returns,
        // and only then can the test store the handle in self.
        co_await NextFrame();
        // Stopping does not cut off the code that is running; the routine goes on to its next wait
        // and ends there.
        StopRoutine(self);
        trace.push_back("stopped");
        co_await NextFrame();
        trace.push_back("never");
    }
    Routine Inner(int n) {
        co_await NextFrame();
        trace.push_back("inner " + std::to_string(n));
    }
    Routine Outer() {
        co_await Inner(1);
        co_await Inner(2);
        trace.push_back("outer done");
    }
    Routine EndTwice() {
        co_await EndOfFrame();
        trace.push_back("end " + std::to_string(Time::frameCount()));
        co_await EndOfFrame();
        trace.push_back("end " + std::to_string(Time::frameCount()));
    }
    Routine Throws() {
        trace.push_back("before");
        co_await NextFrame();
        throw std::runtime_error("lost its target");
    }
    void Tick() { ++ticks; }
    void Fail() { throw std::runtime_error("late"); }
};

struct RoutineTest : ::testing::Test {
    // Declared before game, because initializing game runs the build function that assigns it.
    Ref<Runner> runner;
    Harness game{[this](Scene& scene) { runner = scene.CreateObject("runner").Add<Runner>(); }};
};

}  // namespace

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitThenOnGameTime) {
    runner->StartRoutine(runner->Waits());
    EXPECT_EQ(runner->trace, std::vector<std::string>{"begin"});
    game.Step(29);
    EXPECT_EQ(runner->trace.size(), 1u);
    game.Step(2);
    // At least 2, not exactly 2: the wait for the next frame may already be over too, which adds a
    // third entry.
    ASSERT_GE(runner->trace.size(), 2u);
    EXPECT_EQ(runner->trace[1], "half");
    game.Step(2);
    EXPECT_EQ(runner->trace.back(), "frame");
}

TEST_F(RoutineTest, GameTimeWaitsStandStillAtTimeScaleZero) {
    runner->StartRoutine(runner->Waits());
    Time::timeScale(0);
    game.Step(120);
    EXPECT_EQ(runner->trace.size(), 1u);
    Time::timeScale(1);
    game.Run(0.6);
    EXPECT_EQ(runner->trace.back(), "frame");
}

TEST_F(RoutineTest, DeactivatingItsOwnObjectEndsTheRoutineAtItsNextWait) {
    runner->StartRoutine(runner->DeactivatesItself());
    // Switching the object back on before the next frame does not revive the routine.
    runner->object().SetActive(true);
    game.Step(3);
    EXPECT_EQ(runner->trace, (std::vector<std::string>{"before", "goes on to its wait"}));
}

TEST_F(RoutineTest, StoppingItselfEndsIt) {
    runner->self = runner->StartRoutine(runner->StopsItself());
    game.Step(3);
    EXPECT_EQ(runner->trace, std::vector<std::string>{"stopped"});
}

TEST_F(RoutineTest, DisablingTheComponentDoesNotStopItsRoutines) {
    runner->StartRoutine(runner->Waits());
    runner->enabled(false);
    game.Run(1);
    EXPECT_EQ(runner->trace.back(), "frame");
}

TEST_F(RoutineTest, AwaitedRoutinesRunInsideTheirCaller) {
    runner->StartRoutine(runner->Outer());
    game.Step(3);
    EXPECT_EQ(runner->trace, (std::vector<std::string>{"inner 1", "inner 2", "outer done"}));
}

TEST_F(RoutineTest, WaitingForTheEndOfTheFrameWhileThereResumesAtTheEndOfTheNext) {
    game.Step();
    runner->StartRoutine(runner->EndTwice());  // between frames: the end of frame 1 has passed
    game.Step(2);
    EXPECT_EQ(runner->trace, (std::vector<std::string>{"end 2", "end 3"}));
}

TEST_F(RoutineTest, AnInactiveObjectStartsNoRoutine) {
    velmora::testing::LogCapture log;
    runner->object().SetActive(false);
    EXPECT_FALSE(runner->StartRoutine(runner->Waits()));
    EXPECT_TRUE(runner->trace.empty());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(RoutineTest, AThrowingRoutineOrDelayedCallIsLoggedAndTheGameGoesOn) {
    velmora::testing::LogCapture log;
    runner->StartRoutine(runner->Throws());
    runner->StartRoutine(runner->Waits());
    // Fail is due at the same time as Tick and was asked for first, so the count of one tick shows
    // that its exception does not swallow the call after it.
    runner->Invoke(&Runner::Fail, 0);
    runner->Invoke(&Runner::Tick, 0);
    game.Run(1.0);
    EXPECT_EQ(runner->trace, (std::vector<std::string>{"before", "begin", "half", "frame"}));
    EXPECT_EQ(runner->ticks, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "a routine failed: lost its target"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Runner on 'runner' failed: late"));
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST_F(RoutineTest, DelayedAndRepeatingCallsRunInGameTime) {
    runner->Invoke(&Runner::Tick, 0.1f);
    game.Step(5);
    EXPECT_EQ(runner->ticks, 0);
    game.Step(2);
    EXPECT_EQ(runner->ticks, 1);
    EXPECT_FALSE(runner->IsInvoking(&Runner::Tick));
    runner->InvokeRepeating(&Runner::Tick, 0, 0.25f);
    game.Run(0.9);
    // The 1 is the earlier single call; the repeats fall at about 0, 0.25, 0.5 and 0.75 s, and the
    // next one, at 1.0 s, lies beyond the 0.9 s run.
    EXPECT_EQ(runner->ticks, 1 + 4);
    runner->CancelInvoke(&Runner::Tick);
    game.Run(1.0);
    EXPECT_EQ(runner->ticks, 5);
}

namespace {

struct Listener : Component {
    Event<int>* event = nullptr;
    std::vector<int>* heard = nullptr;
    int id = 0;
    void Hear(int value) {
        // Encodes who heard what: listener 2 hearing 1 writes 201. Late writes from 900 up, so
        // hearing 2 gives 902.
        heard->push_back(id * 100 + value);
        if (id == 1) event->RemoveListener(this, &Listener::Hear);  // removes itself mid-raise
        if (id == 2) event->AddListener(this, &Listener::Late);
    }
    void Late(int value) { heard->push_back(900 + value); }
};

}  // namespace

TEST(Event, ListenersMayBeRemovedOrAddedDuringARaiseAndDeadTargetsAreSkipped) {
    // The event and the list are declared before game, so they outlive the components that hold
    // pointers to them.
    Event<int> event;
    std::vector<int> heard;
    std::vector<Ref<Listener>> listeners;
    Harness game([&](Scene& scene) {
        for (int id = 1; id <= 3; ++id) {
            Listener& l = scene.CreateObject("l").Add<Listener>();
            l.event = &event;
            l.heard = &heard;
            l.id = id;
            listeners.emplace_back(l);
        }
    });
    for (auto& l : listeners) event.AddListener(l.get(), &Listener::Hear);
    event.AddListener(listeners[0].get(), &Listener::Hear);  // the same listener twice is called twice
    event.Invoke(1);
    // The entries stand in the order 1, 2, 3, 1. When listener 1 removes itself, its second entry
    // goes, which has not been called yet, so 101 appears once. Its first entry stays and answers
    // the next raise with 102.
    EXPECT_EQ(heard, (std::vector<int>{101, 201, 301}));
    heard.clear();
    Destroy(listeners[2]->object());
    game.Step();
    event.Invoke(2);
    // Listener 3 is destroyed, so 302 is missing. Listener 2 adds Late once more during this
    // raise, but that new entry is not called yet, so 902 appears once.
    EXPECT_EQ(heard, (std::vector<int>{102, 202, 902})) << "the late listener joined during the first raise";
}
