// The play field built alone, on the real renderer: the airports' pads, the ground themes, what the field
// costs to draw. With VELMORA_FIELD_PICTURES naming a folder, every airport is also saved in every theme
// as PNG, with a few aircraft over it, for looking at.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "core/field/camera_controller.h"
#include "core/field/environment_manager.h"
#include "core/field/landing_spot.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/device.h"
#include "engine/graphics/graphics_module.h"
#include "engine/graphics/grayscale_effect.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/texture.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_module.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "support/harness.h"
#include "world/flight_look.h"
#include "world/themes.h"
#include "world/world.h"

namespace velmora::testing {
namespace {

// The field's expected width rests on this shape: a view 400 units high is 400 * 576 / 1024 = 225
// units wide.
constexpr int kWidth = 576, kHeight = 1024;

/// Kept to the end of the process, as closing it would unload the driver before the leak checker looks.
engine::GraphicsDevice& Device() {
    // Opened on the first call and shared by the tests after it. release() gives up ownership, so
    // no destructor closes the device at exit. A failed open aborts the process, since there would
    // be nothing for the returned reference to refer to.
    static engine::GraphicsDevice* device = [] {
        std::string error;
        auto opened = engine::GraphicsDevice::Open({}, error);
        if (!opened) {
            ADD_FAILURE() << error;
            std::abort();
        }
        return opened.release();
    }();
    return *device;
}

// Builds the field without the rest of the game, anew for each test, with the graphics and physics
// modules only. The graphics device is the one thing that outlives a test.
class FieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the build, so that whatever the build or the first frame derives from the
        // screen uses this size.
        engine::Screen::SetResolution(kWidth, kHeight);
        engine::GraphicsDevice* device = &Device();
        harness = std::make_unique<Harness>(
            [this](engine::Scene& scene) {
                world = std::make_unique<world::World>(scene, "assets/");
                world::BuildField(*world);
                // Runs inside the build, after the field exists and before the first frame, so
                // what it adds is there from the start.
                if (more) more(*world);
            },
            std::vector<std::function<std::unique_ptr<engine::Module>()>>{
                [device] { return std::make_unique<engine::GraphicsModule>(device); },
                [] { return std::make_unique<engine::PhysicsModule>(); }});
        harness->Step();
    }
    void TearDown() override {
        // The harness goes before the world, the same order in which the members would be
        // destroyed on their own. Both resets do nothing on an empty pointer, so a test may call
        // TearDown itself.
        harness.reset();
        world.reset();
    }

    EnvironmentManager& environment() { return *world->environment; }

    /// Shows the airport alone, as the start of one of its stages does.
    void ShowAirport(std::size_t index) {
        for (std::size_t i = 0; i < environment().airports.size(); ++i)
            environment().airports[i]->SetActive(i == index);
        // The switch shows its full effect only after a frame: a test that calls this may then
        // expect the hidden airports' ground to be gone and the shown one's to be there.
        harness->Step();
    }

    // Passing true includes inactive objects, so the pads of a hidden airport are found as well.
    std::vector<LandingSpot*> PadsOf(std::size_t airport) {
        return environment().airports[airport]->GetComponentsInChildren<LandingSpot>(true);
    }

    // Empty by default. SetUp reads it, so a test that wants extras has to tear the field down,
    // set this and build again.
    std::function<void(world::World&)> more;
    std::unique_ptr<world::World> world;
    std::unique_ptr<Harness> harness;
};

TEST_F(FieldTest, TheCameraLooksDownOnAFieldOfTheViewBelowTheHudBand) {
    ASSERT_TRUE(world->mainCamera && world->cameraController);
    EXPECT_EQ(engine::Camera::main(), world->mainCamera.get());
    EXPECT_TRUE(world->mainCamera->orthographic);
    // The view spans z from -200 to 200; without the HUD's 50 units the field ends at 150, which
    // makes it 350 deep.
    const engine::Bounds field = CameraController::GameBounds();
    EXPECT_NEAR(field.size().x, 225, 0.01);
    EXPECT_NEAR(field.size().z, 350, 0.01);
    EXPECT_NEAR(field.max().z, 150, 0.01) << "the top 50 units are the HUD's";
    EXPECT_NEAR(field.min().z, -200, 0.01);
}

