/*
 * Turns fed mouse input into world points and tests which components lie under them. The scene is
 * laid out so that the middle of a 100 by 100 screen is the world's origin, where all the
 * colliders sit. Mouse input is fed first and takes effect with the next step, so each test steps
 * before it asks. The helper keeps its last ray, distance, plane and pointer position in static
 * members, which some tests read back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/graphics/camera.h"
#include "engine/graphics/detail/debug_lines.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d_module.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene.h"
#include "game_utility/interface_utilily.h"
#include "support/harness.h"
#include "support/log_capture.h"

using engine::Vector2;
using engine::Vector3;
using velmora::InterfaceUtilily;
using velmora::testing::Harness;

namespace {

// Marks the objects that typed queries may return; the id tells overlapping ones apart.
struct Crate : engine::Component {
    int id = 0;
};

// An orthographic size of 5 shows 10 units of height, so on a screen of 100 pixels one pixel is
// 0.1 units. Both crates and the bare box lie at the origin, so a query there meets three
// colliders, of which only two have a Crate.
void Scene(engine::Scene& scene, bool orthographic) {
    engine::SceneObject& eye = scene.CreateObject("Main Camera");
    eye.tag = "MainCamera";
    eye.transform().position({0, 0, -10});
    engine::Camera& camera = eye.Add<engine::Camera>();
    camera.orthographic = orthographic;
    camera.orthographicSize = 5;
    scene.CreateObject("Canvas").Add<InterfaceUtilily>();
    for (int id : {1, 2}) {
        engine::SceneObject& crate = scene.CreateObject("crate");
        crate.Add<engine::BoxCollider2D>().size({2, 2});
        crate.Add<Crate>().id = id;
    }
    scene.CreateObject("bare").Add<engine::BoxCollider2D>().size({2, 2});
}

Harness Boot(bool orthographic) {
    // The resolution is set before the scene is built, so the camera finds the square screen from
    // the start.
    engine::Screen::SetResolution(100, 100);
    return Harness([=](engine::Scene& scene) { Scene(scene, orthographic); },
                   {[] { return std::make_unique<engine::Physics2DModule>(); },
                    [] { return std::make_unique<engine::InputModule>(); }});
}

}  // namespace

TEST(InterfaceUtililyPointer, WithoutAMainCameraThePointerIsTheOriginAtItsDepth) {
    engine::Screen::SetResolution(100, 100);
    Harness game([](engine::Scene& scene) { scene.CreateObject("Canvas").Add<InterfaceUtilily>(); });
    velmora::testing::LogCapture log;
    EXPECT_EQ(InterfaceUtilily::GetMouse(3), Vector3(0, 0, 3));
    EXPECT_EQ(InterfaceUtilily::TouchToWorld({10, 10}, 2), Vector3(0, 0, 2));
    // Each of the two calls reports the lack of a camera once.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

TEST(InterfaceUtililyPointer, OrthographicPointerAndOverlapsOfAType) {
    Harness game = Boot(true);
    engine::Input::FeedMouseMove({50, 50});
    game.Step();
    const Vector3 mouse = InterfaceUtilily::GetMouse(3);
    EXPECT_NEAR(mouse.x, 0, 1e-4);
    EXPECT_NEAR(mouse.y, 0, 1e-4);
    EXPECT_EQ(mouse.z, 3);
    // The result is also stored in the static mousePos.
    EXPECT_EQ(InterfaceUtilily::mousePos, mouse);

    EXPECT_EQ(InterfaceUtilily::OverlapPointAll<Crate>({0, 0}).size(), 2u);
    // With an explicit point the search goes past colliders that the filter refuses, so either
    // crate can be found.
    EXPECT_EQ(InterfaceUtilily::OverlapPoint<Crate>({0, 0}, [](Crate* c) { return c->id == 2; })->id, 2);
    EXPECT_EQ(InterfaceUtilily::OverlapPoint<Crate>({0, 0}, [](Crate* c) { return c->id == 5; }), nullptr);
    // Given only a radius, the circle is laid around the pointer, here at the origin.
    EXPECT_EQ(InterfaceUtilily::OverlapCircleAll<Crate>(0.5f).size(), 2u);
    EXPECT_EQ(InterfaceUtilily::OverlapPoint<Crate>({9, 9}), nullptr);
    EXPECT_TRUE(InterfaceUtilily::OverlapPointAll<Crate>({9, 9}).empty());
}

TEST(InterfaceUtililyPointer, TouchToWorldLeavesThePlaneAtItsDepth) {
    Harness game = Boot(false);
    const Vector3 touched = InterfaceUtilily::TouchToWorld({50, 50}, 2);
    EXPECT_NEAR(touched.x, 0, 1e-3);
    EXPECT_EQ(touched.z, 2);
    // Copied, because GetMouse below writes the static distance again.
    const float toDepth2 = InterfaceUtilily::distance;
    EXPECT_NEAR(InterfaceUtilily::ray.GetPoint(toDepth2).z, 2, 1e-4);
    engine::Input::FeedMouseMove({50, 50});
    game.Step();
    InterfaceUtilily::GetMouse(0);
    EXPECT_NEAR(InterfaceUtilily::distance, toDepth2, 1e-4);  // the plane at depth 2 still
}

TEST(InterfaceUtililyPointer, PointerFormsTestTheColliderThePhysicsReports) {
    Harness game = Boot(true);
    engine::Input::FeedMouseMove({50, 50});
    game.Step();
    // The pointer form looks at the one collider that physics reports for the point, and the
    // narrower forms below test that same one.
    Crate* reported = InterfaceUtilily::OverlapPoint<Crate>();
    ASSERT_NE(reported, nullptr);
    EXPECT_EQ(InterfaceUtilily::OverlapPoint<Crate>(0), reported);
    EXPECT_EQ(InterfaceUtilily::OverlapPoint<Crate>(5), nullptr);
    EXPECT_EQ(InterfaceUtilily::OverlapPoint<Crate>(std::string_view("Player")), nullptr);
    // The other crate would pass this filter and lies at the same point, but it is not tried,
    // unlike in the form that is given a point.
    EXPECT_EQ(InterfaceUtilily::OverlapPoint<Crate>([&](Crate* c) { return c != reported; }), nullptr);
    EXPECT_EQ(InterfaceUtilily::OverlapPointAll<Crate>().size(), 2u);

    // The copy takes the new name and the component's values, and lies at the scene root.
    engine::SceneObject& copy = InterfaceUtilily::Copy(reported->object(), "copied");
    EXPECT_EQ(copy.name, "copied");
    EXPECT_EQ(copy.transform().parent(), nullptr);
    EXPECT_EQ(copy.GetComponent<Crate>()->id, reported->id);
}

TEST(InterfaceUtililyPointer, DrawABLineGivesThePressAndTheReleasePoints) {
    Harness game = Boot(true);
    Vector3 a{9, 9, 9}, b{9, 9, 9};
    engine::Input::FeedMouseMove({50, 50});
    engine::Input::FeedMouseButton(0, true);
    game.Step();
    // The press only records the start; the results are written at the release.
    EXPECT_FALSE(InterfaceUtilily::DrawABLine(a, b, 0));
    EXPECT_EQ(a, Vector3(9, 9, 9)) << "untouched until the release";
    engine::Input::FeedMouseMove({60, 50});  // one unit right on the 10-unit view
    game.Step();
    // Emptied so that the count below covers this call alone.
    engine::detail::debugLines().clear();
    EXPECT_FALSE(InterfaceUtilily::DrawABLine(a, b, 0));
    ASSERT_EQ(engine::detail::debugLines().size(), 1u) << "a line while the button is held";
    // Ten pixels at 0.1 units each put the end of the line at x = 1.
    EXPECT_LT(Vector3::Distance(engine::detail::debugLines()[0].end, {1, 0, 0}), 1e-4f);
    engine::Input::FeedMouseButton(0, false);
    game.Step();
    EXPECT_TRUE(InterfaceUtilily::DrawABLine(a, b, 0));
    EXPECT_LT(Vector3::Distance(a, {0, 0, 0}), 1e-4f);
    EXPECT_LT(Vector3::Distance(b, {1, 0, 0}), 1e-4f);
    game.Step();
    // The release counts for a single frame, so one step later there is no line to report.
    EXPECT_FALSE(InterfaceUtilily::DrawABLine(a, b, 0));
}

TEST(InterfaceUtililyPointer, AssetsOfATypeAreLoadedOrCopiedUnderAnInactiveHolder) {
    Harness game([](engine::Scene& scene) {
        for (const char* path : {"crates/a", "crates/b", "crates/plain", "other/c"}) {
            engine::SceneObject& item = scene.CreateTemplate(path);
            // Index 7 is the letter after "crates/", so the ids are 'a' and 'b'. For "other/c" it
            // is the literal's closing zero, still within the string.
            if (std::string(path) != "crates/plain") item.Add<Crate>().id = path[7];
            engine::Assets::AddTemplate(path, item);
        }
    });
    // "crates/plain" has no Crate and "other/c" lies outside the folder, which leaves two.
    EXPECT_EQ(InterfaceUtilily::LoadAssetsOfType<Crate>("crates").size(), 2u);
    const std::vector<Crate*> copies = InterfaceUtilily::InstantiateAssetsOfType<Crate>("crates");
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0]->object().name, "crates/a");
    EXPECT_FALSE(copies[0]->object().isTemplate());
    // The copy is inactive in the hierarchy because its holder is switched off.
    EXPECT_FALSE(copies[1]->object().activeInHierarchy());
    const engine::Transform* holder = copies[0]->transform().parent();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->object().name, "crates");
    EXPECT_FALSE(holder->object().activeSelf());
    EXPECT_EQ(holder->childCount(), 2);
    EXPECT_TRUE(InterfaceUtilily::InstantiateAssetsOfType<Crate>("none").empty());
    const auto& roots = game.scene().roots();
    // With no copies there is no child to reach the holder from, so it is looked up among the
    // scene's roots.
    EXPECT_TRUE(std::any_of(roots.begin(), roots.end(), [](const engine::Transform* t) {
        return t->object().name == "none" && !t->object().activeSelf();
    })) << "the holder is made all the same";
}
