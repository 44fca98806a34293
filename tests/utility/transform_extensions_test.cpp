/*
 * Checks the transform, layout and camera helpers on small scenes. Most tests use the hierarchy
 * that Chain builds: A, B and C nested for paths and component searches, and a separate root
 * object "free" for movement and rotation. The camera tests set up their own scenes, one without a
 * camera and one with a known screen shape.
 */
#include <gtest/gtest.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "support/harness.h"
#include "support/log_capture.h"
#include "utility/extensions/layout_and_camera.h"
#include "utility/extensions/transform.h"

using engine::Vector3;
using velmora::testing::Harness;

namespace {

// Sits on C alone at first, so a search from A succeeds only if it goes down two levels.
struct Marker : engine::Component {};

// Rotations come back with rounding errors, so components are compared within 0.001 and not
// exactly.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

/// C under B under A, A at the root.
void Chain(engine::Scene& scene) {
    engine::SceneObject& a = scene.CreateObject("A");
    engine::SceneObject& b = scene.CreateObject("B", &a.transform());
    scene.CreateObject("C", &b.transform()).Add<Marker>();
    scene.CreateObject("free");
}

// The path runs from a root object with slashes between names and must exist, since the result of
// Find is dereferenced at once.
engine::Transform& Get(Harness& game, const char* path) {
    return game.scene().Find(path)->transform();
}

}  // namespace

TEST(TransformExtensions, PathsStopBelowTheRootOrTheTopmostObject) {
    Harness game(Chain);
    engine::Transform& a = Get(game, "A");
    engine::Transform& c = Get(game, "A/B/C");
    // The root's own name is left out. Without a root argument the path stops below the topmost
    // object, here A as well, and A itself therefore has an empty path.
    EXPECT_EQ(Gadrin::GetPath(c, &a), "B/C");
    EXPECT_EQ(Gadrin::GetPath(c), "B/C");
    EXPECT_EQ(Gadrin::GetPath(a), "");
    EXPECT_EQ(Gadrin::GetChildren(a).size(), 1u);
    EXPECT_TRUE(Gadrin::GetChildren(c).empty());
    EXPECT_TRUE(Gadrin::ContainsComponent<Marker>(a.object()));
    EXPECT_FALSE(Gadrin::ContainsComponent<Marker>(Get(game, "free").object()));
    EXPECT_NE(Gadrin::FindComponentInChild<Marker>(a, "B/C"), nullptr);
    // B exists but carries no Marker, while X does not exist at all; both give null.
    EXPECT_EQ(Gadrin::FindComponentInChild<Marker>(a, "B"), nullptr);
    EXPECT_EQ(Gadrin::FindComponentInChild<Marker>(a, "X"), nullptr);
    Marker& added = Gadrin::AddComponentIfNull<Marker>(a.object());
    // The second call must find the component that the first one returned and not add another.
    EXPECT_EQ(&Gadrin::AddComponentIfNull<Marker>(a.object()), &added);
}

TEST(TransformExtensions, LookAtEulerAndFlip) {
    Harness game(Chain);
    engine::Transform& t = Get(game, "free");
    struct Case {
        engine::Vector2 target;
        float z;
    };
    // The angle is the heading to the target plus 180, so the object's negative x axis points at
    // it: (1, 0) has heading 0 and gives 180, (0, -1) has heading -90 and gives 90.
    for (const Case& c : {Case{{1, 0}, 180}, Case{{0, -1}, 90}}) {
        Gadrin::LookAtEuler(t, c.target, engine::Space::World, 0);
        EXPECT_NEAR(t.eulerAngles().z, c.z, 1e-3) << c.target.x;
    }
    t.localEulerAngles({0, 0, 30});
    // Flipping by rotation turns y by 180 and negates z, so 30 becomes 330; a second flip restores
    // the start.
    Gadrin::Flip(t, true);
    ExpectNear(t.localEulerAngles(), {0, 180, 330});
    Gadrin::Flip(t, true);
    ExpectNear(t.localEulerAngles(), {0, 0, 30});

    engine::Transform& b = Get(game, "A/B");
    b.localPosition({2, 1, 3});
    // With false, the flip mirrors the local x position and leaves y and z as they were.
    Gadrin::Flip(b, false);
    ExpectNear(b.localPosition(), {-2, 1, 3});
}

