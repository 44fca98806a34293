/*
 * Changes gravity, the layer matrix and the trigger setting, reboots the Harness and checks that
 * the second run starts from the defaults.
 */
#include "engine/physics2d/physics2d.h"

#include "physics2d_fixture.h"

using namespace engine;
using namespace velmora::testing;

namespace {

TEST_F(Physics2DTest, ASecondBootInTheSameProcessStartsFromFreshSettings) {
    Ref<Rigidbody2D> crate;
    Harness game(
        [&](Scene& scene) {
            MakeWall(scene, "floor", {0, -2}, {10, 1}).layer(9);
            SceneObject& c = MakeCrate(scene, "crate", {0, 0});
            c.layer(8);
            c.Add<ContactLog>();
            crate = c.GetComponent<Rigidbody2D>();
        },
        Physics2DModules());
    // Gravity upwards keeps the crate off the floor, so the first run logs no hit.
    Physics2D::gravity({0, 5});
    Physics2D::IgnoreLayerCollision(8, 9);
    Physics2D::queriesHitTriggers(false);
    game.Step(10, kStep);
    EXPECT_GT(crate->position().y, 0.1f);

    game.Reboot();
    EXPECT_EQ(Physics2D::gravity(), Vector2(0, -9.81f));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(8, 9));
    EXPECT_TRUE(Physics2D::queriesHitTriggers());
    game.Step(60, kStep);
    // Resting at -1.5 + 0.5 = -1 needs layers 8 and 9 to collide again.
    EXPECT_NEAR(crate->position().y, -1, 0.05f);
    EXPECT_EQ(ContactLines(), std::vector<std::string>{"crate hit floor"});
}

}  // namespace
