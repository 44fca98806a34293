// The boss level through the real scene, the shipped stages and the run controller, on an early, a middle
// and the last stage: its missiles run down a craft that flies straight, a hard turn throws one wide and
// it comes round again, and a hit leaves the revived craft and every aircraft flying level.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "core/combat/missile.h"
#include "core/flight/aircraft.h"
#include "core/flight/aircraft_manager.h"
#include "core/flight/hostage.h"
#include "core/flight/player.h"
#include "core/game_manager.h"
#include "core/run/mission_controller.h"
#include "core/save/save_manager.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "meta/screens/continue_ui.h"
#include "meta/screens/ui_manager.h"
#include "support/play/game_fixture.h"
#include "support/play/play_through.h"

namespace velmora::testing {
namespace {

using engine::Vector3;

/// The stages looked at: the first, one in the middle and the last.
constexpr int kStages[] = {1, 10, 20};
/// Frames a second of a slow phone, of most screens and of a fast one.
constexpr double kFrameRates[] = {25, 60, 144};
/// Centres of a missile and the craft closer than this have touched (capsule and solid body).
constexpr float kContact = 12.5f;
/// A missile launched beyond the top of the view reaches a craft that flies straight within this.
constexpr double kFewSeconds = 7;
/// The craft turns hard when a missile is this many seconds from reaching it...
constexpr float kDodgeWarning = 0.8f;
/// ...for this long, the thumb sliding across the nose this many pixels a second, as fast as the craft turns.
constexpr double kHardTurn = 0.5;
constexpr float kHardTurnSpeed = 720;

float FlatDistance(Vector3 a, Vector3 b) {
    return Vector3(a.x - b.x, 0, a.z - b.z).magnitude();
}

/// Degrees between a body's up and the world's.
float Tilt(const engine::Transform& body) {
    return Vector3::Angle(body.up(), Vector3::up());
}

/// One missile's flight as seen from the craft.
struct Flight {
    double launched = 0;
    double ended = -1;    ///< -1 while it flies
    bool struck = false;  ///< it ended on something it touched, not when its flight time ran out
    bool cut = false;     ///< switched off as the run ended or the continue offer opened
    float closest = 1e9f;
    float endDistance = 0;
};

class BossLevelTest : public ::testing::Test {
protected:
    BossLevelTest() : person(game) {}

    /// Boots on the boss level of `stage` (counted from 1) and starts a run there.
    void StartTheBossLevel(int stage) {
        flights.clear();
        flying.clear();
        GameSave& save = SaveManager::LoadedSave();
        save.initialTutorialSeen = true;
        save.stageIndex = stage - 1;
        save.levelIndex = static_cast<int>(MissionController::Instance()->stages[stage - 1].levels.size());
        SaveManager::SaveCurrentLoadedSave();
        game.Reboot();
        game.Run(1.5);
        ASSERT_TRUE(person.StartARun());
        ASSERT_TRUE(MissionController::Instance()->IsBossLevel());
    }

    /// The run goes on: not ended, and no continue offer open.
    static bool Going() {
        return MissionController::Instance()->enabled() && !UIManager::ContinueUI()->object().activeSelf();
    }

    /// One frame of `frameLength`, after `steer` has moved the thumb, following every missile launched.
    void Frame(const std::function<void()>& steer = {}) {
        if (steer) steer();
        game.harness().Step(1, frameLength);
        const Vector3 craft = GameManager::Player()->transform().position();
        for (const engine::Ref<Missile>& missile : MissionController::Instance()->activeMissiles) {
            if (missile && !flying.contains(missile.get())) {
                flying[missile.get()] = flights.size();
                flights.push_back({.launched = engine::Time::time()});
            }
        }
        for (auto it = flying.begin(); it != flying.end();) {
            Missile& missile = *it->first;
            Flight& flight = flights[it->second];
            const float distance = FlatDistance(missile.transform().position(), craft);
            flight.closest = std::min(flight.closest, distance);
            if (!missile.exploded) {
                ++it;
                continue;
            }
            flight.ended = engine::Time::time();
            flight.cut = !Going();
            flight.struck = missile.timer > 0 && !flight.cut;
            flight.endDistance = distance;
            it = flying.erase(it);
        }
    }

    /// Frames for `seconds` of real time, while the run goes on.
    void Fly(double seconds) {
        for (double flown = 0; flown < seconds && Going(); flown += frameLength) Frame();
    }
    /// Slides the held thumb across the craft's nose, to its right, for one frame of the hard turn.
    void SlideRight(engine::Vector2& thumb) const {
        const Vector3 right = GameManager::Player()->transform().right();
        thumb = thumb + engine::Vector2(right.x, right.z) * kHardTurnSpeed * static_cast<float>(frameLength);
        engine::Input::FeedMouseMove(thumb);
    }

