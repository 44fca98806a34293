/*
 * Drives the scheduler with frames of fixed length and checks when delayed tasks, loops and timed
 * routines call back, and what cancelling, pausing, clearing, destroying the target or rebooting
 * does to them. The harness boots a scene, and each step of the game moves the scheduler on
 * through a driver object that the scheduler makes itself. The fixture offers a counter and a
 * target component; tests schedule work, step, and read what was recorded. Scheduled callbacks
 * come during a step, except for a routine without a duration, which is called at once.
 */
#include "utility/scheduler/invoker.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/base/random.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "support/harness.h"
#include "support/log_capture.h"

using Gadrin::Invoker;
using Gadrin::TaskInvoker;
using velmora::testing::Harness;

namespace {

/// Frames of a quarter second add up exactly.
constexpr double kQuarter = 0.25;

// Records the calls it receives. Its methods are scheduled as pairs of target and method, so a
// test can look up a callback by such a pair and can destroy the object behind it.
struct Target : engine::Component {
    int hits = 0;
    std::vector<float> values;
    void Hit() { ++hits; }
    // Has the same signature as Hit, so an action on it differs from one on Hit by the method
    // alone.
    void Other() {}
    void Animate(float t) { values.push_back(t); }
};

class InvokerTest : public ::testing::Test {
protected:
    // The harness boots the scene while this constructor still runs, so the function may touch
    // only members declared above the harness. The counter and the action below it are not
    // initialised yet at that point.
    InvokerTest()
        : game([this](engine::Scene& scene) { target = scene.CreateObject("target").Add<Target>(); }) {}

    /// The frames, counted from 1, in which a task fired during `frames` frames of `seconds`.
    std::vector<int> FiringFrames(int& hits, int frames, double seconds = kQuarter) {
        std::vector<int> fired;
        for (int frame = 1; frame <= frames; ++frame) {
            // Only a change of the counter is noticed, so several firings within one frame enter
            // that frame once.
            const int before = hits;
            game.Step(1, seconds);
            if (hits != before) fired.push_back(frame);
        }
        return fired;
    }

    engine::Ref<Target> target;  // before the harness, whose scene sets it
    Harness game;
    int hits = 0;
    Invoker::Action count = [this] { ++hits; };
};

}  // namespace

TEST(Invoker, TheSchedulerMakesItsOwnDriverAndKeepsOnlyThatOne) {
    int hits = 0;
    Harness stray([](engine::Scene& scene) { scene.CreateObject("stray").Add<TaskInvoker>(); });
    engine::SceneObject* invoker = stray.scene().Find("Invoker");
    ASSERT_NE(invoker, nullptr);
    EXPECT_NE(invoker->GetComponent<TaskInvoker>(), nullptr);
    // The stray object is only marked so far; it can still be found until the step below has run.
    EXPECT_TRUE(stray.scene().Find("stray")->destroying());
    // Two drivers live through the first frame, yet the lists are stepped once in it.
    Invoker::AddLoop([&] { ++hits; }, 0, 0, false);
    stray.Step();
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(stray.scene().Find("stray"), nullptr);
}

