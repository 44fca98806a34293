/*
 * Runs the scene-dependent helpers inside small booted scenes: overlaps, raycasts, camera and
 * pointer rays, component lookup, interface hits and touches. Each test gives a harness a function
 * that fills the scene, in most cases with a list of module factories, then calls the helpers and
 * compares their answers with values worked out from the layout. The overlap functions share one
 * result buffer, so a later query changes what an earlier one returned. Pointer and touch input is
 * fed first and followed by a step of the game before a helper is asked about it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_module.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d_module.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_module.h"
#include "support/harness.h"
#include "support/log_capture.h"
#include "utility/misc/helper.h"

using namespace Gadrin;
using engine::Vector2;
using engine::Vector3;
using velmora::testing::Harness;

namespace {

// Returns factories, not modules: each call of a factory makes a new module, so two harnesses
// never share one.
std::vector<std::function<std::unique_ptr<engine::Module>()>> Modules() {
    return {[] { return std::make_unique<engine::PhysicsModule>(); },
            [] { return std::make_unique<engine::Physics2DModule>(); }};
}

/// Twelve boxes over the origin; the last one on layer 1.
void TwelveBoxes(engine::Scene& scene) {
    // Two boxes more than the ten hits a query may write, so the limit is really reached. Each is
    // 2 x 2 around the origin and contains the point (0, 0).
    for (int i = 0; i < 12; ++i) {
        engine::SceneObject& box = scene.CreateObject("box " + std::to_string(i));
        box.Add<engine::BoxCollider2D>().size({2, 2});
        // Only this box leaves the layer of the others, so a query for layer 1 has exactly one
        // answer, recognisable by its name.
        if (i == 11) box.layer(1);
    }
    engine::SceneObject& far = scene.CreateObject("far");
    // Spans x from 19 to 21, well clear of the other boxes, which end at x = 1.
    far.transform().position(Vector2(20, 0));
    far.Add<engine::BoxCollider2D>().size({2, 2});
}

}  // namespace

TEST(HelperQueries, OverlapsWriteAtMostTenAndSelectALayerByItsLowBits) {
    Harness game(TwelveBoxes, Modules());
    int count = -1;
    // Bound by reference on purpose: the circle query hands out the same buffer, and the checks
    // further down read the results of later queries through this name.
    const auto& buffer = Helper::OverlapPoint({0, 0}, count);
    EXPECT_EQ(count, 10);
    EXPECT_EQ(&buffer, &Helper::OverlapCircle({0, 0}, 1, count));
    for (const auto& collider : buffer) EXPECT_TRUE(collider);

    // The argument is a layer number, not a mask. 33 without its bit worth 32 leaves 1, the layer
    // of the last box; 2 would mean layer 1 if it were a mask, but as a number it finds nothing.
    EXPECT_TRUE(Helper::IsOverlappingPoint({0, 0}, 33));
    EXPECT_FALSE(Helper::IsOverlappingPoint({0, 0}, 2));
    // The circle reaches x = 19.5 and the far box begins at 19, so they overlap. Asking for layer
    // 1 excludes that box, which was never moved there.
    EXPECT_TRUE(Helper::IsOverlappingCircle({18.5f, 0}, 1));
    EXPECT_FALSE(Helper::IsOverlappingCircle({18.5f, 0}, 1, 1));

    // A smaller result leaves the entries beyond its count as they were.
    const engine::Collider2D* tenth = buffer[9];
    Helper::OverlapPoint({20, 0}, count);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(buffer[0]->object().name, "far");
    // Only entry 0 was rewritten, so a reader has to stop at the count; what lies beyond belongs
    // to an older query.
    EXPECT_EQ(buffer[9].get(), tenth);
    Helper::OverlapPoint({0, 0}, 33, count);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(buffer[0]->object().name, "box 11");
}

TEST(HelperQueries, RaycastGivesTheNearestBufferedHitOrAnEmptyOne) {
    Harness game(
        [](engine::Scene& scene) {
            // Created out of order by distance, so an answer that simply took the first wall made
            // would give 8 instead of 3.
            for (float z : {8.0f, 3.0f, 5.0f}) {
                engine::SceneObject& wall = scene.CreateObject("wall " + std::to_string(static_cast<int>(z)));
                wall.transform().position(Vector3(0, 0, z));
                wall.Add<engine::BoxCollider>().size(Vector3(4, 4, 0.5f));
            }
        },
        Modules());
    const engine::RaycastHit hit = Helper::Raycast(engine::Ray({0, 0, 0}, {0, 0, 1}));
    ASSERT_TRUE(hit.collider);
    EXPECT_EQ(hit.collider->object().name, "wall 3");
    // The wall at z = 3 is 0.5 thick, which puts its near face at 3 - 0.25 = 2.75.
    EXPECT_NEAR(hit.distance, 2.75f, 1e-3);
    EXPECT_EQ(Helper::RaycastAll(engine::Ray({0, 0, 0}, {0, 0, 1})), 3);

    const engine::RaycastHit miss = Helper::Raycast(engine::Ray({0, 0, 0}, {0, 1, 0}));
    // An infinite distance makes a miss compare as farther than a real hit, and the empty collider
    // tells it apart directly.
    EXPECT_TRUE(std::isinf(miss.distance));
    EXPECT_FALSE(miss.collider);
}

TEST(HelperQueries, ThrowsLandOnTheirTargetAndPathsNameTheAncestors) {
    Harness game(
        [](engine::Scene& scene) {
            engine::SceneObject& root = scene.CreateObject("Root");
            engine::SceneObject& parent = scene.CreateObject("Parent", &root.transform());
            scene.CreateObject("Child", &parent.transform());
        },
        Modules());
    const Vector3 origin(1, 2, 3), target(7, -1, 11);
    // The two functions check each other: the velocity found for a flight of 1.5 s is fed into the
    // trajectory at 1.5 s and must arrive at the target, so both have to use the same gravity.
    const Vector3 velocity = Helper::CalculateBestThrowVelocity(origin, target, 1.5f);
    const Vector3 landed = Helper::PlotTrajectoryAtTime(origin, velocity, 1.5f);
    EXPECT_NEAR((landed - target).magnitude(), 0, 1e-3);

    const engine::SceneObject* child = game.scene().Find("Root/Parent/Child");
    ASSERT_NE(child, nullptr);
    // The returned path begins with a slash, while the search above takes its path without one.
    EXPECT_EQ(Helper::GetObjectPath(*child), "/Root/Parent/Child");
}

TEST(HelperQueries, TheCachedCameraCastsThroughTheMiddleOfTheScreen) {
    engine::Screen::SetResolution(100, 100);
    Harness game(
        [](engine::Scene& scene) {
            engine::SceneObject& eye =
                scene.CreateObject("eye");  // no main camera tag: found as the first one
            eye.transform().position({0, 0, -10});
            eye.Add<engine::Camera>();
            engine::SceneObject& wall = scene.CreateObject("wall");
            wall.transform().position(Vector3(0, 0, 5));
            wall.Add<engine::BoxCollider>().size(Vector3(4, 4, 1));
        },
        Modules());
    ASSERT_NE(Helper::mainCamera(), nullptr);
    EXPECT_EQ(Helper::mainCamera()->object().name, "eye");
    const engine::Ray centre = Helper::GetCenterScreenRay();
    EXPECT_NEAR(centre.direction.z, 1, 1e-5);
    const engine::RaycastHit hit = Helper::RaycastFromScreenCenter();
    ASSERT_TRUE(hit.collider);
    EXPECT_EQ(hit.collider->object().name, "wall");
    // The argument comes out with its sign turned: 2 gives a point at z = -2.
    EXPECT_NEAR(Helper::ProjectIsometricRay(centre, 2).z, -2, 1e-4);
    // A ray along x never meets a plane of constant z, so the answer is the ray's own origin.
    EXPECT_EQ(Helper::ProjectIsometricRay(engine::Ray({0, 0, -1}, {1, 0, 0}), 0),
              Vector3(0, 0, -1));  // parallel
}

namespace {

struct Pickup : engine::Component {};
/// Attached nowhere in the tests: only the code below could add it.
struct Dormant : engine::Component {};

}  // namespace

void AttachDormant(engine::SceneObject& object);
// No test calls this. Its body names the type in an Add, which is enough for the lookup by name to
// know it before an object carries one. It stands outside the anonymous namespace and so has
// external linkage.
void AttachDormant(engine::SceneObject& object) {
    object.Add<Dormant>();
}

TEST(HelperQueries, TheStartUpHookCachesTheMainCameraForThePointerMembers) {
    // A square screen has an aspect of 1, so the horizontal and vertical fields of view are equal;
    // the tangent in the slanted case below relies on that.
    engine::Screen::SetResolution(100, 100);
    Harness game(
        [](engine::Scene& scene) {
            engine::SceneObject& eye = scene.CreateObject("eye");
            eye.tag = "MainCamera";
            eye.transform().position({0, 0, -10});
            eye.Add<engine::Camera>();
            engine::SceneObject& wall = scene.CreateObject("wall");
            wall.transform().position(Vector3(0, 0, 5));
            wall.Add<engine::BoxCollider>().size(Vector3(4, 4, 1));
        },
        {[] { return std::make_unique<engine::PhysicsModule>(); },
         [] { return std::make_unique<engine::InputModule>(); }});
    // The middle of the screen, so the pointer's ray runs straight along z and meets z = 0 at the
    // origin.
    engine::Input::FeedMouseMove({50, 50});
    game.Step();

    EXPECT_LT(Vector3::Distance(Helper::mainCameraDirection(), {0, 0, 1}), 1e-5f);
    const Vector3 mouse = Helper::GetMouse(2);  // perspective: where the pointer's ray meets z = 0
    EXPECT_LT(Vector3::Distance(mouse, {0, 0, 2}), 1e-4f);
    // Seen from (-1, 0) the pointer at the origin lies along positive x, hence 0 degrees. From (1,
    // 0) it lies the other way, and the half turn is expected as -180, not 180.
    EXPECT_NEAR(Helper::EulerToMouse({-1, 0}, false), 0, 1e-3);
    EXPECT_NEAR(Helper::EulerToMouse({1, 0}, true), -180, 1e-3);
    EXPECT_TRUE(std::isnan(Helper::EulerToMouse({NAN, 0}, true))) << "passed through, unlike EulerToTarget";
    ASSERT_TRUE(Helper::RaycastMouse().collider);
    EXPECT_EQ(Helper::RaycastMouse().collider->object().name, "wall");
    // From the pointer's world point (the camera's place, at depth 0) along the camera's forward axis.
    EXPECT_EQ(Helper::IsometricMouseRaycast(), 1);
    EXPECT_EQ(Helper::isometricMouseRaycast(5), 0) << "the mask is the length: 5 does not reach the wall";
    // The camera is at z = -10 and the wall's near face at 5 - 0.5 = 4.5, so the ray needs a
    // length of 14.5: 5 falls short and 20 arrives.
    EXPECT_EQ(Helper::isometricMouseRaycast(20), 1);

    // Off the middle the perspective ray slants: at 3/4 of the width, tan(30°) × 0.5 of the 10 to z = 0.
    engine::Input::FeedMouseMove({75, 50});
    game.Step();
    const Vector3 slanted = Helper::GetMouse(0);
    // The pointer is halfway from the middle to the right edge, so x is about 10 × 0.5774 × 0.5 =
    // 2.887.
    EXPECT_NEAR(slanted.x, 10 * std::tan(30 * engine::Mathf::Deg2Rad) * 0.5f, 1e-3);
    EXPECT_NEAR(slanted.y, 0, 1e-4);
}

TEST(HelperQueries, WithoutACameraThePointerMembersGiveNeutralAnswersAndSaySo) {
    Harness game([](engine::Scene&) {}, Modules());
    // Opened after the harness has booted, so messages logged during the boot are not counted.
    velmora::testing::LogCapture log;
    EXPECT_EQ(Helper::GetMouse(2), Vector3(0, 0, 2));
    EXPECT_EQ(Helper::mainCameraDirection(), Vector3::zero());
    EXPECT_EQ(Helper::viewport(), Vector3::zero());
    EXPECT_EQ(Helper::mousePosition(), Vector3::zero());
    EXPECT_EQ(Helper::IsometricMouseRaycast(), 0);
    EXPECT_FALSE(Helper::RaycastMouse().collider);
    EXPECT_FALSE(Helper::RaycastFromScreenCenter().collider);
    EXPECT_EQ(Helper::ProjectIsometricRay().direction, Vector3::zero());
    // Eight calls that need a camera precede this line. The bound is open upwards because one
    // helper may call another and log more than once.
    EXPECT_GE(log.Count(engine::LogLevel::Error), 8);
}

TEST(HelperQueries, TypesByNameAndTheComponentsOfTheTemplatesUnderAFolder) {
    Harness game([&](engine::Scene& scene) {
        // The star checks that nested folders are included, and the gem, which gets no Pickup,
        // that templates without the component are left out. The ring does carry one, but its
        // folder merely starts with the same letters, so a plain prefix comparison would return it
        // by mistake.
        for (const char* path : {"pickups/coin", "pickups/gem", "pickups/deep/star", "pickupsx/ring"}) {
            engine::SceneObject& item = scene.CreateTemplate(path);
            if (std::string(path) != "pickups/gem") item.Add<Pickup>();
            engine::Assets::AddTemplate(path, item);
        }
    });
    std::vector<std::string> names;
    for (Pickup* p : Helper::LoadResourcesOfType<Pickup>("pickups")) names.push_back(p->object().name);
    EXPECT_EQ(names, (std::vector<std::string>{"pickups/coin", "pickups/deep/star"}));
    EXPECT_TRUE(Helper::LoadResourcesOfType<Pickup>("nothing").empty());

    // The short name is enough, although the type is declared inside an anonymous namespace.
    ASSERT_NE(Helper::GetType("Pickup"), nullptr);
    EXPECT_EQ(Helper::GetType("NoSuchType"), nullptr);
    // A type of the program is known before anything attaches one, and after a reboot.
    const engine::ComponentInfo* dormant = Helper::GetType("Dormant");
    ASSERT_NE(dormant, nullptr);
    EXPECT_EQ(Helper::GetType(dormant->name), dormant) << "by its full name too";
    EXPECT_NE(Helper::GetType("Rigidbody2D"), nullptr) << "an engine type no test here attaches first";
    game.Reboot();
    EXPECT_NE(Helper::GetType("Pickup"), nullptr);
}

TEST(HelperQueries, PointerOverTheInterfaceAndTouchPhases) {
    // A 100 x 100 image in the middle of a 576 x 1024 canvas.
    Harness game(
        [](engine::Scene& scene) {
            engine::SceneObject& canvas = scene.CreateObjectWith<engine::RectTransform>("Canvas");
            canvas.Add<engine::Canvas>();
            engine::SceneObject& panel =
                scene.CreateObjectWith<engine::RectTransform>("Panel", &canvas.transform());
            // The cast is valid because the object was created with a RectTransform. Centred on
            // the canvas, the panel covers x from 238 to 338 and y from 462 to 562, so the pointer
            // misses it at (10, 10) and hits its middle at (288, 512).
            static_cast<engine::RectTransform&>(panel.transform()).sizeDelta({100, 100});
            panel.Add<engine::Image>();
        },
        {[] { return std::make_unique<engine::InputModule>(); },
         [] { return std::make_unique<engine::UIModule>(Vector2(576, 1024)); }});
    engine::Input::FeedMouseMove({10, 10});
    game.Step();
    EXPECT_FALSE(Helper::isPointerOverGUI());
    engine::Input::FeedMouseMove({288, 512});
    game.Step();
    EXPECT_TRUE(Helper::isPointerOverGUI());

    EXPECT_FALSE(Helper::IsTouchPhase(engine::TouchPhase::Began)) << "no finger down";
    engine::Input::FeedTouch(1, {10, 10}, engine::TouchPhase::Began);
    engine::Input::FeedTouch(2, {20, 20}, engine::TouchPhase::Began);
    game.Step();
    // Only finger 2 moves, so the query has to look past the first finger to find the phase.
    engine::Input::FeedTouch(2, {30, 30}, engine::TouchPhase::Moved);
    game.Step();
    EXPECT_TRUE(Helper::IsTouchPhase(engine::TouchPhase::Moved)) << "the second finger answers";
    EXPECT_FALSE(Helper::IsTouchPhase(engine::TouchPhase::Ended));
}
