// Conversions between world, viewport and screen points, and rays: pure maths, no drawing.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene_object.h"
#include "support/harness.h"

using namespace engine;
using velmora::testing::Harness;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public ::testing::Test {
protected:
    // The resolution is global and one test below changes it, so it is set again before each test.
    void SetUp() override { Screen::SetResolution(576, 1024); }

    /// The game's camera: 200 up, looking straight down, top of the screen towards +z.
    void Boot(bool orthographic) {
        // A pitch of 90 turns forward to down and up to +z. The projection is a parameter, so each
        // test calls Boot itself before it asks for the camera.
        game = std::make_unique<Harness>([&](Scene& scene) {
            SceneObject& object = scene.CreateObject("Main Camera");
            object.tag = "MainCamera";
            object.transform().position({0, 200, 0});
            object.transform().eulerAngles({90, 0, 0});
            Camera& camera = object.Add<Camera>();
            camera.orthographic = orthographic;
            camera.orthographicSize = 200;
        });
    }

    std::unique_ptr<Harness> game;
};

}  // namespace

TEST_F(CameraTest, AnOrthographicViewMapsScreenCornersOntoTheGroundAndBack) {
    Boot(true);
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    // orthographicSize is half the view's height in world units; half the width follows from the
    // screen's shape: 200 * 576 / 1024 = 112.5.
    float halfWidth = 200.0f * 576 / 1024;
    struct Case {
        Vector3 screen, world;
    };
    // A screen point's z is the distance in front of the camera: from a height of 200, z = 200
    // lies on the ground and z = 150 at y = 50.
    for (Case c : {Case{{0, 0, 200}, {-halfWidth, 0, -200}}, Case{{576, 1024, 200}, {halfWidth, 0, 200}},
                   Case{{288, 512, 200}, {0, 0, 0}}, Case{{576, 0, 150}, {halfWidth, 50, -200}}}) {
        ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world);
        ExpectNear(camera->WorldToScreenPoint(c.world), c.screen);
    }
    ExpectNear(camera->ViewportToWorldPoint({0.5f, 1, 200}), {0, 0, 200});
    // 144 / 576 and 256 / 1024 are both 0.25; z passes through unchanged.
    ExpectNear(camera->ScreenToViewportPoint({144, 256, 3}), {0.25f, 0.25f, 3});
    ExpectNear(camera->ViewportToScreenPoint({0.25f, 0.25f, 3}), {144, 256, 3});

    Ray ray = camera->ScreenPointToRay({288, 1024, 0});
    ExpectNear(ray.direction, Vector3::down());
    EXPECT_NEAR(ray.origin.z, 200, 1e-3f) << "an orthographic ray starts above its point";
}

TEST_F(CameraTest, APerspectiveViewRoundTripsAndItsRaysFanOutFromTheEye) {
    Boot(false);
    Camera* camera = Camera::main();
    for (Vector3 world : {Vector3(10, 0, 20), Vector3(-50, 30, -7), Vector3(0, 100, 0)}) {
        Vector3 screen = camera->WorldToScreenPoint(world);
        EXPECT_NEAR(screen.z, 200 - world.y, 1e-3f) << "z is the distance in front of the camera";
        ExpectNear(camera->ScreenToWorldPoint(screen), world, 1e-2f);
    }
    Ray centre = camera->ScreenPointToRay({288, 512, 0});
    ExpectNear(centre.direction, Vector3::down());
    Ray top = camera->ScreenPointToRay({288, 1024, 0});
    // The direction's angle from straight down, in degrees. Boot leaves fieldOfView alone, so 30
    // also pins its default at 60.
    float angle = std::acos(Vector3::Dot(top.direction, Vector3::down())) * 180 / 3.14159265f;
    EXPECT_NEAR(angle, 30, 1e-2f) << "half the vertical field of view";
}

// Each step changes one setting and keeps the earlier ones, so a matrix left over from before
// would show at the step that failed to renew it.
TEST_F(CameraTest, TheConversionsFollowTheCameraAndTheScreenAsTheyChange) {
    Boot(true);
    Camera& camera = *Camera::main();
    // 1024 pixels show 400 units, or 2.56 pixels a unit, so the point lands at 313.6, 563.2.
    ExpectNear(camera.WorldToScreenPoint({10, 0, 20}),
               {288 + 10 * 512.0f / 200, 512 + 20 * 512.0f / 200, 200});
    camera.transform().position({10, 200, 20});
    ExpectNear(camera.WorldToScreenPoint({10, 0, 20}), {288, 512, 200});  // moved over the point
    camera.orthographicSize = 100;
    // The view now reaches 100 units from its centre at z = 20, so z = 120 is the top edge.
    ExpectNear(camera.WorldToScreenPoint({10, 0, 120}), {288, 1024, 200});  // a smaller view
    camera.transform().eulerAngles({90, 90, 0});
    ExpectNear(camera.WorldToScreenPoint({110, 0, 20}), {288, 1024, 200});  // turned: the top faces +x
    Screen::SetResolution(288, 512);
    ExpectNear(camera.WorldToScreenPoint({110, 0, 20}), {144, 512, 200});  // a smaller screen

    camera.orthographic = false;
    // Half the height seen at distance 200 with a 60 degree view, about 115.5. At 90 degrees the
    // tangent is 1 and it becomes 200, hence x = 210 below.
    const float halfHeight = 200 * std::tan(30 * 3.14159265f / 180);
    ExpectNear(camera.WorldToScreenPoint({10 + halfHeight, 0, 20}), {144, 512, 200}, 1e-2f);
    camera.fieldOfView = 90;
    ExpectNear(camera.WorldToScreenPoint({210, 0, 20}), {144, 512, 200}, 1e-2f);  // a wider view
}

TEST_F(CameraTest, TheMainCameraIsTheEnabledOneTaggedSoAndCamerasListByDepth) {
    Boot(true);
    Camera* main = Camera::main();
    SceneObject& other = game->scene().CreateObject("Menu Camera");
    Camera& menu = other.Add<Camera>();
    // The lower depth puts this camera first in the list although it was added later.
    menu.depth = -1;
    EXPECT_EQ(Camera::main(), main);
    ASSERT_EQ(Camera::allCameras().size(), 2u);
    EXPECT_EQ(Camera::allCameras().front(), &menu);
    main->enabled(false);
    // The menu camera is still enabled but lacks the tag, so it does not step in.
    EXPECT_EQ(Camera::main(), nullptr);
}