    double frameLength = Harness::kFrame;
    GameFixture game;
    PlayThrough person;
    std::map<Missile*, std::size_t> flying;
    std::vector<Flight> flights;  ///< in launch order
};

TEST_F(BossLevelTest, OnEveryBossLevelTheMissilesRunDownACraftThatFliesStraight) {
    for (const double rate : kFrameRates) {
        for (int stage : kStages) {
            SCOPED_TRACE(::testing::Message() << "stage " << stage << " at " << rate << " frames a second");
            frameLength = 1 / rate;
            StartTheBossLevel(stage);
            // Hands off: the craft flies on up the view as the run starts it, wrapping at the edges.
            Fly(40);
            ASSERT_FALSE(flights.empty());
            std::printf("%3.0f frames a second, stage %2d, flying straight:", rate, stage);
            int hits = 0;
            for (const Flight& f : flights) {
                if (f.ended < 0 || f.cut) continue;
                std::printf(" %s after %.1f s", f.struck ? "hit" : "ran out", f.ended - f.launched);
                if (!f.struck) continue;
                ++hits;
                EXPECT_LT(f.endDistance, 30) << "it struck the craft or what it tows";
                EXPECT_LT(f.ended - f.launched, kFewSeconds);
            }
            std::printf("\n");
            EXPECT_TRUE(flights.front().struck) << "the first missile ran out";
            EXPECT_GE(hits, 2);
        }
    }
}

/// The first missile's time to reach the craft, while it closes in; nothing when it does not.
std::optional<float> SecondsToContact(const Missile& missile, const Player& craft) {
    const Vector3 to = craft.transform().position() - missile.transform().position();
    const float distance = FlatDistance(craft.transform().position(), missile.transform().position());
    const float closing = Vector3::Dot(missile.body->velocity() - craft.aircraft->body->velocity(), to) /
                          std::max(distance, 1.0f);
    if (closing <= 0) return std::nullopt;
    return std::max(0.0f, distance - kContact) / closing;
}

TEST_F(BossLevelTest, AHardTurnThrowsAMissileWideAndItComesRoundToHitOrEnd) {
    for (const double rate : kFrameRates) {
        for (int stage : kStages) {
            SCOPED_TRACE(::testing::Message() << "stage " << stage << " at " << rate << " frames a second");
            frameLength = 1 / rate;
            StartTheBossLevel(stage);
            Player& craft = *GameManager::Player();
            MissionController& mission = *MissionController::Instance();
            // Straight on until the first missile is about to arrive.
            while (Going() && flights.empty()) Frame();
            ASSERT_FALSE(flights.empty());
            Missile& missile = *mission.activeMissiles.front();
            for (double waited = 0; waited < 20 && Going() && !missile.exploded; waited += frameLength) {
                const std::optional<float> in = SecondsToContact(missile, craft);
                if (in && *in < kDodgeWarning) break;
                Frame();
            }
            ASSERT_FALSE(missile.exploded) << "it struck before the craft saw it come";

            // The hard turn: the thumb slides across the nose, to the craft's right, then lets go.
            const double turned = engine::Time::time();
            engine::Vector2 thumb{288, 400};
            engine::Input::FeedMouseMove(thumb);
            engine::Input::FeedMouseButton(0, true);
            float closest = 1e9f;
            for (double flown = 0; flown < kHardTurn + 1 && Going(); flown += frameLength) {
                Frame([&] {
                    if (flown < kHardTurn) SlideRight(thumb);
                    if (flown < kHardTurn && flown + frameLength >= kHardTurn)
                        engine::Input::FeedMouseButton(0, false);
                });
                closest = std::min(
                    closest, FlatDistance(missile.transform().position(), craft.transform().position()));
            }
            EXPECT_GT(closest, kContact) << "the missile turned as tightly as the craft";
            EXPECT_FALSE(missile.exploded);

            // Straight on again: the missile turns round and comes back, until it hits or its flight is over.
            while (Going() && flights.front().ended < 0) Frame();
            const Flight& first = flights.front();
            std::printf(
                "%3.0f frames a second, stage %2d: a hard turn 0.8 s before the hit keeps it %.1f away; %s "
                "%.1f s later\n",
                rate, stage, closest, first.struck ? "it hits" : "it ends", first.ended - turned);
            ASSERT_GE(first.ended, 0);
            EXPECT_LT(first.endDistance, 100) << "it came round at the craft, in view";

            // For the record beside it: how near the first missile comes to a craft that circles as hard as
            // it turns for as long as the missile flies (its circle is about as wide as the two touch at).
            StartTheBossLevel(stage);
            engine::Input::FeedMouseMove(thumb = {288, 400});
            engine::Input::FeedMouseButton(0, true);
            while (Going() && (flights.empty() || flights.front().ended < 0))
                Frame([&] { SlideRight(thumb); });
            engine::Input::FeedMouseButton(0, false);
            if (!flights.empty())
                std::printf(
                    "%3.0f frames a second, stage %2d: circling, the first missile comes within %.1f and "
                    "%s\n",
                    rate, stage, flights.front().closest, flights.front().struck ? "hits" : "misses");
        }
    }
}

// A missile hit crashes the craft, which is revived at once; the hit's spin must not stay on it.
TEST_F(BossLevelTest, AfterAMissileHitTheRevivedCraftAndEveryAircraftFlyLevel) {
    StartTheBossLevel(20);
    int hits = 0;
    GameManager::Player()->aircraft->onCrash.AddListener([&hits] { ++hits; });
    float tilt = 0;
    for (double flown = 0; flown < 40 && Going(); flown += frameLength) {
        Frame();
        tilt = std::max(tilt, Tilt(GameManager::Player()->transform()));
        for (const engine::Ref<Hostage>& h : AircraftManager::Instance()->activeHostages)
            if (h && h->object().activeInHierarchy()) tilt = std::max(tilt, Tilt(h->transform()));
    }
    EXPECT_GE(hits, 1);
    EXPECT_LT(tilt, 1) << "degrees off level";
}

}  // namespace
}  // namespace velmora::testing
