// Meshes, light, shadows and layers, checked on real pixels.

#include <gtest/gtest.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "render_fixture.h"

using namespace engine;
using velmora::testing::Brightness;
using velmora::testing::RenderTest;

namespace {

Camera& AddCamera(Scene& scene, Vector3 position, Vector3 euler, bool orthographic = true) {
    SceneObject& object = scene.CreateObject("Camera");
    object.tag = "MainCamera";
    object.transform().position(position);
    object.transform().eulerAngles(euler);
    Camera& camera = object.Add<Camera>();
    camera.orthographic = orthographic;
    camera.orthographicSize = 3;
    camera.backgroundColor = Color::black();
    return camera;
}

Light& AddSun(Scene& scene, Vector3 euler) {
    SceneObject& object = scene.CreateObject("Sun");
    object.transform().eulerAngles(euler);
    return object.Add<Light>();
}

MeshRenderer& AddMesh(Scene& scene, std::shared_ptr<Mesh> mesh, Color color, Vector3 position,
                      Vector3 scale = Vector3::one()) {
    SceneObject& object = scene.CreateObject(mesh->name);
    object.transform().position(position);
    object.transform().localScale(scale);
    return object.Add<MeshRenderer>(std::move(mesh), std::make_shared<Material>(color));
}

class SceneRenderTest : public RenderTest {};

}  // namespace

TEST_F(SceneRenderTest, TheSideOfASphereFacingTheSunIsBrighterThanTheSideAway) {
    Boot([](Scene& scene) {
        AddCamera(scene, {0, 0, -10}, {0, 0, 0});
        AddSun(scene, {0, 90, 0});  // shines along +x: lights the sphere's left side
        AddMesh(scene, Mesh::Sphere(), Color::white(), Vector3::zero(), Vector3(4, 4, 4));
    });
    int centre = kSize / 2, offset = kSize / 6;
    Color32 left = Pixel(centre - offset, centre), right = Pixel(centre + offset, centre);
    EXPECT_GT(Brightness(left), Brightness(right) + 120);
    EXPECT_GT(Brightness(right), 0) << "the ambient light still reaches the far side";
    EXPECT_EQ(Brightness(Pixel(2, 2)), 0) << "the background keeps the camera's colour";
}

TEST_F(SceneRenderTest, AMeshDrawsInItsMaterialColourUnderAFullLight) {
    Boot([](Scene& scene) {
        AddCamera(scene, {0, 10, 0}, {90, 0, 0});
        RenderSettings::ambientLight(Color::black());
        AddSun(scene, {90, 0, 0}).shadows = LightShadows::None;
        AddMesh(scene, Mesh::Plane(), Color(0.2f, 0.6f, 1.0f), Vector3::zero());
    });
    Color32 c = Pixel(kSize / 2, kSize / 2);
    EXPECT_NEAR(c.r, 51, 3);
    EXPECT_NEAR(c.g, 153, 3);
    EXPECT_NEAR(c.b, 255, 3);
}
