// The flight part of the real scene: the craft tags what it touches, every aircraft flies its model above
// its shadow, an air fight hurts and kills, and a broken character list stops the start with the file and
// the fault. The boss level's missiles are tried with the run controller's tuning (boss_level_test.cpp).

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/combat/bullet.h"
#include "core/combat/enemy.h"
#include "core/combat/fight_controller.h"
#include "core/combat/health.h"
#include "core/combat/missile.h"
#include "core/effects/effect_manager.h"
#include "core/effects/rising_text.h"
#include "core/field/camera_controller.h"
#include "core/field/environment_manager.h"
#include "core/field/landing_spot.h"
#include "core/flight/aircraft.h"
#include "core/flight/aircraft_manager.h"
#include "core/flight/hostage.h"
#include "core/flight/player.h"
#include "core/flight/rotor.h"
#include "core/physics_layers.h"
#include "engine/graphics/graphics_module.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/text_mesh.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "flight_world.h"
#include "meta/characters/character_model.h"
#include "world/character_file.h"
#include "world/flight_look.h"
#include "world/model_mesh.h"
#include "world/tow_pulse.h"

namespace velmora::testing {
namespace {

// The pose goes to the body and to the transform alike, so that physics and code reading the
// transform agree on it before the next step. The new hostage is taken from the end of the list.
// The check is an EXPECT because GoogleTest's ASSERT macros return without a value, which a
// function returning a reference can't do.
Hostage& Spawn(AircraftManager& manager, AircraftType type, engine::Vector3 at, float yaw) {
    EXPECT_TRUE(manager.SpawnHostage(type, false));
    Hostage& h = *manager.activeHostages.back();
    h.aircraft->body->position(at);
    h.aircraft->body->rotation(engine::Quaternion::Euler(0, yaw, 0));
    h.transform().SetPositionAndRotation(at, engine::Quaternion::Euler(0, yaw, 0));
    return h;
}

float Distance(const engine::Transform& a, const engine::Transform& b) {
    return (a.position() - b.position()).magnitude();
}

// The plane is put 40 units ahead and turned to a yaw of 90, so the touch has to come from flight
// and not from a call to PickUpHostage, and the later match of headings has a turn behind it.
TEST_F(FlightWorldTest, TheCraftTagsAnAircraftItTouchesAndTowsIt) {
    Fly();
    Player& craft = *parts.player;
    const engine::Vector3 ahead = craft.transform().position() + engine::Vector3(0, 0, 40);
    Hostage& plane = Spawn(*parts.aircraft, AircraftType::Plane, ahead, 90);
    // At most 60 steps, 1.2 s of flight; a touch ends the wait early, and the ASSERT below stops
    // the test if none came.
    for (int i = 0; i < 60 && !plane.pickedUp; ++i) Steps(1);

    ASSERT_TRUE(plane.pickedUp);
    ASSERT_EQ(craft.pickedUpHostages.size(), 1u);
    EXPECT_TRUE(plane.aircraft->solidCollider->activeSelf());
    // The fixture's layer matrix keeps kTaggedAircraft from meeting the craft or its own kind, so
    // this layer is what lets towed aircraft fly close together without colliding.
    EXPECT_EQ(plane.aircraft->solidCollider->layer(), Layers::kTaggedAircraft);
    EXPECT_EQ(plane.aircraft->engine.maxSpeed, craft.aircraft->engine.maxSpeed);

    // Towed, it turns with the craft and keeps beside it.
    Steps(50);
    EXPECT_EQ(plane.aircraft->state, AircraftState::Flying);
    EXPECT_LT(Distance(plane.transform(), craft.transform()), 40);
    EXPECT_NEAR(plane.aircraft->body->rotation().eulerAngles().y,
                craft.aircraft->body->rotation().eulerAngles().y, 1);
    engine::ParticleSystem& pulse = *plane.GetComponent<world::TowPulse>()->pulse;
    EXPECT_TRUE(pulse.isEmitting()) << "a towed aircraft is marked";
    craft.DropHostages();
    // One more step gives the marker a frame to follow the drop before it is read.
    Steps(1);
    EXPECT_FALSE(pulse.isEmitting());
}

TEST_F(FlightWorldTest, EveryAircraftFliesItsModelAboveItsShadow) {
    Fly();
    struct Case {
        AircraftType type;
        float x;
    };
    // Spawned one after another, so the earlier ones fly on while a later one is checked; 60 units
    // in x keep their paths apart.
    for (const Case& c :
         {Case{AircraftType::Plane, -60}, Case{AircraftType::Jet, 0}, Case{AircraftType::Helicopter, 60}}) {
        Hostage& h = Spawn(*parts.aircraft, c.type, {c.x, 0, 120}, 180);
        Steps(2);
        const engine::Transform& model = *h.aircraft->meshTransform;
        // Body and model are checked apart: the body has to stay at height 0 while the model alone
        // carries the altitude.
        EXPECT_NEAR(h.transform().position().y, 0, 1e-4f) << "the body flies in the ground plane";
        EXPECT_NEAR(model.position().y, world::kAircraftAltitude, 1e-3f);
        EXPECT_FALSE(h.aircraft->trails.empty());
        if (c.type == AircraftType::Helicopter) {
            Rotor* rotor = h.GetComponentInChildren<Rotor>();
            ASSERT_NE(rotor, nullptr);
            // The two angles are one step of 0.02 s apart and any change passes, so the speed and
            // direction of the spin are left open.
            const float before = rotor->transform().localEulerAngles().y;
            Steps(1);
            EXPECT_NE(rotor->transform().localEulerAngles().y, before) << "the rotor spins";
        }
    }
    EXPECT_NEAR(parts.player->aircraft->meshTransform->position().y, world::kCraftAltitude, 1e-3f);
}

// The pad is built by hand, as the scene's airports are inactive, and the landing is started by a
// direct call instead of by a touch of the trigger. The plane starts at z -100 facing the pad at z
// -40, so the heights show level flight first and the descent after it.
TEST_F(FlightWorldTest, ALandingBringsTheModelDownOntoThePad) {
    Fly();
    engine::Scene& scene = harness->scene();
    engine::SceneObject& spot = scene.CreateObject("Pad");
    spot.transform().position({60, 0, -40});
    auto& area = spot.Add<engine::BoxCollider>();
    area.size({30, 2, 20});
    area.isTrigger(true);
    auto& pad = spot.Add<LandingSpot>();
    // A straight curve has no bump of its own, so a rise in the recorded heights would have to
    // come from the landing itself.
    pad.landingCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    pad.landDuration = 1;
    pad.highlight = scene.CreateObject("Pad highlight", &spot.transform());
    engine::SceneObject& point = scene.CreateObject("Pad land point", &spot.transform());
    point.transform().localPosition({0, -29.5f, 0});  // on the ground, well below the flight plane
    pad.landPoint = point.transform();

    Hostage& h = Spawn(*parts.aircraft, AircraftType::Plane, {60, 0, -100}, 0);
    Steps(2);
    h.aircraft->Land(pad, 0);
    std::vector<float> heights;
    // The height is noted after each step, the one that switches the object off included, so the
    // last entry is where the model ended. The limit of 300 steps is 6 s.
    for (int i = 0; i < 300 && h.object().activeSelf(); ++i) {
        Steps(1);
        heights.push_back(h.aircraft->meshTransform->position().y);
    }
    ASSERT_EQ(h.aircraft->state, AircraftState::Landed);
    ASSERT_GT(heights.size(), 10u);
    EXPECT_NEAR(heights.front(), world::kAircraftAltitude, 1e-3f) << "it flies to the pad at its height";
    // The land point lies at -29.5, the pad's height of 0 plus the local offset, so -28 leaves 1.5
    // units of slack.
    EXPECT_LT(heights.back(), -28) << "and comes down onto it";
    // A height may exceed the one before by 0.0001 at most, which lets rounding in level flight
    // pass but no bounce.
    for (std::size_t i = 1; i < heights.size(); ++i) EXPECT_LE(heights[i], heights[i - 1] + 1e-4f);
}

TEST_F(FlightWorldTest, InAnAirFightGunHitsCostHealthAndAnEnemyGoesDown) {
    Fly();
    Player& craft = *parts.player;
    FightController& controller = *parts.fight;
    craft.ShowHealthBar(true);
    Fight fight;
    fight.enemyAmount = 3;
    fight.duration = 60;
    controller.StartFight(fight);
    controller.StartMoving();
    // Two of the fight's three enemies fly from the start and one is kept back. The last check of
    // the test counts on this: two flying, less one shot down, plus the one that joins, makes two
    // again.
    ASSERT_EQ(controller.activeEnemies.size(), 2u);

    // One enemy chases from behind, in view and shooting; the other hangs still ahead, in the line of fire.
    const engine::Vector3 at = craft.transform().position();
    // targetRot is set along with the pose, or the enemy would still hold the heading it had as
    // its target before it was moved.
    auto place = [](Enemy& enemy, engine::Vector3 position) {
        const engine::Quaternion north = engine::Quaternion::identity();
        enemy.aircraft->body->position(position);
        enemy.aircraft->body->rotation(north);
        enemy.transform().SetPositionAndRotation(position, north);
        enemy.targetRot = north;
    };
    Enemy& chaser = *controller.activeEnemies[0];
    // Bound to the enemy and not to its place in the list, since the list changes when one goes
    // down and quarry is read after that.
    Enemy& quarry = *controller.activeEnemies[1];
    place(chaser, at - engine::Vector3(0, 0, 80));
    place(quarry, at + engine::Vector3(0, 0, 110));
    quarry.aircraft->engine.maxSpeed = 0;

    const int full = craft.health->HP();
    // Goes on until both have happened, a hit on the craft and a kill, or until 150 steps, 3 s,
    // are over. Stopping at the first of the two could leave the other unproved.
    for (int i = 0; i < 150 && (craft.health->HP() == full || controller.enemiesKilled == 0); ++i) Steps(1);
    EXPECT_LT(craft.health->HP(), full) << "the chaser's bullets hit the craft";
    EXPECT_GE(controller.enemiesKilled, 1) << "the craft's bullets brought one down";
    EXPECT_EQ(quarry.aircraft->state, AircraftState::Crashed);
    EXPECT_FALSE(quarry.object().activeSelf());
    EXPECT_EQ(controller.activeEnemies.size(), 2u) << "a replacement joined while fewer than three had come";
}

TEST_F(FlightWorldTest, TheCharactersComeFromTheStageFileWithTheirModels) {
    const auto& characters = parts.characters->characters;
    // An ASSERT, because entries 16 and 19 are read by index below and a shorter list would put
    // them out of bounds.
    ASSERT_EQ(characters.size(), 20u);
    EXPECT_TRUE(characters.front().defaultCharacter);
    EXPECT_TRUE(characters.front().unlocked);
    for (const Character& character : characters) {
        // Stops at the first character without a model, as the next checks go through it; the
        // productID tells which one it was.
        ASSERT_TRUE(character.model) << character.productID;
        EXPECT_FALSE(character.model->object().isTemplate()) << "the manager made its own instance";
        EXPECT_FALSE(character.model->object().activeSelf());
        EXPECT_EQ(character.model->trails.size(), 2u);
        EXPECT_TRUE(character.model->smoke);
        EXPECT_NE(character.Preview(), nullptr);
        EXPECT_NE(character.LockedMat(), nullptr);
    }
    EXPECT_TRUE(characters[16].bonus);
    EXPECT_EQ(characters[16].bonusDay, 3);
    EXPECT_TRUE(characters[19].bonus);
    EXPECT_EQ(characters[19].bonusDay, 7);
}

TEST_F(FlightWorldTest, ALandingTextAtTheFieldsEdgeStaysOnTheScreen) {
    const engine::Bounds view = CameraController::GameBounds();
    // The text is asked for 2 units inside the right edge, so a block that would reach further
    // than that to its right has to be shifted to pass. The left edge is checked too, so a shift
    // that goes too far fails as well.
    parts.effects->SpawnRisingText({view.max().x - 2, 0, 0}, "ИДЕАЛЬНО  +1");
    Steps(20);
    std::vector<RisingText*> texts = engine::FindObjectsOfType<RisingText>();
    ASSERT_EQ(texts.size(), 1u);
    const engine::Bounds block = texts[0]->mesh->bounds();
    EXPECT_LE(block.max().x, view.max().x + 0.01f);
    EXPECT_GE(block.min().x, view.min().x - 0.01f);
}

TEST(CharacterFile, AFaultyListNamesTheFileAndTheFault) {
    const std::string good =
        R"({"name":"A","defaultCharacter":true,"productID":"p.flight1","index":0,"order":0,)"
        R"("canBuyForCoin":false,"coinPrice":0,"canUnlockWithAds":false,"adWatchPrice":0,)"
        R"("unlocked":true,"hidden":false,"speedMultiplier":1,"extraTagCount":1,)"
        R"("extraTagOnlyHelicopters":false,"extraTagOnlyBigPlanes":false,)"
        R"("extraTagOnlySmallPlanes":false,"unlockFromStage":0,"untagEnabled":false,)"
        R"("bonus":false,"bonusDay":0})";
    // Makes a faulty entry from a copy of `good` by swapping the first match. `from` has to occur
    // in it, as otherwise find gives npos and replace throws std::out_of_range. Taking out
    // `"coinPrice":0,` removes its comma too, so the text stays valid JSON and just the field is
    // missing.
    auto with = [&](const std::string& from, const std::string& to) {
        std::string flight = good;
        flight.replace(flight.find(from), from.size(), to);
        return flight;
    };
    // The unchanged entry has to pass first; only then does a refusal below point to the change
    // made in its case.
    EXPECT_EQ(world::ReadCharacters(R"({"flights":[)" + good + "]}", "stages.json").size(), 1u);
    EXPECT_EQ(world::CharacterModelName(world::ReadCharacters(R"({"flights":[)" + good + "]}", "s")[0]),
              "flight1");

    struct Case {
        std::string text, fault;
    };
    // The messages count entries from 1. The two cases of duplicates each change the other key,
    // the index to 1 or the productID to p.flight2, so that just one of these two clashes.
    const Case cases[] = {
        {"{\"flights\": [", "not JSON"},
        {R"({"stages":[]})", "has no list \"flights\""},
        {R"({"flights":[]})", "is empty"},
        {R"({"flights":[3]})", "flight 1 is not an object"},
        {R"({"flights":[)" + with(R"("coinPrice":0,)", "") + "]}", "flight 1: \"coinPrice\" is missing"},
        {R"({"flights":[)" + with(R"("speedMultiplier":1)", R"("speedMultiplier":"fast")") + "]}",
         "flight 1: \"speedMultiplier\" is \"fast\""},
        {R"({"flights":[)" + with(R"("index":0)", R"("index":1.5)") + "]}", "flight 1: \"index\" is 1.5"},
        {R"({"flights":[)" + good + "," + with(R"("index":0)", R"("index":1)") + "]}",
         "flight 2: the productID p.flight1 is used twice"},
        {R"({"flights":[)" + good + "," + with("p.flight1", "p.flight2") + "]}",
         "flight 2: the index 0 is used twice"},
    };
    // An accepted text is recorded and the loop goes on to the next case. Only DataError is
    // caught, so an exception of another type ends the loop and fails the test.
    for (const Case& c : cases) {
        try {
            world::ReadCharacters(c.text, "assets/stages.json");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const world::DataError& error) {
            const std::string message = error.what();
            // Searching backwards from position 0 can match at the very start alone, so this asks
            // whether the message begins with the file's name.
            EXPECT_EQ(message.rfind("assets/stages.json: ", 0), 0u) << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace velmora::testing

namespace velmora::testing {
namespace {

// Pictures of the flight for looking at, drawn only when VELMORA_FLIGHT_FRAMES names a folder; the busiest
// of them, thirty aircraft with the craft, must stay within the game's budget of draw calls.
TEST_F(FlightWorldTest, Pictures) {
    if (!drawing()) GTEST_SKIP() << "set VELMORA_FLIGHT_FRAMES to a folder to draw the pictures";
    // The built scene leaves its airports inactive, so one is switched on to be in the pictures.
    parts.environment->airports.front()->SetActive(true);
    Fly();
    Player& craft = *parts.player;
    AircraftManager& manager = *parts.aircraft;
    EffectManager& effects = *parts.effects;

    // A full sky: ten of each type across the view, the craft towing two.
    const AircraftType types[] = {AircraftType::Plane, AircraftType::Jet, AircraftType::Helicopter};
    // Six rows of five, each odd row shifted by 20 so that the columns don't line up. For i = 7
    // that is column 2 of row 1: x = -90 + 90 + 20 = 20, z = -170 + 62 = -108, a jet at a yaw of
    // 329.
    for (int i = 0; i < 30; ++i) {
        const float x = -90 + static_cast<float>(i % 5) * 45 + (i / 5 % 2) * 20;
        const float z = -170 + static_cast<float>(i / 5) * 62;
        Spawn(manager, types[i % 3], {x, 0, z}, static_cast<float>(i * 47 % 360));
    }
    Steps(2);
    craft.PickUpHostage(*manager.activeHostages[11]);
    craft.PickUpHostage(*manager.activeHostages[12]);
    Steps(20);
    Frame("sky");
    // Read again, because Frame prints the numbers but doesn't return them.
    const auto stats = engine::Loop::Find<engine::GraphicsModule>()->stats();
    EXPECT_LE(stats.drawCalls, 60);

    // One scene serves all the pictures, so the aircraft of the last one are cleared before the
    // next are placed.
    manager.DisableAllHostages();
    craft.transform().SetPositionAndRotation({0, 0, -60}, engine::Quaternion::identity());
    Hostage& plane = Spawn(manager, AircraftType::Plane, {-40, 0, 40}, 90);
    Hostage& heli = Spawn(manager, AircraftType::Helicopter, {40, 0, 0}, 200);
    Spawn(manager, AircraftType::Jet, {-60, 0, 150}, 160);
    Steps(2);
    craft.PickUpHostage(plane);
    effects.novaYellow.Play(plane.transform().position());
    // Only 0.12 s pass, so the picture is taken shortly after the effect has started.
    Steps(6);
    Frame("tag");

    effects.ColoredExplosion().Play(heli.transform().position());
    heli.aircraft->Crash();
    Steps(8);
    Frame("explosion");

    const engine::Vector3 pad{40, 0, 90};
    effects.beamUpYellow.Play(pad);
    effects.SpawnRisingText(pad + engine::Vector3(0, 20, 0), "PERFECT  +1");
    Steps(20);
    Frame("landing");

    manager.DisableAllHostages();
    Hostage& a = Spawn(manager, AircraftType::Jet, {-30, 0, 60}, 90);
    // This plane and the jet above are turned opposite ways, 55 units apart in x and 10 in z. The
    // next two start beyond the full sky's reach of 110 in x and 140 in z and are turned back
    // towards the middle.
    Spawn(manager, AircraftType::Plane, {25, 0, 70}, 270);
    Spawn(manager, AircraftType::Helicopter, {150, 0, -20}, 270);
    Spawn(manager, AircraftType::Plane, {-20, 0, 230}, 180);
    (void)a;
    Steps(12);
    Frame("warning");

    manager.DisableAllHostages();
    // The pool is set up here, before a missile is picked from it; the missile is then switched on
    // before it is sent after the craft.
    parts.missiles->Init();
    craft.transform().SetPositionAndRotation({0, 0, -20}, engine::Quaternion::Euler(0, 60, 0));
    Missile& missile = parts.missiles->Pick();
    missile.object().SetActive(true);
    missile.ShootTarget(craft.transform(), {-60, 0, -140}, engine::Quaternion::Euler(0, 20, 0), 10);
    Steps(40);
    Frame("missile");

    effects.confetti.Play();
    effects.risingEmbers.Play();
    Steps(45);
    Frame("celebration");

    // An air fight on the craft's last life: smoke pours from it, its health bar shows, bullets fly.
    missile.Disable();
    craft.Prepare(true);
    // Moved after Prepare, so the place chosen for the picture is the last one written.
    craft.transform().SetPositionAndRotation({0, 0, -100}, engine::Quaternion::identity());
    craft.ShowHealthBar(true);
    craft.smoke->Play();
    Fight fight;
    parts.fight->StartFight(fight);
    parts.fight->StartMoving();
    Enemy& chaser = *parts.fight->activeEnemies[0];
    // Body and transform are both moved, as in Spawn, but the rotation stays as the fight left it.
    // With the craft at z -100, this enemy is 90 behind it in z and the other 160 ahead.
    chaser.aircraft->body->position({30, 0, -190});
    chaser.transform().position({30, 0, -190});
    Enemy& ahead = *parts.fight->activeEnemies[1];
    ahead.aircraft->body->position({-20, 0, 60});
    ahead.transform().position({-20, 0, 60});
    Steps(50);
    Frame("fight");
}

}  // namespace
}  // namespace velmora::testing
