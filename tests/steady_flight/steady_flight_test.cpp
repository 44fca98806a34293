// Frames of steady flight in the real scene allocate nothing on the heap: the loop, physics contacts,
// particles, trails and the interface work in storage they keep, and an aircraft joining the sky from its
// pool finds its room taken at set-up. A frame counts when the scene's cast stays as it was, in it and in
// the frame before, but for the aircraft spawned in that frame: no other object appeared, vanished or was
// switched on or off, and no routine started or ended. Tags, landings and crashes count too once one of
// their kind has happened before: the first may take its room, later ones may not. The game's other events
// (a coin, the end of a landing) may allocate. Set VELMORA_ALLOCATION_TRACE to a number to see where the
// first allocations come from.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

#include "core/flight/aircraft_manager.h"
#include "core/flight/hostage.h"
#include "core/flight/indicator.h"
#include "core/run/mission_controller.h"
#include "engine/physics/collider.h"
#include "engine/scene/detail/routine_runner.h"
#include "engine/scene/event.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "meta/screens/life_bar.h"
#include "meta/screens/ui_manager.h"
#include "support/play/allocation_count.h"
#include "support/play/autopilot.h"
#include "support/play/busiest_frame.h"
#include "support/play/game_fixture.h"
#include "utility/misc/helper.h"

namespace velmora::testing {
namespace {

constexpr int kWarmUpFrames = 120;
constexpr int kCountedFrames = 300;
constexpr int kSpawnEvery = 10;      ///< frames between the aircraft spawned in the counted frames
constexpr int kPlayedFrames = 3600;  ///< a minute of the busiest level flown by the autopilot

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

/// Whether `object` is one of `spawned`'s or lies under one.
bool UnderAny(const engine::SceneObject& object, const std::vector<const engine::Transform*>& spawned) {
    for (const engine::Transform* at = &object.transform(); at != nullptr; at = at->parent())
        if (std::find(spawned.begin(), spawned.end(), at) != spawned.end()) return true;
    return false;
}

/// Whether the cast went from `before` to `after` by nothing but the aircraft in `spawned` joining.
bool OnlySpawned(const Cast& before, const Cast& after,
                 const std::vector<const engine::Transform*>& spawned) {
    if (before.routines != after.routines || before.objects.size() != after.objects.size()) return false;
    for (std::size_t i = 0; i < before.objects.size(); ++i) {
        if (before.objects[i] == after.objects[i]) continue;
        if (!UnderAny(*before.objects[i].object, spawned) || !UnderAny(*after.objects[i].object, spawned))
            return false;
    }
    return true;
}

/// The tags, landings and crashes of each frame, and whether one of each kind happened in a frame before.
class EventKinds {
public:
    EventKinds() {
        _landed = AircraftManager::OnHostageLanded.AddListener(
            std::function<void(Hostage&)>([this](Hostage&) { _now[kLanding] = true; }));
        _crashed = AircraftManager::OnHostageCrashed.AddListener(
            std::function<void(Hostage&)>([this](Hostage&) { _now[kCrash] = true; }));
    }
    ~EventKinds() {
        AircraftManager::OnHostageLanded.RemoveListener(_landed);
        AircraftManager::OnHostageCrashed.RemoveListener(_crashed);
    }
    EventKinds(const EventKinds&) = delete;

    void BeforeFrame() {
        _now = {};
        _tagged = TaggedNow();
    }
    /// Whether the frame just stepped held any of them, and only kinds seen in earlier frames.
    bool AfterFrame() {
        _now[kTag] = TaggedNow() > _tagged;
        bool any = false, known = true;
        for (int kind = 0; kind < kKinds; ++kind) {
            any |= _now[kind];
            known &= !_now[kind] || _seen[kind];
        }
        for (int kind = 0; kind < kKinds; ++kind) {
            _seen[kind] |= _now[kind];
            if (any && known && _now[kind]) ++_repeats[kind];
        }
        return any && known;
    }
    /// The frames so far that held a landing, and only kinds seen before.
    int repeatedLandings() const { return _repeats[kLanding]; }

private:
    enum Kind { kTag, kLanding, kCrash, kKinds };

    static int TaggedNow() {
        int tagged = 0;
        for (const engine::Ref<Hostage>& h : AircraftManager::Instance()->activeHostages)
            tagged += h && h->pickedUp ? 1 : 0;
        return tagged;
    }

    std::array<bool, kKinds> _now{}, _seen{};
    std::array<int, kKinds> _repeats{};
    int _tagged = 0;
    int _landed = 0, _crashed = 0;
};

/// Between frames: no new aircraft or missiles are due and lives stay full, so that most frames show the
/// sky as it flies rather than its events.
void HoldSteady() {
    MissionController& mission = *MissionController::Instance();
    const auto now = static_cast<float>(engine::Time::time());
    mission.lastAircraftBurst = now;
    mission.missileAvailableAt = now + 1;
    UIManager::Instance()->LifeBar()->lives(LifeBar::kStartLives);
}

/// The allocations of the frames a test counts, tracing the first ones as VELMORA_ALLOCATION_TRACE asks.
class FrameTally {
public:
    void Start() { StartCountingAllocations(_traces); }
    /// Ends the frame's count and gives it; it counts towards the total only once `Count` takes it.
    long Stop() {
        const long made = StopCountingAllocations();
        _traces = std::max(0, _traces - static_cast<int>(made));
        return made;
    }
    void Count(long made) {
        ++frames;
        allocations += made;
        framesWithAny += made > 0 ? 1 : 0;
    }