TEST_F(FieldTest, EveryAirportHasOnePadOfEachTypeInsideThePlayFieldAndApartFromTheOthers) {
    const auto& airports = environment().airports;
    ASSERT_EQ(airports.size(), 5u);
    ASSERT_EQ(world->landingSpotRoot.get(), &airports[0]->transform().parent()->object());
    int oneWay = 0;
    for (std::size_t a = 0; a < airports.size(); ++a) {
        ShowAirport(a);
        SCOPED_TRACE(airports[a]->name);
        const engine::Bounds field = CameraController::GameBounds();
        std::multiset<AircraftType> types;
        // Each pad is compared with those seen before it, so every pair within an airport is
        // checked once.
        std::vector<engine::Bounds> taken;
        for (LandingSpot* pad : PadsOf(a)) {
            types.insert(pad->type);
            ASSERT_TRUE(pad->col && pad->col->isTrigger());
            ASSERT_TRUE(pad->highlight && pad->landPoint && pad->aSource);
            EXPECT_NE(pad->landSound, nullptr);
            EXPECT_GT(pad->landDuration, 0);
            EXPECT_FALSE(pad->highlight->activeSelf()) << "a pad wakes unlit";
            const engine::Bounds b = pad->col->bounds();
            EXPECT_TRUE(b.min().x >= field.min().x && b.max().x <= field.max().x &&
                        b.min().z >= field.min().z && b.max().z <= field.max().z)
                << pad->object().name << " reaches out of the field";
            EXPECT_TRUE(b.min().y < 0 && b.max().y > 0) << "bodies fly at y = 0 and must touch it";
            const engine::Vector3 mark = pad->MarkedLandSpot(), land = pad->landPoint->position();
            // Both points are tested at y = 0, because the landing point lies below -20 and only
            // its place on the plan matters here.
            EXPECT_TRUE(b.Contains({mark.x, 0, mark.z}) && b.Contains({land.x, 0, land.z}));
            EXPECT_LT(land.y, -20) << "a landing ends on the pad, well below the flight";
            for (const engine::Bounds& other : taken) {
                // A copy is grown, so the bounds kept in the list stay true for the pads still to
                // come.
                engine::Bounds apart = other;
                apart.Expand(20);
                EXPECT_FALSE(apart.Intersects(b)) << pad->object().name << " crowds another pad";
            }
            taken.push_back(b);
            if (pad->restrictLandAngle) {
                ++oneWay;
                EXPECT_GE(a, 3u) << "one-way pads belong to the later airports";
                EXPECT_NE(pad->type, AircraftType::Helicopter);
            }
        }
        // Takes the first renderer found under the airport as its scenery, so the order in which
        // the airport is built matters. Passing false skips inactive objects, which is why the
        // airport has to be on show.
        const auto* scenery = airports[a]->GetComponentsInChildren<engine::MeshRenderer>(false).front();
        EXPECT_LT(scenery->bounds().max().y, world::kAircraftAltitude - 4)
            << "no roof reaches a flying model";
        for (LandingSpot* pad : PadsOf(a)) {
            const float y = pad->highlight->transform().position().y;
            EXPECT_TRUE(y > scenery->bounds().max().y && y < world::kAircraftAltitude - 4)
                << "a lit highlight shows over the scenery and under what flies";
        }
        // A multiset keeps duplicates, so an airport with a second plane pad would fail here where
        // a plain set would let it through.
        EXPECT_EQ(types, (std::multiset<AircraftType>{AircraftType::Plane, AircraftType::Helicopter,
                                                      AircraftType::Jet}));
    }
    // The checks above leave room for four at most: the plane and the jet pad of the last two
    // airports.
    EXPECT_GE(oneWay, 3);
}

