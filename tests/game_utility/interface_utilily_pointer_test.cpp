#include <gtest/gtest.h>

#include <memory>

#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d_module.h"
#include "engine/scene/scene.h"
#include "game_utility/interface_utilily.h"
#include "support/harness.h"

using engine::Vector2;
using engine::Vector3;
using velmora::InterfaceUtilily;
using velmora::testing::Harness;

namespace {

struct Crate : engine::Component {
    int id = 0;
};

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
    engine::Screen::SetResolution(100, 100);
    return Harness([=](engine::Scene& scene) { Scene(scene, orthographic); },
                   {[] { return std::make_unique<engine::Physics2DModule>(); },
                    [] { return std::make_unique<engine::InputModule>(); }});
}

}  // namespace

TEST(InterfaceUtililyPointer, OrthographicPointerAndOverlapsOfAType) {
    Harness game = Boot(true);
    engine::Input::FeedMouseMove({50, 50});
    game.Step();
    const Vector3 mouse = InterfaceUtilily::GetMouse(3);
    EXPECT_NEAR(mouse.x, 0, 1e-4);
    EXPECT_NEAR(mouse.y, 0, 1e-4);
    EXPECT_EQ(mouse.z, 3);
    EXPECT_EQ(InterfaceUtilily::mousePos, mouse);

    EXPECT_EQ(InterfaceUtilily::OverlapPointAll<Crate>({0, 0}).size(), 2u);
    EXPECT_EQ(InterfaceUtilily::OverlapPoint<Crate>({0, 0}, [](Crate* c) { return c->id == 2; })->id, 2);
    EXPECT_EQ(InterfaceUtilily::OverlapPoint<Crate>({0, 0}, [](Crate* c) { return c->id == 5; }), nullptr);
    EXPECT_EQ(InterfaceUtilily::OverlapCircleAll<Crate>(0.5f).size(), 2u);
    EXPECT_EQ(InterfaceUtilily::OverlapPoint<Crate>({9, 9}), nullptr);
    EXPECT_TRUE(InterfaceUtilily::OverlapPointAll<Crate>({9, 9}).empty());
}

TEST(InterfaceUtililyPointer, TouchToWorldLeavesThePlaneAtItsDepth) {
    Harness game = Boot(false);
    const Vector3 touched = InterfaceUtilily::TouchToWorld({50, 50}, 2);
    EXPECT_NEAR(touched.x, 0, 1e-3);
    EXPECT_EQ(touched.z, 2);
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
    Crate* reported = InterfaceUtilily::OverlapPoint<Crate>();
    ASSERT_NE(reported, nullptr);
    EXPECT_EQ(InterfaceUtilily::OverlapPoint<Crate>(0), reported);
    EXPECT_EQ(InterfaceUtilily::OverlapPoint<Crate>(5), nullptr);
    EXPECT_EQ(InterfaceUtilily::OverlapPoint<Crate>(std::string_view("Player")), nullptr);
    EXPECT_EQ(InterfaceUtilily::OverlapPoint<Crate>([&](Crate* c) { return c != reported; }), nullptr);
    EXPECT_EQ(InterfaceUtilily::OverlapPointAll<Crate>().size(), 2u);

    engine::SceneObject& copy = InterfaceUtilily::Copy(reported->object(), "copied");
    EXPECT_EQ(copy.name, "copied");
    EXPECT_EQ(copy.transform().parent(), nullptr);
    EXPECT_EQ(copy.GetComponent<Crate>()->id, reported->id);
}
