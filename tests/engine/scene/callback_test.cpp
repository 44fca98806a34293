/*
 * Checks how callbacks compare, call and expire, and how an event forgets its listeners. Equality
 * rests on target and method together, so the same method on two Plain objects differs, while a
 * closure matches only its own copies. The last test clears an event that has not been raised
 * before.
 */
#include "engine/scene/callback.h"

#include <gtest/gtest.h>

#include "engine/scene/event.h"
#include "engine/scene/scene.h"
#include "support/harness.h"

using namespace engine;
using velmora::testing::Harness;

namespace {

struct Counter : Component {
    int hits = 0;
    void Hit() { ++hits; }
    void Other() {}
};

struct Plain {
    int hits = 0;
    void Hit() { ++hits; }
};

}  // namespace

TEST(Callback, EqualWhenTargetAndMethodAreAndAClosureOnlyToItsCopies) {
    Plain a, b;
    EXPECT_EQ(Callback<>(&a, &Plain::Hit), Callback<>(&a, &Plain::Hit));
    EXPECT_NE(Callback<>(&a, &Plain::Hit), Callback<>(&b, &Plain::Hit));
    Callback<> closure([] {});
    Callback<> copy = closure;
    EXPECT_EQ(closure, copy);
    EXPECT_NE(closure, Callback<>([] {}));
    EXPECT_FALSE(Callback<>());
}

TEST(Callback, CallsItsTargetUntilTheTargetIsDestroyed) {
    Ref<Counter> counter;
    Harness game([&](Scene& scene) { counter = scene.CreateObject("c").Add<Counter>(); });
    Callback<> hit(counter.get(), &Counter::Hit);
    // Same target, other method: one difference is enough to make them unequal.
    EXPECT_NE(hit, Callback<>(counter.get(), &Counter::Other));
    hit();
    EXPECT_EQ(counter->hits, 1);
    Destroy(counter->object());
    // Destroy takes effect at the end of a frame, so this step is needed before alive() can read
    // false.
    game.Step();
    EXPECT_FALSE(hit.alive());
    hit();  // must not touch the freed component
}

TEST(Event, RemoveAllListenersRemovesEveryOneOutsideARaiseToo) {
    Plain a, b, c;
    Event<> event;
    for (Plain* p : {&a, &b, &c}) event.AddListener(p, &Plain::Hit);
    event.RemoveAllListeners();
    event.Invoke();
    EXPECT_EQ(a.hits + b.hits + c.hits, 0);
    EXPECT_TRUE(event.empty());
}