TEST_F(FieldTest, ThemesCycleAndRepaintTheGroundAndTheSceneryTogether) {
    ShowAirport(0);
    auto& themes = environment().groundMats;
    ASSERT_EQ(themes.size(), 4u);
    auto* effect = world->mainCamera->GetComponent<engine::GrayscaleEffect>();
    ASSERT_NE(effect, nullptr);
    const engine::MeshRenderer* scenery =
        environment().airports[0]->GetComponentsInChildren<engine::MeshRenderer>(false).front();
    std::set<const engine::Texture2D*> palettes;
    int greyscale = 0;
    // Each round checks the current theme before moving on, so four rounds visit four themes from
    // whatever index the field starts at, and index 3 has to wrap to 0.
    for (int step = 0; step < 4; ++step) {
        const int now = environment().groundMatIndex;
        EXPECT_EQ(environment().ground->sharedMaterial.get(), themes[now].material);
        EXPECT_EQ(scenery->sharedMaterial.get(), themes[now].material) << "the scenery follows the ground";
        EXPECT_EQ(effect->enabled(), themes[now].grayscale);
        if (themes[now].grayscale) {
            ++greyscale;
            EXPECT_NE(effect->textureRamp, nullptr);
        }
        palettes.insert(themes[now].material->mainTexture);
        environment().SetNextGroundMaterial();
        harness->Step();
        EXPECT_EQ(environment().groundMatIndex, (now + 1) % 4);
    }
    // The set holds texture pointers, so two themes sharing one palette would leave fewer than
    // four.
    EXPECT_EQ(palettes.size(), 4u) << "each theme paints the place its own way";
    EXPECT_EQ(greyscale, 1);
}

/// Only the airport on show holds its painted ground; one shown again is painted as it was, to the pixel.
TEST_F(FieldTest, AHiddenAirportLetsItsGroundGoAndComesBackTheSame) {
    // Looks the renderer up among inactive objects too, as it is asked about airports that are
    // hidden.
    auto scenery = [this](std::size_t airport) {
        return environment().airports[airport]->GetComponentsInChildren<engine::MeshRenderer>(true).front();
    };
    ShowAirport(2);
    // Both pictures are read after the same number of frames since the switch, one in ShowAirport
    // and two here, so they can be compared pixel by pixel.
    harness->Step(2);
    const std::unique_ptr<engine::Texture2D> first = Device().ReadFrame();
    ASSERT_TRUE(first);
    // The count is kept rather than the mesh, which is let go when the airport is hidden.
    const std::size_t vertices = scenery(2)->mesh->vertices.size();
    ShowAirport(3);
    EXPECT_EQ(scenery(2)->mesh, nullptr) << "the hidden airport's ground is let go";
    ASSERT_NE(scenery(3)->mesh, nullptr);
    for (std::size_t a = 0; a < environment().airports.size(); ++a) {
        if (a != 3) {
            EXPECT_EQ(scenery(a)->mesh, nullptr) << "airport " << a;
        }
    }
    ShowAirport(2);
    harness->Step(2);
    ASSERT_NE(scenery(2)->mesh, nullptr);
    EXPECT_EQ(scenery(2)->mesh->vertices.size(), vertices);
    const std::unique_ptr<engine::Texture2D> again = Device().ReadFrame();
    ASSERT_TRUE(again);
    EXPECT_TRUE(first->pixels() == again->pixels()) << "painted again, the airport looks as it did";
}

/// The field costs a handful of draw calls even with every highlight lit: the ground, the airport's
/// scenery and its shadow, one a highlight, and in the frame that keeps the still picture, the picture;
/// drawn from the picture, its depth under the highlights.
TEST_F(FieldTest, TheBusiestAirportDrawsInAFewCalls) {
    int most = 0;
    for (std::size_t a = 0; a < environment().airports.size(); ++a) {
        ShowAirport(a);
        // Lit before the step, so the frame that is counted draws them. Those of the airport
        // before stay lit but are hidden along with it.
        for (LandingSpot* pad : PadsOf(a)) pad->highlight->SetActive(true);
        harness->Step();
        most = std::max(most, engine::Loop::Find<engine::GraphicsModule>()->stats().drawCalls);
    }
    // With three pads, the list above comes to 3 for the ground, scenery and shadow, 3 for the
    // highlights and 1 for the picture: 7, one below the limit.
    EXPECT_LE(most, 8);
}

