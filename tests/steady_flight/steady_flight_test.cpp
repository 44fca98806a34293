// Frames of steady flight in the real scene allocate nothing on the heap: the loop, physics contacts,
// particles, trails and the interface work in storage they keep. A frame counts as steady when the scene's
// cast stays as it was, in it and in the frame before: no object appeared, vanished or was switched on or
// off, and no routine started or ended; the game's events (a pickup, a crash, a coin) may allocate, steady
// frames may not. Set VELMORA_ALLOCATION_TRACE to a number to see where the first allocations come from.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "core/run/mission_controller.h"
#include "engine/physics/collider.h"
#include "engine/scene/detail/routine_runner.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "meta/screens/life_bar.h"
#include "meta/screens/ui_manager.h"
#include "support/play/allocation_count.h"
#include "support/play/busiest_frame.h"
#include "support/play/game_fixture.h"
#include "utility/misc/helper.h"

namespace velmora::testing {
namespace {

constexpr int kWarmUpFrames = 120;
constexpr int kCountedFrames = 300;

/// Who is on stage: every object with its parent and its active state, and the routines running.
struct Cast {
    struct Place {
        const engine::SceneObject* object;
        const engine::Transform* parent;
        bool active;
        bool operator==(const Place&) const = default;
    };
    std::vector<Place> objects;
    std::size_t routines = 0;

    bool operator==(const Cast&) const = default;
};

void Gather(const engine::Transform& at, Cast& cast) {
    cast.objects.push_back({&at.object(), at.parent(), at.object().activeInHierarchy()});
    for (const engine::Transform* child : at.children()) Gather(*child, cast);
}

Cast CastNow() {
    engine::Scene& scene = engine::Scene::current();
    Cast cast;
    for (const engine::Transform* root : scene.roots()) Gather(*root, cast);
    cast.routines = scene.routines().count();
    return cast;
}

/// Between frames: no new aircraft or missiles are due and lives stay full, so that most frames show the
/// sky as it flies rather than its events.
void HoldSteady() {
    MissionController& mission = *MissionController::Instance();
    const auto now = static_cast<float>(engine::Time::time());
    mission.lastAircraftBurst = now;
    mission.missileAvailableAt = now + 1;
    UIManager::Instance()->LifeBar()->lives(LifeBar::kStartLives);
}

TEST(SteadyFlight, SteadyFramesOfTheBusiestLevelAllocateNothing) {
#if defined(__SANITIZE_ADDRESS__)
    // That build gives every routine frame an allocation of its own, so that it sees one used after its
    // routine ended; the count belongs to the builds that keep them.
    GTEST_SKIP() << "routine frames are not kept under the address sanitizer";
#endif
    GameFixture game;
    ASSERT_TRUE(StartTheBusiestBossLevel(game));
    KeepItBusy();
    for (int frame = 0; frame < kWarmUpFrames; ++frame) {
        HoldSteady();
        game.Step();
    }

    const char* trace = std::getenv("VELMORA_ALLOCATION_TRACE");
    int traces = trace != nullptr ? std::atoi(trace) : 0;
    long allocations = 0;
    int steadyFrames = 0, framesWithAny = 0;
    bool lastSteady = true;
    for (int frame = 0; frame < kCountedFrames; ++frame) {
        HoldSteady();
        const Cast before = CastNow();
        StartCountingAllocations(traces);
        game.Step();
        const long made = StopCountingAllocations();
        traces = std::max(0, traces - static_cast<int>(made));
        // The physics takes in what an event changed at its next step, and a frame may run none: the frame
        // after an event is not counted either.
        const bool steady = CastNow() == before;
        const bool counted = steady && lastSteady;
        lastSteady = steady;
        if (!counted) continue;
        ++steadyFrames;
        allocations += made;
        framesWithAny += made > 0 ? 1 : 0;
    }
    // Most frames of a full sky are steady; without them the count would say nothing.
    EXPECT_GE(steadyFrames, kCountedFrames / 2);
    EXPECT_EQ(allocations, 0) << framesWithAny << " of " << steadyFrames << " steady frames allocated";
}

TEST(SteadyFlight, TheHelpersRayQueriesAllocateNothingOnceWarm) {
    GameFixture game;
    ASSERT_TRUE(StartTheBusiestBossLevel(game));
    game.Step();
    // Straight down through a collider of the sky, so that the casts have hits to write.
    const auto* target = engine::FindObjectOfType<engine::Collider>();
    ASSERT_NE(target, nullptr);
    const engine::Ray down(target->bounds().center + engine::Vector3(0, 100, 0), {0, -1, 0});
    ASSERT_GT(Gadrin::Helper::RaycastAll(down), 0);
    Gadrin::Helper::RaycastFromScreenCenter();

    StartCountingAllocations();
    int hits = 0;
    for (int i = 0; i < 20; ++i) {
        hits += Gadrin::Helper::RaycastAll(down);
        hits += Gadrin::Helper::Raycast(down).collider ? 1 : 0;
        Gadrin::Helper::RaycastFromScreenCenter();
        Gadrin::Helper::RaycastMouse();
    }
    EXPECT_EQ(StopCountingAllocations(), 0);
    EXPECT_GE(hits, 40);
}

}  // namespace
}  // namespace velmora::testing
