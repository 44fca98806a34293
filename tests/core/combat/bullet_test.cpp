// A bullet lives its lifetime from its latest shot.

#include <gtest/gtest.h>

#include <memory>

#include "core/combat/bullet.h"
#include "core/combat/gun.h"
#include "engine/physics/physics_module.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "support/harness.h"

namespace velmora::testing {
namespace {

// Fires the single bullet of a pool twice, two seconds apart, and checks at two later moments
// whether its object is still active. With one bullet in the pool, the second shot has to reuse
// the first one's object, so a switch-off left over from the first flight would hit the second.
// The shots wait until the scene is built and one step has run.
TEST(BulletTest, ABulletShotAgainIsNotSwitchedOffByItsEarlierFlightsExpiry) {
    BulletPool bullets;  // a scene asset: it outlives the boot
    engine::Ref<Gun> gun;
    Harness game(
        [&](engine::Scene& scene) {
            engine::SceneObject& round = scene.CreateTemplate("Bullet");
            round.Add<engine::Rigidbody>().useGravity = false;
            bullets.templates.emplace_back(round.Add<Bullet>());
            bullets.m_size = 1;
            engine::SceneObject& barrel = scene.CreateObject("Gun");
            Gun& g = barrel.Add<Gun>();
            g.bulletPool = &bullets;
            g.shootPoint = barrel.transform();
            gun = g;
        },
        {[] { return std::make_unique<engine::PhysicsModule>(); }});
    game.Step();
    gun->Shoot(5);
    Bullet& bullet = bullets.Pick();  // the pool's only bullet, the one just shot
    game.Run(2);
    gun->Shoot(5);
    // Together with the last run this pins the lifetime, counted from the second shot, between 3.5
    // s and 5.5 s.
    game.Run(3.5);
    EXPECT_TRUE(bullet.object().activeSelf()) << "5.5 s after the first shot, 3.5 s after the second";
    game.Run(2);
    EXPECT_FALSE(bullet.object().activeSelf()) << "5.5 s after the second shot";
}

}  // namespace
}  // namespace velmora::testing