TEST_F(InvokerTest, OneShotsFireOnceWhenTheirDelayHasPassedInTheOrderAdded) {
    std::vector<int> order;
    // Both tasks of 0.5 s come due in the second frame and keep the order in which they were
    // added. The one without a delay fires a frame earlier, although it was added between them.
    Invoker::Add([&] { order.push_back(2); }, 0.5f, false);
    const int first = Invoker::Add([&] { order.push_back(1); }, 0, false);
    Invoker::Add([&] { order.push_back(3); }, 0.5f, false);
    EXPECT_TRUE(Invoker::Contains(first));
    game.Step(1, kQuarter);
    EXPECT_EQ(order, std::vector<int>{1});
    EXPECT_FALSE(Invoker::Contains(first));
    game.Step(3, kQuarter);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(InvokerTest, ALoopFiresAfterItsDelayThenEveryRateCountedFromTheFrameOfTheLastFiring) {
    Invoker::AddLoop(count, 1, 0.5f, false);
    // The delay of 1 s has passed after 4 × 0.25, and each 0.5 s after that takes two frames.
    // Frame 10 would be the next.
    EXPECT_EQ(FiringFrames(hits, 9), (std::vector<int>{4, 6, 8}));
}

TEST_F(InvokerTest, TheExcessOfAFiringFrameIsDropped) {
    // With frames of 0.3125 s a rate of 0.5 s takes two frames, not 1.6.
    Invoker::AddLoop(count, 0.3125f, 0.5f, false);
    // At frame 3 the clock stands at 0.625 and restarts from 0. If the excess of 0.125 were kept,
    // it would grow to 0.25 at frame 5, and 0.25 + 0.3125 would add a firing at frame 6.
    EXPECT_EQ(FiringFrames(hits, 6, 0.3125), (std::vector<int>{1, 3, 5}));
}

TEST_F(InvokerTest, AtTimeScaleZeroOnlyRealTimeWorkGoesOn) {
    int real = 0;
    engine::Time::timeScale(0);
    Invoker::Add(count, 0.5f, false);
    Invoker::Add([&] { ++real; }, 0.5f, true);
    Invoker::StartRoutine({target.get(), &Target::Animate}, 1, false);
    game.Step(4, kQuarter);
    EXPECT_EQ(hits, 0);
    EXPECT_EQ(real, 1);
    // The routine is still called in each frame, but its clock stands still, so it receives 0 four
    // times.
    EXPECT_EQ(target->values, (std::vector<float>{0, 0, 0, 0}));
    engine::Time::timeScale(1);
    // The four halted frames count for nothing: the whole 0.5 s is still to run, which takes these
    // two.
    game.Step(2, kQuarter);
    EXPECT_EQ(hits, 1);
}

TEST_F(InvokerTest, CancelPauseAndResumeByIdentifierOrByCallback) {
    // A pair of target and method can be compared with another, so this action names the task to
    // look up and cancel, and one with a different method leaves it in place.
    const Invoker::Action hit(target.get(), &Target::Hit);
    const int fired = Invoker::Add(count, 0, false);
    game.Step();
    Invoker::Cancel(fired);  // already fired: nothing happens
    Invoker::Add(hit, 0.5f, false);
    const int paused = Invoker::Add(count, 0.5f, false);
    game.Step(1, kQuarter);
    Invoker::Pause(paused);
    Invoker::Cancel(Invoker::Action(target.get(), &Target::Other));  // matches nothing
    EXPECT_TRUE(Invoker::Contains(hit));
    Invoker::Cancel(hit);
    EXPECT_FALSE(Invoker::Contains(hit));
    game.Step(4, kQuarter);
    EXPECT_EQ(target->hits, 0);
    EXPECT_EQ(hits, 1);
    EXPECT_FLOAT_EQ(Invoker::Get(paused).currentTime, 0.25f) << "a paused clock keeps its time";
    Invoker::Resume(paused);
    // The 0.25 kept from before the pause plus this frame's 0.25 reaches the delay of 0.5; the
    // four frames in between added nothing.
    game.Step(1, kQuarter);
    EXPECT_EQ(hits, 2);
    // A paused task that is already due still fires.
    Invoker::Add(count, 0, false);
    Invoker::Pause(count);
    game.Step();
    EXPECT_EQ(hits, 3);
}

TEST_F(InvokerTest, GetOfAnUnknownIdentifierHandsOutARecordThatWarnsWhenCalled) {
    velmora::testing::LogCapture log;
    const int id = Invoker::Add(count, 2, false);
    const Invoker::Task task = Invoker::Get(id);
    EXPECT_EQ(task.id, id);
    EXPECT_EQ(task.delayTime, 2);
    Invoker::Cancel(id);
    const Invoker::Task missing = Invoker::Get(id);
    // An identifier of 0 marks a record that stands for no task. A caller has to check it, because
    // the lookup itself logs nothing and the warning comes only when the action is called.
    EXPECT_EQ(missing.id, 0);
    EXPECT_FALSE(missing.loop);
    EXPECT_EQ(log.lines().size(), 0u);
    missing.action();
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "Task with id " + std::to_string(id) + " not found!"));
}

TEST_F(InvokerTest, ANewTaskNeverTakesTheIdentifierOfOneInTheList) {
    engine::Random::InitState(42);
    // Repeats the draw by which the scheduler picks an identifier. Seed and range must match that
    // draw, or the comparison below fails.
    const int firstDraw = engine::Random::Range(0, 2147483646);
    engine::Random::InitState(42);
    EXPECT_EQ(Invoker::Add(count, 5, false), firstDraw);
    // The same seed makes the second task meet the number already taken, so it has to settle on
    // another.
    engine::Random::InitState(42);
    const int second = Invoker::Add(count, 5, false);
    EXPECT_NE(second, firstDraw);
    EXPECT_TRUE(Invoker::Contains(firstDraw));
    EXPECT_TRUE(Invoker::Contains(second));
}

TEST_F(InvokerTest, ARoutineReceivesTheNormalisedTimeAndExactlyOnceOne) {
    const Gadrin::RoutineHandler animate(target.get(), &Target::Animate);
    const int id = Invoker::StartRoutine(animate, 1, false);
    EXPECT_EQ(Invoker::GetRoutine(animate).id, id);
    game.Step(6, kQuarter);
    // The value is passed before the clock moves on, so the first call gets 0 and the end is
    // reached on the fifth frame. The sixth adds nothing, because the routine is gone by then.
    EXPECT_EQ(target->values, (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1}));
    EXPECT_EQ(Invoker::GetRoutine(animate).id, 0);
    EXPECT_EQ(Invoker::GetRoutine(animate).duration, 0);
}