TEST(TransformExtensions, StepsTowardsATargetAndTheCloseTests) {
    Harness game(Chain);
    engine::Transform& t = Get(game, "free");
    t.position({0, 0, 0});
    Gadrin::MoveTowards(t, {0, 0, 5}, 1);  // differs only in z: nothing moves
    EXPECT_EQ(t.position(), Vector3(0, 0, 0));
    EXPECT_TRUE(Gadrin::IsCloseToPosition(t, engine::Vector2(0, 0)));

    t.localScale({1, 1, 1});
    // A difference of 0.00001 in z alone is already too much, so the scale test counts z and is
    // very tight.
    EXPECT_FALSE(Gadrin::IsCloseToScale(t, {1, 1, 1.00001f}));
    EXPECT_TRUE(Gadrin::IsCloseToScale(t, {1, 1, 1}));

    // The offset is subtracted from the target: (5, 5) less (1, 2) gives (4, 3). The target's z of
    // 9 is ignored.
    Gadrin::MoveWithOffset(t, {5, 5, 9}, {1, 2, 0});
    EXPECT_EQ(t.position(), Vector3(4, 3, 0));
    Gadrin::SetWorldZ(t, 7);
    EXPECT_EQ(t.position(), Vector3(4, 3, 7));
    Gadrin::ResetAll(t);
    EXPECT_EQ(t.localPosition(), Vector3(0, 0, 0));

    // One damped step from rest covers the fraction the spring gives and never overshoots.
    const Vector3 step = Gadrin::detail::DampedStep({0, 0, 0}, {10, 0, 0}, 1, 0.1f);
    // Twice the time step 0.1 over the smoothing time 1. The remaining distance is then 10 * 1.2 /
    // 1.22108, about 9.827, so the step covers about 0.173.
    const float x = 0.2f;
    EXPECT_NEAR(step.x, 10 - 10 * (1 + x) / (1 + x + 0.48f * x * x + 0.235f * x * x * x), 1e-4);
    // A time step of zero leaves the value where it started.
    EXPECT_EQ(Gadrin::detail::DampedStep({3, 0, 0}, {10, 0, 0}, 1, 0).x, 3);
}

TEST(TransformExtensions, RotateAroundPivotFacesThePivot) {
    Harness game(Chain);
    engine::Transform& t = Get(game, "free");
    t.position({0, 0, -10});
    // A quarter turn about y carries +z onto +x, so (0, 0, -10) lands on (-10, 0, 0), and facing
    // the pivot from there means looking along +x.
    Gadrin::RotateAroundPivot(t, {0, 0, 0}, {0, 90, 0});
    ExpectNear(t.position(), {-10, 0, 0});
    ExpectNear(t.forward(), {1, 0, 0});
}

TEST(CameraExtensions, WithoutAMainCameraScreenPointsGiveTheOriginAndSaySo) {
    Harness game;
    engine::SceneObject& panel = game.scene().CreateObjectWith<engine::RectTransform>("panel");
    // Placed away from the origin, so a zero result cannot be the panel's own position.
    panel.transform().position({30, 40, 0});
    velmora::testing::LogCapture log;
    EXPECT_EQ(Gadrin::GetWorldPosition(static_cast<engine::RectTransform&>(panel.transform())),
              Vector3::zero());
    EXPECT_EQ(Gadrin::GetMouse(panel), Vector3::zero());
    // One error for each of the two calls above.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

TEST(CameraExtensions, TheViewOfAnOrthographicCamera) {
    engine::Screen::SetResolution(500, 1000);
    Harness game([](engine::Scene& scene) {
        engine::SceneObject& object = scene.CreateObject("Main Camera");
        object.transform().position({1, 2, 3});
        engine::Camera& camera = object.Add<engine::Camera>();
        camera.orthographic = true;
        camera.orthographicSize = 5;
    });
    const engine::Camera& camera = *game.scene().Find("Main Camera")->GetComponent<engine::Camera>();
    // The orthographic size is half the height, so 5 gives a height of 10, and the screen ratio
    // 500 / 1000 halves that to a width of 5.
    EXPECT_EQ(Gadrin::GetSize(camera), engine::Vector2(5, 10));
    const engine::Bounds bounds = Gadrin::GetBounds(camera);
    // The centre keeps the camera's z, but the bounds have no depth.
    EXPECT_EQ(bounds.center, Vector3(1, 2, 3));
    EXPECT_EQ(bounds.size(), Vector3(5, 10, 0));
}
