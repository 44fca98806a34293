/*
 * Drives a polled timer through frames of chosen length and checks when it expires, what it keeps
 * of the excess and how it reports progress. Each test raises the maximum delta time first, so
 * that a frame of several seconds counts whole. Time passes in the harness step, and the timer
 * takes it up in the Wait call that follows.
 */
#include "game_utility/timer.h"

#include <gtest/gtest.h>

#include "engine/scene/time.h"
#include "support/harness.h"

using velmora::Timer;
using velmora::testing::Harness;

namespace {

/// Runs one frame of `seconds` and polls the timer in it.
bool PollAfter(Harness& game, Timer& timer, double seconds) {
    game.Step(1, seconds);
    return timer.Wait();
}

}  // namespace

TEST(Timer, ExpiresWhenTheGameTimeReachesTheRateAndDropsTheExcess) {
    Harness game;
    engine::Time::maximumDeltaTime(10);
    Timer timer(1);
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_FALSE(PollAfter(game, timer, 0.25));
    EXPECT_TRUE(timer.IsRunning());
    EXPECT_FALSE(timer.IsHalfWayThere());
    EXPECT_FALSE(PollAfter(game, timer, 0.25));
    EXPECT_TRUE(timer.IsHalfWayThere());
    EXPECT_FLOAT_EQ(timer.currentTimeLeft(), 0.5f);
    EXPECT_FALSE(PollAfter(game, timer, 0.25));
    // Four quarters add up to exactly 1 in binary, so reaching the rate is enough; it need not be
    // passed.
    EXPECT_TRUE(PollAfter(game, timer, 0.25));
    EXPECT_EQ(timer.currentTime(), 0);
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_TRUE(timer.IsExpired());
    // A long frame gives true at once; what it held beyond the period is lost.
    EXPECT_TRUE(PollAfter(game, timer, 1.4));
    EXPECT_EQ(timer.currentTime(), 0);
    EXPECT_TRUE(timer.IsExpired()) << "a looping timer stays expired until Reset";
    timer.Reset();
    EXPECT_FALSE(timer.IsExpired());
}

TEST(Timer, AOneShotFiresOnceUntilResetAndStandsStillAtTimeScaleZero) {
    Harness game;
    engine::Time::maximumDeltaTime(10);
    Timer timer(1, false);
    EXPECT_TRUE(PollAfter(game, timer, 1.4));
    EXPECT_FALSE(PollAfter(game, timer, 5));
    EXPECT_EQ(timer.currentTime(), 0);
    timer.Reset();
    engine::Time::timeScale(0);
    // At scale zero a five-second frame adds no game time.
    EXPECT_FALSE(PollAfter(game, timer, 5));
    EXPECT_EQ(timer.currentTime(), 0);
    engine::Time::timeScale(1);
    EXPECT_TRUE(PollAfter(game, timer, 1));
}

TEST(Timer, TellsTheTimeLeftWithOneDecimal) {
    Harness game;
    engine::Time::maximumDeltaTime(10);
    Timer timer(3);
    game.Step(1, 1.2);
    timer.Wait();
    EXPECT_EQ(timer.ToString(), "1.8");
    // A new rate keeps the time already run: 1.2 of 2 is 0.6.
    timer.SetRate(2);
    EXPECT_FLOAT_EQ(timer.currentTime(), 1.2f);
    EXPECT_FLOAT_EQ(timer.currentTimeNormalized(), 0.6f);
}