TEST_F(InvokerTest, AZeroDurationCallsWithOneAtOnceAndStoresNothing) {
    const Gadrin::RoutineHandler animate(target.get(), &Target::Animate);
    Invoker::StartRoutine(animate, 0, false);
    // No step has run yet, so the call came from inside StartRoutine.
    EXPECT_EQ(target->values, std::vector<float>{1});
    EXPECT_EQ(Invoker::GetRoutine(animate).duration, 0);
    // A negative duration is no duration either, not a routine that never reaches its end.
    Invoker::StartRoutine(animate, -1, false);
    game.Step(3);
    EXPECT_EQ(target->values, (std::vector<float>{1, 1}));
}

TEST_F(InvokerTest, RestartingAnEqualHandlerContinuesFromTheMirroredPoint) {
    const Gadrin::RoutineHandler animate(target.get(), &Target::Animate);
    Invoker::StartRoutine(animate, 1, false);
    game.Step(1, 0.1);
    game.Step(1, 0.1);
    game.Step(1, 0.1);  // called with 0, 0.1, 0.2; 0.3 s have run
    Invoker::StartRoutine(animate, 1, false);
    target->values.clear();
    game.Step(1, 0.1);
    ASSERT_EQ(target->values.size(), 1u);
    // 0.3 of the 1 s had run, so the new start is at 1 - 0.3 = 0.7. An animation that is turned
    // round can go on from where it stood instead of jumping.
    EXPECT_NEAR(target->values[0], 0.7f, 1e-5f);
    EXPECT_EQ(Invoker::GetRoutine(animate).duration, 1) << "one routine remains";
}

TEST_F(InvokerTest, ClearAllRemovesRoutinesAndLeavesTasks) {
    Invoker::Add(count, 0.5f, false);
    const int id = Invoker::StartRoutine({target.get(), &Target::Animate}, 1, false);
    Invoker::ClearAll();
    Invoker::CancelRoutine(id);  // nothing left to cancel
    game.Step(2, kQuarter);
    EXPECT_TRUE(target->values.empty());
    EXPECT_EQ(hits, 1);
}

TEST_F(InvokerTest, CallbacksMayChangeTheSchedulerWhileItSteps) {
    std::vector<int> order;
    // Declared ahead of the callback, which captures them by reference and reads them only when it
    // fires, after both have received their identifiers.
    int later = 0, self = 0;
    // The first cancels a later task of the same pass and itself, and adds one for the next frame.
    self = Invoker::AddLoop(
        [&] {
            order.push_back(1);
            Invoker::Cancel(later);
            Invoker::Cancel(self);
            Invoker::Add([&] { order.push_back(4); }, 0, false);
        },
        0, 0, false);
    Invoker::Add([&] { order.push_back(2); }, 0, false);
    later = Invoker::Add([&] { order.push_back(3); }, 0, false);
    game.Step();
    // Task 3 was cancelled before its turn in the same pass. Task 4 was added during the pass and
    // has to wait for the next frame, although its delay is 0.
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    game.Step();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 4}));
    game.Step();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 4})) << "the loop cancelled itself";

    // A routine that clears every routine, itself included, while the others wait their turn.
    std::vector<float> others;
    // Started first and therefore called first, so the second routine is removed before its turn
    // comes.
    Invoker::StartRoutine([&](float) { Invoker::ClearAll(); }, 1, false);
    Invoker::StartRoutine([&](float t) { others.push_back(t); }, 1, false);
    game.Step(3);
    EXPECT_TRUE(others.empty());
}

TEST_F(InvokerTest, WorkForADestroyedTargetIsDroppedSilently) {
    Invoker::Add({target.get(), &Target::Hit}, 0.5f, false);
    Invoker::StartRoutine({target.get(), &Target::Animate}, 1, false);
    engine::Destroy(target->object());
    game.Step(4, kQuarter);  // must not call into the freed component
    // The reference turns false once the component is gone, without being reset by the test.
    EXPECT_FALSE(target);
}

TEST_F(InvokerTest, NothingScheduledOutlivesTheEngine) {
    const int id = Invoker::Add(count, 1, false);
    Invoker::StartRoutine({target.get(), &Target::Animate}, 1, false);
    game.Reboot();
    EXPECT_FALSE(Invoker::Contains(id));
    // Ten frames are 2.5 s, well past the delay and the duration of 1 s, so work left over from
    // before the reboot would have fired.
    game.Step(10, kQuarter);
    EXPECT_EQ(hits, 0);
    ASSERT_NE(game.scene().Find("Invoker"), nullptr);
    // The scheduler must be usable again after a reboot, with its new driver stepping the list.
    Invoker::Add(count, 0, false);
    game.Step();
    EXPECT_EQ(hits, 1);
}