TEST(ThemePaint, SceneryColoursReadTheirSwatchAndOtherColoursStay) {
    engine::Mesh mesh;
    mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    const engine::Color32 runway(75, 83, 97, 255);
    // A swatch's colour in a mesh marks a place in the palette. The plain colour sits between two
    // swatches of the same triangle, so the choice has to be made for each vertex, not for each
    // triangle.
    mesh.colors = {world::SwatchColour(world::Swatch::Leaf), runway,
                   world::SwatchColour(world::Swatch::Water)};
    mesh.triangles = {0, 1, 2};
    const std::shared_ptr<engine::Mesh> painted = world::PaintForThemes(mesh);
    EXPECT_EQ(painted->uv[0], world::SwatchUv(world::Swatch::Leaf));
    EXPECT_EQ(painted->colors[0], engine::Color32(255, 255, 255, 255)) << "the palette gives the colour";
    EXPECT_EQ(painted->uv[1], world::PlainUv());
    EXPECT_EQ(painted->colors[1], runway);
    EXPECT_EQ(painted->uv[2], world::SwatchUv(world::Swatch::Water));
    // Without this, the checks above would still pass if both swatches read the same spot of the
    // palette.
    EXPECT_NE(world::SwatchUv(world::Swatch::Leaf), world::SwatchUv(world::Swatch::Water));
}

/// Aircraft of each type at their flying height, one of them coming down onto a pad, for the pictures.
void AddTraffic(world::World& w) {
    struct Flyer {
        const char* model;
        engine::Vector3 at;
        float yaw;
        float scale;
    };
    const float high = world::kAircraftAltitude;
    // Only the last flyer leaves the flying height: it is 15 units lower and drawn at three
    // quarters of its size.
    const Flyer flyers[] = {
        {"plane_a", {-10, high, 60}, 200, 1},  {"jet_b", {30, high, -40}, 60, 1},
        {"heli_a", {-40, high, -120}, 330, 1}, {"plane_b", {70, high, 120}, 250, 1},
        {"jet_a", {-80, high, 110}, 150, 1},   {"heli_b", {20, high - 15, 80}, 20, 0.75f}};
    for (const Flyer& f : flyers) {
        engine::SceneObject& object = w.scene.CreateObject(f.model);
        object.transform().position(f.at);
        object.transform().eulerAngles({0, f.yaw, 0});
        object.transform().localScale(engine::Vector3::one() * f.scale);
        object.Add<engine::MeshRenderer>(w.Model(f.model), std::make_shared<engine::Material>());
    }
}

TEST_F(FieldTest, PicturesOfEveryAirportInEveryTheme) {
    const char* folder = std::getenv("VELMORA_FIELD_PICTURES");
    // An unset variable and an empty one both skip the test, so an ordinary run writes no
    // pictures.
    if (folder == nullptr || *folder == '\0') GTEST_SKIP() << "set VELMORA_FIELD_PICTURES to a folder";
    // The framework has already built a field without traffic, so it is taken down and built again
    // with it. The framework's own TearDown later clears this second one.
    TearDown();
    more = AddTraffic;
    SetUp();
    for (std::size_t a = 0; a < environment().airports.size(); ++a) {
        ShowAirport(a);
        PadsOf(a).front()->highlight->SetActive(true);
        for (std::size_t t = 0; t < environment().groundMats.size(); ++t) {
            // ApplyTheme is handed only the theme, so the index is set beside it to keep the two
            // in step.
            environment().groundMatIndex = static_cast<int>(t);
            environment().ApplyTheme(environment().groundMats[t]);
            harness->Step(8);
            const auto stats = engine::Loop::Find<engine::GraphicsModule>()->stats();
            std::printf("airport %zu theme %zu: %d draw calls, %d triangles\n", a + 1, t + 1, stats.drawCalls,
                        stats.triangles);
            std::unique_ptr<engine::Texture2D> frame = Device().ReadFrame();
            ASSERT_TRUE(frame);
            std::vector<unsigned char> png = frame->EncodeToPNG();
            // Names count from 1, so the first airport in the fourth theme is saved as
            // airport1_theme4.png; five airports in four themes give 20 pictures. Binary mode
            // keeps the bytes of the PNG from being altered as line ends on platforms that
            // translate them.
            std::ofstream(std::string(folder) + "/airport" + std::to_string(a + 1) + "_theme" +
                              std::to_string(t + 1) + ".png",
                          std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        }
    }
}

}  // namespace
}  // namespace velmora::testing