    long allocations = 0;
    int frames = 0, framesWithAny = 0;

private:
    int _traces = [] {
        const char* trace = std::getenv("VELMORA_ALLOCATION_TRACE");
        return trace != nullptr ? std::atoi(trace) : 0;
    }();
};

/// The busiest boss level, its sky full, for the tests that count its allocations.
class CountedFlight : public ::testing::Test {
protected:
    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
        // That build gives every routine frame an allocation of its own, so that it sees one used after its
        // routine ended; the count belongs to the builds that keep them.
        GTEST_SKIP() << "routine frames are not kept under the address sanitizer";
#endif
        ASSERT_TRUE(StartTheBusiestBossLevel(game));
        KeepItBusy();
    }

    GameFixture game;
};

TEST_F(CountedFlight, SteadyFramesAndSpawnsOfTheBusiestLevelAllocateNothing) {
    EventKinds events;
    for (int frame = 0; frame < kWarmUpFrames; ++frame) {
        HoldSteady();
        events.BeforeFrame();
        game.Step();
        events.AfterFrame();
    }

    FrameTally tally;
    constexpr AircraftType kTypes[] = {AircraftType::Plane, AircraftType::Jet, AircraftType::Helicopter};
    std::vector<const engine::Transform*> spawned;
    spawned.reserve(4);
    const int listener =
        AircraftManager::OnHostageSpawned.AddListener(std::function<void(Hostage&)>([&](Hostage& h) {
            spawned.push_back(&h.transform());
            if (h.indicator && h.indicator->icon) spawned.push_back(h.indicator->icon.get());  // its arrow
        }));
    int spawns = 0, repeatedEvents = 0;
    bool lastSteady = true;
    for (int frame = 0; frame < kCountedFrames; ++frame) {
        HoldSteady();
        const Cast before = CastNow();
        spawned.clear();
        events.BeforeFrame();
        tally.Start();
        if (frame % kSpawnEvery == 0) AircraftManager::Instance()->SpawnHostage(kTypes[frame % 3], false);
        game.Step();
        const long made = tally.Stop();
        // The physics takes in what an event changed at its next step, and a frame may run none: the frame
        // after an unknown event is not counted either.
        const bool repeated = events.AfterFrame();
        const bool steady = repeated || OnlySpawned(before, CastNow(), spawned);
        const bool counted = steady && lastSteady;
        lastSteady = steady;
        if (!counted) continue;
        tally.Count(made);
        repeatedEvents += repeated ? 1 : 0;
        spawns += spawned.empty() ? 0 : 1;
    }
    AircraftManager::OnHostageSpawned.RemoveListener(listener);
    // Most frames of a full sky are steady, and many spawns go without another event; without them the
    // count would say nothing.
    EXPECT_GE(tally.frames, kCountedFrames / 2);
    EXPECT_GE(spawns, kCountedFrames / kSpawnEvery / 3);
    EXPECT_GE(repeatedEvents, 2) << "no tag, landing or crash came again: the count says nothing of them";
    EXPECT_EQ(tally.allocations, 0) << tally.framesWithAny << " of " << tally.frames
                                    << " counted frames allocated (" << spawns << " with a spawn, "
                                    << repeatedEvents << " with a tag, landing or crash)";
}

TEST_F(CountedFlight, TagsLandingsAndCrashesOfPlayAllocateNothingOnceEachHasHappened) {
    // The busiest level flown as a player does, missiles and all, with lives kept full: the frames of a
    // tag, a landing (its smoke handed over, its rising text, its cased caption) or a crash count once one
    // of each has happened.
    Autopilot pilot;
    EventKinds events;
    FrameTally tally;
    for (int frame = 0; frame < kPlayedFrames && MissionController::Instance()->enabled(); ++frame) {
        UIManager::Instance()->LifeBar()->lives(LifeBar::kStartLives);
        pilot.Fly();
        events.BeforeFrame();
        tally.Start();
        game.Step();
        const long made = tally.Stop();
        if (!MissionController::Instance()->enabled()) break;  // the level's end is no busy flight
        if (events.AfterFrame()) tally.Count(made);
    }
    pilot.Lift();
    EXPECT_GE(events.repeatedLandings(), 3) << "too few landings came again for the count to say much";
    EXPECT_EQ(tally.allocations, 0) << tally.framesWithAny << " of " << tally.frames
                                    << " counted frames allocated (" << events.repeatedLandings()
                                    << " with a landing)";
}

TEST(SteadyFlight, AnEventsReservedRoomTakesItsListenersWithoutAllocating) {
    // Aircraft copies take the room of the listeners they add as they first fly, at set-up.
    struct Counter {
        int calls = 0;
        void Hit() { ++calls; }
    } first, second, third;
    engine::Event<> event;
    event.AddListener(&first, &Counter::Hit);
    event.Reserve(3);
    StartCountingAllocations();
    event.AddListener(&second, &Counter::Hit);
    event.AddListener(&third, &Counter::Hit);
    EXPECT_EQ(StopCountingAllocations(), 0);
    event.Invoke();
    EXPECT_EQ(first.calls + second.calls + third.calls, 3);
    event.RemoveListener(&second, &Counter::Hit);
    event.Invoke();
    EXPECT_EQ(second.calls, 1) << "a removed listener is not called again";
    EXPECT_EQ(first.calls + third.calls, 4);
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
