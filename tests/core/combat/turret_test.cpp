// The rocket demo uses its spawn points in turn, however many it has.

#include <gtest/gtest.h>

#include "core/combat/weapon_demos.h"
#include "engine/input/input.h"
#include "engine/physics/physics_module.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "support/harness.h"

namespace velmora::testing {
namespace {

// Holds the mouse button down for seven steps and records the turret's rocketIndex after each one.
// The expected values run from 1 to 3 and not from 0 to 2: after the third step the index stands
// one past the last spawn point, and the wrap shows only in the next step's value, 1.
TEST(TurretTest, ThreeSpawnPointsAreUsedInTurnAndWrap) {
    engine::Ref<TurretController> turret;
    Harness game(
        [&](engine::Scene& scene) {
            engine::SceneObject& rocket = scene.CreateTemplate("Rocket");
            rocket.Add<engine::Rigidbody>().useGravity = false;
            engine::SceneObject& base = scene.CreateObject("Turret");
            TurretController& t = base.Add<TurretController>();
            t.rocket = *rocket.GetComponent<engine::Rigidbody>();
            // Without a delay each step can fire, so seven steps cover two full rounds and the
            // start of a third.
            t.delay = 0;
            for (int i = 0; i < 3; ++i) {
                engine::SceneObject& point = scene.CreateObject("Spawn", &base.transform());
                point.transform().position({10.0f * i, 0, 0});
                t.rocketSpawn.emplace_back(point.transform());
            }
            turret = t;
        },
        {[] { return std::make_unique<engine::InputModule>(); },
         [] { return std::make_unique<engine::PhysicsModule>(); }});
    // Fed once, before the loop: the button counts as held until the release below.
    engine::Input::FeedMouseButton(0, true);
    std::vector<int> used;
    for (int i = 0; i < 7; ++i) {
        game.Step();
        used.push_back(turret->rocketIndex);
    }
    engine::Input::FeedMouseButton(0, false);
    game.Step();
    EXPECT_EQ(used, (std::vector<int>{1, 2, 3, 1, 2, 3, 1}));
}

}  // namespace
}  // namespace velmora::testing
