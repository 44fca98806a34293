#include "engine/physics2d/rigidbody2d.h"

#include "physics2d_fixture.h"

using namespace engine;
using namespace velmora::testing;

namespace {

TEST_F(Physics2DTest, ABodyFallsUnderGravityAndAScaledOneFallsSlower) {
    Ref<Rigidbody2D> full, half;
    Harness game(
        [&](Scene& scene) {
            full = MakeCrate(scene, "full", {0, 0}).GetComponent<Rigidbody2D>();
            half = MakeCrate(scene, "half", {5, 0}).GetComponent<Rigidbody2D>();
            half->gravityScale(0.5f);
        },
        Physics2DModules());
    game.Step(50, kStep);
    // One second of steps: v = g t, and the distance of the steps' sums.
    EXPECT_NEAR(full->velocity().y, -9.81f, 1e-3f);
    EXPECT_NEAR(full->position().y, -9.81f * 0.02f * 0.02f * 50 * 51 / 2, 1e-3f);
    EXPECT_NEAR(half->velocity().y, -9.81f * 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(half->transform().position().x, 5);
}

}  // namespace
