/*
 * Checks that camera shakes started on top of each other still end with the camera at its resting
 * position, and that a shake runs on real time. A small component owns the shake and starts it as
 * a routine; the tests trigger it, step frames and compare the camera's position with the rest
 * position.
 */
#include <gtest/gtest.h>

#include "core/run/camera_shake.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "support/harness.h"

using velmora::CameraShake;
using velmora::testing::Harness;

namespace {

// Three different non-zero coordinates, so a camera sent back to the origin or with swapped axes
// would fail the comparison.
constexpr engine::Vector3 kRest{3, 200, -7};

struct Shaker : engine::Component {
    CameraShake shake;
    engine::Ref<engine::Transform> camera;
    // Each call starts another routine on the same shake object, which is how the shakes come to
    // overlap. The sideways offset is checked against the 10.
    void Crash() { StartRoutine(shake.Shake(camera, 10, 5)); }
};

struct Field {
    engine::Ref<Shaker> shaker;
    engine::Ref<engine::Transform> camera;
};

Field Build(engine::Scene& scene) {
    Field field;
    engine::SceneObject& camera = scene.CreateObject("Main Camera");
    camera.transform().position(kRest);
    field.camera = camera.transform();
    field.shaker = scene.CreateObject("run").Add<Shaker>();
    field.shaker->camera = field.camera;
    return field;
}

}  // namespace

TEST(CameraShake, OverlappingShakesReturnTheCameraToWhereItRested) {
    Field field;
    Harness game([&field](engine::Scene& scene) { field = Build(scene); });
    // Both aircraft of a collision report their crash in the same frame; a third crash follows a few
    // frames later, while the camera is still displaced.
    field.shaker->Crash();
    field.shaker->Crash();
    game.Step(4);
    EXPECT_NE(field.camera->position(), kRest) << "the camera shakes";
    EXPECT_LE(std::abs(field.camera->position().x - kRest.x), 10.0f);
    // The shake leaves the height alone.
    EXPECT_EQ(field.camera->position().y, kRest.y);
    field.shaker->Crash();
    game.Step(4);
    EXPECT_TRUE(field.shaker->shake.shaking());
    game.Run(0.5);
    EXPECT_FALSE(field.shaker->shake.shaking());
    EXPECT_EQ(field.camera->position(), kRest);

    // Later shakes rest at the same place too, so the camera never drifts.
    for (int i = 0; i < 5; ++i) {
        field.shaker->Crash();
        // The second crash lands 1 to 5 frames after the first, so the overlap is tried at several
        // displacements.
        game.Step(i + 1);
        field.shaker->Crash();
    }
    game.Run(0.5);
    EXPECT_EQ(field.camera->position(), kRest);
}

TEST(CameraShake, RunsInRealTimeWhileTheGameIsPaused) {
    Field field;
    Harness game([&field](engine::Scene& scene) { field = Build(scene); });
    // Scaled time now stands still, so a shake that counted it would never end.
    engine::Time::timeScale(0);
    field.shaker->Crash();
    game.Step(6);
    EXPECT_TRUE(field.shaker->shake.shaking());
    game.Run(0.3);
    EXPECT_FALSE(field.shaker->shake.shaking()) << "about 0.2 s of real time";
    EXPECT_EQ(field.camera->position(), kRest);
    engine::Time::timeScale(1);
}
