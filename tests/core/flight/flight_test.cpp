// The main road of play on the real engine: the craft steers by a drag, tags an aircraft by touch and leads
// it onto a pad; free aircraft collide and wrap at the edges; a missile chases the craft.

#include <gtest/gtest.h>

#include <cmath>

#include "core/combat/missile.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "flight_scene.h"

namespace velmora::testing {
namespace {

/// The body's own heading: the transform shows it interpolated between steps.
float Yaw(const Player& player) {
    const float yaw = player.aircraft->body->rotation().eulerAngles().y;
    return yaw > 180 ? yaw - 360 : yaw;
}

Hostage& SpawnAt(AircraftManager& manager, engine::Vector3 position, float yaw) {
    EXPECT_TRUE(manager.SpawnHostage(AircraftType::Plane, false));
    Hostage& h = *manager.activeHostages.back();
    h.transform().position(position);
    h.transform().eulerAngles({0, yaw, 0});
    return h;
}

TEST_F(FlightTest, TheCraftTurnsTowardsTheDragAndOnlyWhileThePointerMoves) {
    field.player->Prepare(true);
    Steps(30);
    engine::Transform& craft = field.player->transform();
    EXPECT_NEAR(Yaw(*field.player), 0, 1e-3f);
    EXPECT_GT(craft.position().z, -100 + 60 * 0.5f);

    engine::Input::FeedMouseMove({288, 300});
    engine::Input::FeedMouseButton(0, true);
    Steps(2);
    for (int i = 1; i <= 10; ++i) {
        engine::Input::FeedMouseMove({288.0f + 10 * i, 300});
        Steps(1);
    }
    // 10 pixels of 576 allow about 9.8 degrees a step, more than the 5.6 degrees the engine turns in one.
    const float turned = Yaw(*field.player);
    EXPECT_NEAR(turned, 10 * 280 * 0.02f, 0.5f);

    Steps(10);  // held still: no turn
    EXPECT_NEAR(Yaw(*field.player), turned, 1e-3f);

    for (int i = 1; i <= 5; ++i) {
        engine::Input::FeedMouseMove({388.0f - 10 * i, 300});
        Steps(1);
    }
    EXPECT_NEAR(Yaw(*field.player), turned - 5 * 280 * 0.02f, 0.5f);
    engine::Input::FeedMouseButton(0, false);
    Steps(1);
}

TEST_F(FlightTest, ATouchedAircraftIsTaggedAndLandsOnItsPad) {
    int landedEvents = 0;
    const int listener = AircraftManager::OnHostageLanded.AddListener(
        std::function<void(Hostage&)>([&](Hostage&) { ++landedEvents; }));
    Player& player = *field.player;
    player.Prepare(true);
    Hostage& h = SpawnAt(*field.manager, {0, 0, -92}, 0);
    // The craft grows into view, and with it its trigger, until it touches the aircraft ahead.
    for (int i = 0; i < 30 && !h.pickedUp; ++i) Steps(1);

    ASSERT_TRUE(h.pickedUp);
    ASSERT_EQ(player.pickedUpHostages.size(), 1u);
    EXPECT_EQ(h.aircraft->solidCollider->layer(), Layers::kTaggedAircraft);
    EXPECT_EQ(h.aircraft->engine.maxSpeed, player.aircraft->engine.maxSpeed);

    // The formation flies to the pad ahead; the landing counts as soon as it is accepted.
    for (int i = 0; i < 300 && h.aircraft->state == AircraftState::Flying; ++i) Steps(1);
    EXPECT_EQ(h.aircraft->state, AircraftState::Landing);
    EXPECT_EQ(landedEvents, 1);
    EXPECT_TRUE(player.pickedUpHostages.empty());
    EXPECT_EQ(field.manager->ActiveHostageCount(), 0);

    harness->Run(3);
    EXPECT_EQ(h.aircraft->state, AircraftState::Landed);
    EXPECT_FALSE(h.object().activeSelf());
    const engine::Vector3 end = field.pad->landPoint->position();
    EXPECT_NEAR((h.transform().position() - end).magnitude(), 0, 1e-3f);
    AircraftManager::OnHostageLanded.RemoveListener(listener);
}

TEST_F(FlightTest, APadTakesTaggedAircraftOneEveryOneAndAHalfSeconds) {
    Player& player = *field.player;
    player.Prepare(true);
    harness->Run(1);
    std::vector<Hostage*> tagged;
    for (float x : {-60.0f, -40.0f, -20.0f}) tagged.push_back(&SpawnAt(*field.manager, {x, 0, 100}, 180));
    Steps(1);  // the new copies start free
    for (Hostage* h : tagged) player.PickUpHostage(*h);
    LandingSpot& pad = *field.pad;
    pad.TryLandHostage(*tagged[0]);  // too soon after the tag
    EXPECT_EQ(tagged[0]->aircraft->state, AircraftState::Flying);

    harness->Run(0.5);
    const float now = static_cast<float>(engine::Time::time());
    for (Hostage* h : tagged) pad.TryLandHostage(*h);
    for (Hostage* h : tagged) EXPECT_EQ(h->aircraft->state, AircraftState::Landing);
    EXPECT_TRUE(player.pickedUpHostages.empty());
    EXPECT_NEAR(pad.lastHostageLanded, now + 3, 1e-4f);

    // Each waits in place for its turn, then flies to the pad.
    const engine::Vector3 third = tagged[2]->aircraft->body->position();
    harness->Run(2.9);
    EXPECT_EQ(tagged[2]->aircraft->body->position(), third);
    harness->Run(0.2);
    EXPECT_NE(tagged[2]->aircraft->body->position(), third);
}

TEST_F(FlightTest, TwoFreeAircraftThatTouchBothCrash) {
    harness->Run(1.1);  // a collision counts only more than a second after the last one, at game time 0
    Hostage& a = SpawnAt(*field.manager, {-50, 0, 0}, 90);
    Hostage& b = SpawnAt(*field.manager, {-42, 0, 0}, -90);
    Hostage& far = SpawnAt(*field.manager, {60, 0, 0}, 0);
    Steps(3);
    EXPECT_EQ(a.aircraft->state, AircraftState::Crashed);
    EXPECT_EQ(b.aircraft->state, AircraftState::Crashed);
    EXPECT_FALSE(a.object().activeSelf());
    EXPECT_FALSE(b.object().activeSelf());
    EXPECT_EQ(a.object().layer(), Layers::kCrashedAircraft);
    EXPECT_EQ(far.aircraft->state, AircraftState::Flying);
}

TEST_F(FlightTest, AnAircraftLeavingOnTheRightComesBackOnTheLeft) {
    Hostage& h = SpawnAt(*field.manager, {120, 0, 10}, 90);
    std::vector<engine::Vector3> moves;
    h.GetComponent<SideMover>()->onReachedEdge.AddListener(
        std::function<void(engine::Vector3, engine::Quaternion)>(
            [&](engine::Vector3 move, engine::Quaternion) { moves.push_back(move); }));
    harness->Run(0.6);

    // The view is 225 units wide and the bounce bounds reach 5 units beyond it on each side; the aircraft
    // goes another 5 beyond them before it is wrapped.
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_LT(moves[0].x, -240);
    EXPECT_GT(moves[0].x, -240.2f);
    EXPECT_NEAR(moves[0].z, 0, 1e-4f);
    EXPECT_LT(h.transform().position().x, -110);
    EXPECT_EQ(h.aircraft->state, AircraftState::Flying);
}

TEST_F(FlightTest, AMissileChasesTheCraftAndExplodesOnIt) {
    field.player->Prepare(true);
    engine::Scene& scene = harness->scene();
    engine::SceneObject& rocket = scene.CreateObject("Missile");
    rocket.Add<engine::Rigidbody>().useGravity = false;
    engine::SceneObject& shape = scene.CreateObject("Missile shape", &rocket.transform());
    auto& capsule = shape.Add<engine::CapsuleCollider>();
    capsule.direction(2);
    capsule.radius(0.1f);
    capsule.height(0.4f);
    auto& missile = rocket.Add<Missile>();
    missile.capsule = capsule;
    missile.mesh = scene.CreateObject("Missile mesh", &rocket.transform());
    missile.Init();

    // Launched off to the side and pointing away: it has to turn onto the craft.
    missile.ShootTarget(field.player->transform(), {100, 0, 0}, engine::Quaternion::Euler(0, 90, 0), 10);
    Steps(10);
    EXPECT_FALSE(missile.exploded);
    const float before = (missile.transform().position() - field.player->transform().position()).magnitude();
    Steps(10);
    EXPECT_LT((missile.transform().position() - field.player->transform().position()).magnitude(), before);

    for (int i = 0; i < 300 && !missile.exploded; ++i) Steps(1);
    EXPECT_TRUE(missile.exploded);
    EXPECT_EQ(field.player->aircraft->state, AircraftState::Crashed);
    EXPECT_FALSE(capsule.enabled());
}

TEST_F(FlightTest, AMissileCatchesUpAsItPointsAtItsTargetAndSlowsCloseToIt) {
    engine::Scene& scene = harness->scene();
    engine::SceneObject& rocket = scene.CreateObject("Missile");
    rocket.Add<engine::Rigidbody>().useGravity = false;
    auto& missile = rocket.Add<Missile>();
    missile.Init();
    engine::SceneObject& target = scene.CreateObject("Target");
    target.transform().position({0, 0, 100});

    // With no run controller the boss level's default catch-up of 1.5 applies. Within about 7.07 units
    // (a squared distance of 50) the speed is halved.
    struct Case {
        float offAngle;  ///< degrees between the missile's heading and the target
        engine::Vector3 from;
        float multiplier;
    };
    const Case cases[] = {{0, {0, 0, 0}, 1.5f},
                          {20, {0, 0, 0}, 1 + 0.5f / 3},
                          {30, {0, 0, 0}, 1},
                          {90, {0, 0, 0}, 1},
                          {0, {0, 0, 95}, 0.75f},
                          {0, {0, 0, 92}, 1.5f},
                          {20, {0, 0, 95}, 0.5f + 0.25f / 3}};
    for (const Case& c : cases) {
        missile.ShootTarget(target.transform(), c.from, engine::Quaternion::Euler(0, c.offAngle, 0), 10);
        EXPECT_NEAR(missile.CalcCatchupMultiplier(), c.multiplier, 1e-4f)
            << c.offAngle << "°, z " << c.from.z;
    }
}

TEST_F(FlightTest, ACopyStillInPlayIsNeverHandedOutAgain) {
    AircraftManager& manager = *field.manager;
    for (int i = 0; i < AircraftManager::kPoolSize; ++i)
        ASSERT_TRUE(manager.SpawnHostage(AircraftType::Plane, false));
    std::vector<engine::Vector3> places;
    for (auto& h : manager.activeHostages) places.push_back(h->transform().position());

    // Every copy flies: the task waits for the next burst instead of taking one from its flight.
    EXPECT_FALSE(manager.SpawnHostage(AircraftType::Plane, false));
    ASSERT_EQ(manager.ActiveHostageCount(), AircraftManager::kPoolSize);
    for (int i = 0; i < AircraftManager::kPoolSize; ++i)
        EXPECT_EQ(manager.activeHostages[i]->transform().position(), places[i]);

    Hostage& crashed = *manager.activeHostages[4];
    crashed.aircraft->Crash();
    ASSERT_TRUE(manager.SpawnHostage(AircraftType::Plane, false));
    EXPECT_TRUE(crashed.object().activeSelf());
    EXPECT_EQ(crashed.aircraft->state, AircraftState::Flying);
    for (int i = 0; i < AircraftManager::kPoolSize; ++i) {
        if (i != 4) {
            EXPECT_EQ(manager.activeHostages[i]->transform().position(), places[i]);
        }
    }
    EXPECT_FALSE(manager.SpawnHostage(AircraftType::Helicopter, false));  // no template of that kind
}

class CraftCrashTest : public FlightTest {
protected:
    CraftCrashTest() { field.withLives = true; }
};

TEST_F(CraftCrashTest, ACrashOfTheCraftCostsALifeAndItsTowUnlessALifeWasLostLessThanThreeSecondsAgo) {
    Player& craft = *field.player;
    LifeBar& lives = *field.lives;
    lives.lives(3);
    lives.lastLoss = -100;
    craft.Prepare(true);
    Hostage& towed = SpawnAt(*field.manager, {0, 0, -80}, 0);
    craft.PickUpHostage(towed);
    ASSERT_TRUE(craft.HasTaggedHostages());

    const std::size_t pulses = services.haptics->feedback.size();
    craft.aircraft->Crash();
    EXPECT_EQ(lives.lives(), 2);
    EXPECT_EQ(craft.aircraft->state, AircraftState::Flying) << "it flies on from where it was";
    EXPECT_FALSE(craft.HasTaggedHostages()) << "the tow is released";
    EXPECT_FALSE(towed.pickedUp);
    ASSERT_GT(services.haptics->feedback.size(), pulses);
    EXPECT_EQ(services.haptics->feedback[pulses], engine::HapticType::Failure) << "then the release's pulse";

    Steps(50);  // 1 s: within the grace, a crash only resets the craft
    craft.PickUpHostage(towed);
    craft.aircraft->Crash();
    EXPECT_EQ(lives.lives(), 2);
    EXPECT_TRUE(craft.HasTaggedHostages());
    EXPECT_TRUE(craft.canMove);

    Steps(110);  // 3.2 s after the loss
    lives.lives(1);
    lives.lastLoss = -100;
    craft.aircraft->Crash();
    EXPECT_EQ(lives.lives(), 0);
    EXPECT_EQ(craft.aircraft->state, AircraftState::Crashed) << "the last life is not given back";
    EXPECT_FALSE(craft.canMove);
}

TEST_F(FlightTest, TheCollisionWarningMeasuresToTheFirstFreeAircraftWithinReach) {
    AircraftManager& manager = *field.manager;
    Hostage& own = SpawnAt(manager, {0, 0, 0}, 0);
    Hostage& far = SpawnAt(manager, {40, 0, 0}, 0);
    Hostage& near = SpawnAt(manager, {0, 0, 10}, 0);

    // The first in the list, not the nearest: the warning has always measured so.
    EXPECT_EQ(manager.NearestDistance(*own.aircraft, 50), std::optional<float>(40));
    far.pickedUp = true;  // tagged aircraft never collide
    EXPECT_EQ(manager.NearestDistance(*own.aircraft, 50), std::optional<float>(10));
    EXPECT_EQ(manager.NearestDistance(*own.aircraft, 10), std::nullopt);  // closer than, not as close as
    near.pickedUp = true;
    EXPECT_EQ(manager.NearestDistance(*own.aircraft, 50), std::nullopt);
}

TEST_F(FlightTest, SpawnsTakeTheSidesInTurn) {
    AircraftManager& manager = *field.manager;
    const float right = 112.5f + 5, top = 150 + 5;
    std::vector<engine::Vector3> at;
    for (int i = 0; i < 4; ++i) {
        manager.SpawnHostage(AircraftType::Plane, false);
        at.push_back(manager.activeHostages.back()->transform().position());
    }
    EXPECT_NEAR(at[0].x, right, 1e-3f);
    EXPECT_NEAR(at[1].x, -right, 1e-3f);
    EXPECT_NEAR(at[2].z, top, 1e-3f);
    EXPECT_NEAR(at[3].x, right, 1e-3f);
    EXPECT_NE(at[3].z, at[0].z);  // the point used first waits for the others
}

TEST_F(FlightTest, TheFieldIsTheViewMinusTheBandUnderItsTop) {
    const engine::Bounds bounds = CameraController::GameBounds();
    EXPECT_NEAR(bounds.size().x, 225, 1e-3f);
    EXPECT_NEAR(bounds.size().z, 350, 1e-3f);
    EXPECT_NEAR(bounds.max().z, 150, 1e-3f);

    struct Case {
        engine::Vector3 point;
        bool visible;
    };
    const Case cases[] = {{{0, 0, 0}, true},        {{100, 0, 140}, true}, {{112.5f, 0, 0}, false},
                          {{-112.5f, 0, 0}, false}, {{0, 0, -200}, false}, {{0, 0, 150}, false},
                          {{10, 0, 150}, false},    {{200, 0, 0}, false},  {{0, 0, 149.9f}, true}};
    for (const Case& c : cases)
        EXPECT_EQ(CameraController::IsVisible(c.point), c.visible) << c.point.x << ", " << c.point.z;
}

}  // namespace
}  // namespace velmora::testing
