// Meshes, light, shadows, layers and smooth edges, checked on real pixels.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/graphics/detail/renderer.h"
#include "engine/graphics/overlay.h"
#include "engine/graphics/texture.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene_object.h"
#include "render_fixture.h"

using namespace engine;
using namespace velmora::testing;

namespace {

class SceneRenderTest : public RenderTest {};

// Pixel 48 of 96 shows the point the camera looks at. With the orthographic size of 3 the picture
// is 6 units across, so one unit is 16 pixels in these tests.
constexpr int kCentre = RenderTest::kSize / 2;

}  // namespace

TEST_F(SceneRenderTest, TheSideOfASphereFacingTheSunIsBrighterThanTheSideAway) {
    Boot([](Scene& scene) {
        AddCamera(scene, {0, 0, -10}, {0, 0, 0});
        AddSun(scene, {0, 90, 0});  // shines along +x: lights the sphere's left side
        AddMesh(scene, Mesh::Sphere(), Color::white(), Vector3::zero(), Vector3(4, 4, 4));
    });
    // Sixteen pixels, one unit to each side of the sphere's middle: far enough for the light to
    // differ clearly and still on the sphere.
    int offset = kSize / 6;
    Color32 left = Pixel(kCentre - offset, kCentre), right = Pixel(kCentre + offset, kCentre);
    EXPECT_GT(Brightness(left), Brightness(right) + 120);
    EXPECT_GT(Brightness(right), 0) << "the ambient light still reaches the far side";
    EXPECT_EQ(Brightness(Pixel(2, 2)), 0) << "the background keeps the camera's colour";
}

// With black ambient light and the sun straight above, the plane gets exactly its material colour:
// 0.2, 0.6 and 1.0 of 255 are 51, 153 and 255. The box is black and unlit, so what it shows is its
// emission alone, 0.5 * 255 or about 128.
TEST_F(SceneRenderTest, AMeshDrawsInItsMaterialColourUnderAFullLightAndEmissionAddsToIt) {
    Boot([](Scene& scene) {
        AddTopCamera(scene);
        RenderSettings::ambientLight(Color::black());
        // Without shadows the raised box cannot darken the plane where its colour is measured.
        AddSun(scene, {90, 0, 0}).shadows = LightShadows::None;
        AddMesh(scene, Mesh::Plane(), Color(0.2f, 0.6f, 1.0f), Vector3::zero());
        MeshRenderer& glowing = AddMesh(scene, Mesh::Box(), Color::black(), {2, 1, 2});
        glowing.material().emission = Color(0, 0.5f, 0);
        glowing.material().lit = false;
    });
    Color32 c = Pixel(kCentre, kCentre);
    EXPECT_NEAR(c.r, 51, 3);
    EXPECT_NEAR(c.g, 153, 3);
    EXPECT_NEAR(c.b, 255, 3);
    // Two units right and two up from the middle, where the glowing box stands.
    Color32 glow = Pixel(kCentre + kSize / 3, kCentre + kSize / 3);
    EXPECT_NEAR(glow.g, 128, 3);
    EXPECT_EQ(glow.r, 0);
}

TEST_F(SceneRenderTest, AMeshShadowsTheGroundBelowItOnlyWhenItCastsShadowsAndTheGroundReceives) {
    // The sun leans towards +z (the top of the picture), so the shadow of a board 3 units up falls about
    // 1.7 units above it on the screen, clear of the board itself.
    struct Case {
        bool casts, receives, shadowed;
    };
    for (Case c : {Case{true, true, true}, Case{false, true, false}, Case{true, false, false}}) {
        Boot([&](Scene& scene) {
            AddTopCamera(scene);
            AddSun(scene, {60, 0, 0});
            MeshRenderer& ground = AddMesh(scene, Mesh::Plane(), Color::gray(), Vector3::zero());
            // The ground must not shadow itself, so that the board is the only thing that can
            // darken it.
            ground.castShadows = false;
            ground.receiveShadows = c.receives;
            AddMesh(scene, Mesh::Box(), Color::white(), {0, 3, 0}, {2, 0.2f, 2}).castShadows = c.casts;
        });
        int pixelsPerUnit = kSize / 6;
        // Both samples are 2.2 units from the middle. The board reaches one unit out, and its
        // shadow covers roughly 0.7 to 2.7 units on the upper side, so one point is in shadow and
        // the mirrored one is open ground under the same light.
        Color32 inShadow = Pixel(kCentre, kCentre + static_cast<int>(2.2f * pixelsPerUnit));
        Color32 open = Pixel(kCentre, kCentre - static_cast<int>(2.2f * pixelsPerUnit));
        if (c.shadowed) {
            EXPECT_LT(Brightness(inShadow), Brightness(open) - 60);
        } else {
            EXPECT_NEAR(Brightness(inShadow), Brightness(open), 6)
                << "casts " << c.casts << ", receives " << c.receives;
        }
        // Ends this scene before the next pass boots another; assigning over it would leave both
        // alive while the new one is built.
        harness.reset();
    }
}

TEST_F(SceneRenderTest, AShadowFallsAlongTheSunWhicheverWayTheCameraIsTurned) {
    // The sun's map turns with the camera; the shadow must stay on the ground the sun points at.
    for (float yaw : {0.0f, 90.0f, 215.0f}) {
        Boot([&](Scene& scene) {
            AddCamera(scene, {0, 10, 0}, {90, yaw, 0});
            AddSun(scene, {60, 0, 0});
            MeshRenderer& ground = AddMesh(scene, Mesh::Plane(), Color::gray(), Vector3::zero());
            ground.castShadows = false;
            AddMesh(scene, Mesh::Box(), Color::white(), {0, 3, 0}, {2, 0.2f, 2});
        });
        // Finds a pixel through the camera's own projection, so the samples stay on the same
        // ground points at any yaw. The sun keeps pointing towards +z, so the shadow is at z = 2.2
        // in the world although its place on the screen turns.
        auto pixelAt = [&](Vector3 world) {
            Vector3 screen = Camera::main()->WorldToScreenPoint(world);
            return Pixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
        };
        EXPECT_LT(Brightness(pixelAt({0, 0, 2.2f})), Brightness(pixelAt({0, 0, -2.2f})) - 60)
            << "yaw " << yaw;
        harness.reset();
    }
}

// The red box stays on the default layer, seen by the first camera, and the blue one moves to the
// UI layer, seen by the second. Both show in one picture only if the second camera draws after the
// first and leaves its colours standing.
TEST_F(SceneRenderTest, ACameraDrawsOnlyTheLayersOfItsMaskAndCamerasDrawInDepthOrder) {
    Boot([](Scene& scene) {
        LayerMask::SetName(8, "Field");
        Camera& field = AddTopCamera(scene);
        field.cullingMask = LayerMask::GetMask({"Default"});
        AddSun(scene, {90, 0, 0}).shadows = LightShadows::None;
        MeshRenderer& red = AddMesh(scene, Mesh::Box(), Color::red(), {-1.5f, 0, 0});
        MeshRenderer& blue = AddMesh(scene, Mesh::Box(), Color::blue(), {1.5f, 0, 0});
        blue.object().layer(LayerMask::NameToLayer("UI"));
        // A second camera over the first draws the interface layer and keeps what is below.
        Camera& overlay = AddTopCamera(scene);
        // AddTopCamera tags each camera as main. Taking the tag off this one keeps Camera::main()
        // on the first camera, which the second half of the test changes.
        overlay.object().tag = "Untagged";
        overlay.depth = 1;
        // Clears depth but not colour: a full clear would wipe out the red box, and keeping the
        // depth could hide things of this layer behind the scene below.
        overlay.clearFlags = CameraClearFlags::Depth;
        overlay.cullingMask = LayerMask::GetMask({"UI"});
        red.object().name = "red";
    });
    int pixelsPerUnit = kSize / 6;
    // A box at 1.5 units from the middle is 1.5 * 16 = 24 pixels away.
    Color32 red = Pixel(kCentre - 3 * pixelsPerUnit / 2, kCentre);
    Color32 blue = Pixel(kCentre + 3 * pixelsPerUnit / 2, kCentre);
    EXPECT_GT(red.r, 100);
    EXPECT_LT(red.b, 20);
    EXPECT_GT(blue.b, 100);
    EXPECT_LT(blue.r, 20);
    EXPECT_EQ(stats().cameras, 2);

    Camera::main()->cullingMask = LayerMask::GetMask({"Field"});  // neither box is on it
    auto cameras = Camera::allCameras();
    // The last camera of the list is the one drawn on top. Without it nothing draws the blue box,
    // and the new mask of the main camera leaves out the red one, so both places must be black.
    cameras.back()->enabled(false);
    Frame();
    EXPECT_EQ(Brightness(Pixel(kCentre - 3 * pixelsPerUnit / 2, kCentre)), 0);
    EXPECT_EQ(Brightness(Pixel(kCentre + 3 * pixelsPerUnit / 2, kCentre)), 0);
}

TEST_F(SceneRenderTest, EdgesAreSmoothedByMultisampling) {
    Boot([](Scene& scene) {
        AddTopCamera(scene);
        AddSun(scene, {90, 0, 0}).shadows = LightShadows::None;
        RenderSettings::ambientLight(Color::black());
        SceneObject& box = AddMesh(scene, Mesh::Box(), Color::white(), Vector3::zero(), {3, 1, 3}).object();
        box.transform().eulerAngles({0, 30, 0});
    });
    int between = 0;
    for (int x = 0; x < kSize; ++x) {
        // The row lies ten pixels above the middle and crosses two slanted edges of the turned
        // box. The lit top is near 765 and the background is 0, so values between 40 and 725 can
        // come only from pixels that mix the two; one for each edge makes the two asked for.
        int b = Brightness(Pixel(x, kCentre + 10));
        if (b > 40 && b < 725) ++between;
    }
    EXPECT_GE(between, 2) << "a slanted edge blends into the background";
}

TEST_F(SceneRenderTest, SharedMeshesDrawInOneCallAndAMaterialTextureIsUploadedAgainAfterApply) {
    auto texture = std::make_shared<Texture2D>(2, 2);
    Boot([&](Scene& scene) {
        AddTopCamera(scene);
        AddSun(scene, {90, 0, 0}).shadows = LightShadows::None;
        RenderSettings::ambientLight(Color::white());
        for (Color32& p : texture->pixels()) p = Color32(255, 0, 0, 255);
        auto material = std::make_shared<Material>(Color::white(), false);
        material->mainTexture = texture.get();
        std::shared_ptr<Mesh> shared = Mesh::Box();
        for (int i = 0; i < 5; ++i) {
            MeshRenderer& box = AddMesh(scene, shared, Color::white(), {-2.0f + static_cast<float>(i), 0, 0});
            // AddMesh gave each box its own material. Sharing one here, along with the mesh, is
            // what lets the renderer join the five boxes into one draw call.
            box.sharedMaterial = material;
        }
    });
    EXPECT_GT(Pixel(kCentre, kCentre).r, 200);
    EXPECT_LT(Pixel(kCentre, kCentre).g, 30);
    EXPECT_EQ(stats().drawCalls, 1) << "five boxes of one mesh and material draw as one";

    for (Color32& p : texture->pixels()) p = Color32(0, 255, 0, 255);
    // Writing into pixels() changes the memory on the CPU side; Apply tells the renderer that its
    // uploaded copy is out of date.
    texture->Apply();
    Frame();
    EXPECT_GT(Pixel(kCentre, kCentre).g, 200);
    EXPECT_LT(Pixel(kCentre, kCentre).r, 30);
}

// Compares three ways to hold a mesh: one that frees its arrays after the upload, one that keeps
// them, and one that is empty from the start and filled by its remake callback. Each has a colour
// of its own, so one pixel tells whether it was drawn.
TEST_F(SceneRenderTest, AMeshThatKeepsNoArraysLetsThemGoOnceUploadedAndIsStillDrawn) {
    std::shared_ptr<Mesh> dropped = Mesh::Box(), kept = Mesh::Box(), remade = Mesh::Box();
    dropped->keepArrays = false;
    const Bounds bounds = dropped->bounds;
    // One that may never show lets its arrays go at once and makes them again when first drawn.
    int remakes = 0;
    remade->keepArrays = false;
    // The callback refills vertices, normals and triangles but not the bounds, which survive the
    // release. It has to restore the same shape, or the kept bounds would no longer match the
    // mesh.
    remade->remake = [&](Mesh& mesh) {
        ++remakes;
        Mesh box = *Mesh::Box();
        mesh.vertices = std::move(box.vertices);
        mesh.normals = std::move(box.normals);
        mesh.triangles = std::move(box.triangles);
    };
    remade->ReleaseArrays();
    Boot([&](Scene& scene) {
        AddTopCamera(scene);
        AddSun(scene, {90, 0, 0}).shadows = LightShadows::None;
        RenderSettings::ambientLight(Color::white());
        AddMesh(scene, dropped, Color(1, 0, 0), {-2, 0, 0});
        AddMesh(scene, kept, Color(0, 1, 0), {0, 0, 0});
        AddMesh(scene, remade, Color(0, 0, 1), {2, 0, 0});
    });
    // Boot has already drawn one frame, so the uploads are done and the arrays must be gone. The
    // capacity is checked because clearing a vector leaves its memory allocated.
    for (const auto& mesh : {dropped, remade}) {
        EXPECT_TRUE(mesh->vertices.empty() && mesh->triangles.empty() && mesh->normals.empty());
        EXPECT_EQ(mesh->vertices.capacity(), 0u) << "the room is given back, not only emptied";
        EXPECT_EQ(mesh->bounds.center, bounds.center);
        EXPECT_EQ(mesh->bounds.size(), bounds.size()) << "culling and placing still read the bounds";
    }
    EXPECT_FALSE(kept->vertices.empty());

    // Three further frames must come from the uploaded copies. If the renderer went back to the
    // arrays, the dropped mesh would vanish and the counter of remakes would rise above one.
    Frame(3);
    const int offset = kSize / 3;
    EXPECT_GT(Pixel(kCentre - offset, kCentre).r, 200) << "the upload is drawn in every later frame";
    EXPECT_GT(Pixel(kCentre, kCentre).g, 200);
    EXPECT_GT(Pixel(kCentre + offset, kCentre).b, 200);
    EXPECT_EQ(remakes, 1) << "made again for its first upload only";
    // A copy does not take over the settings that let the arrays go. Its owner may edit the
    // arrays, so they have to stay after an upload.
    Mesh copy(*dropped);
    EXPECT_TRUE(copy.keepArrays && !copy.remake) << "a copy is made to be changed";
}

TEST_F(SceneRenderTest, ATextureRunsAcrossAFaceAndAPaletteGivesEachFaceItsTexel) {
    // Two texels side by side; a quad whose corners reach across both, and two quads that each take one.
    auto texture = std::make_shared<Texture2D>(2, 1);
    texture->SetPixel(0, 0, Color32(255, 0, 0, 255));
    texture->SetPixel(1, 0, Color32(0, 0, 255, 255));
    // Without smoothing a sample takes the nearest texel, so the colours stay pure red and blue
    // instead of blending across the middle.
    texture->smooth = false;
    texture->Apply();
    // Builds a flat quad at height zero that faces up, from z = -1 to 1. The left and right pairs
    // of corners get one uv each, so the texture runs along x; equal uvs on both sides give the
    // whole quad a single colour.
    auto quad = [](float left, float right, Vector2 uvLeft, Vector2 uvRight) {
        auto mesh = std::make_shared<Mesh>();
        mesh->vertices = {{left, 0, -1}, {left, 0, 1}, {right, 0, 1}, {right, 0, -1}};
        mesh->normals.assign(4, Vector3::up());
        mesh->uv = {uvLeft, uvLeft, uvRight, uvRight};
        mesh->triangles = {0, 1, 2, 0, 2, 3};
        return mesh;
    };
    // Two quads merged into one mesh. Their uvs, 0.25 and 0.75, are the centres of the two texels,
    // so each quad takes a whole colour from the shared texture, and one material can serve many
    // colours.
    auto palette = std::make_shared<Mesh>();
    palette->Append(*quad(-2, -1, {0.25f, 0.5f}, {0.25f, 0.5f}), Matrix4x4::identity());
    palette->Append(*quad(-1, 0, {0.75f, 0.5f}, {0.75f, 0.5f}), Matrix4x4::identity());
    Boot([&](Scene& scene) {
        AddTopCamera(scene);
        AddSun(scene, {90, 0, 0}).shadows = LightShadows::None;
        auto material = std::make_shared<Material>(Color::white(), false);
        material->mainTexture = texture.get();
        AddMesh(scene, quad(0.2f, 2.2f, {0, 0.5f}, {1, 0.5f}), Color::white(), Vector3::zero())
            .sharedMaterial = material;
        AddMesh(scene, palette, Color::white(), Vector3::zero()).sharedMaterial = material;
    });
    const int unit = kSize / 6;  // the top camera sees 6 units across
    // The first two samples are on the wide quad, which starts at 0.2 and is 2 units long: about
    // 0.5 gives u = 0.15 in the red texel, and about 1.9 gives u = 0.84 in the blue one. The other
    // two, at -1.5 and -0.5, fall on the two palette quads.
    for (auto [x, red] : {std::pair{kCentre + unit / 2, true},
                          {kCentre + unit * 2 - 2, false},
                          {kCentre - unit * 3 / 2, true},
                          {kCentre - unit / 2, false}}) {
        Color32 c = Pixel(x, kCentre);
        EXPECT_GT(red ? c.r : c.b, 200) << "at x " << x;
        EXPECT_LT(red ? c.b : c.r, 30) << "at x " << x;
    }
}

TEST_F(SceneRenderTest, StillRenderersAreDrawnBackFromTheirKeptPictureAndAnyChangeShowsAtOnce) {
    // A still ground and post, and a board above them that moves: its shadow must keep falling on them.
    MeshRenderer *ground = nullptr, *post = nullptr, *board = nullptr;
    // Returns a builder for the same scene with still marking on or off. Each boot points ground,
    // post and board at its own objects, so the steps below, which capture those pointers by
    // reference, work on whichever scene is running.
    auto build = [&](bool still) {
        return [&, still](Scene& scene) {
            AddTopCamera(scene);
            AddSun(scene, {60, 0, 0});
            ground = &AddMesh(scene, Mesh::Plane(), Color::gray(), Vector3::zero());
            ground->castShadows = false;
            post = &AddMesh(scene, Mesh::Box(), Color::white(), {2, 1, -2}, {0.6f, 2, 0.6f});
            board = &AddMesh(scene, Mesh::Box(), Color::white(), {-1, 3, 0}, {1.5f, 0.2f, 1.5f});
            ground->still = post->still = still;
        };
    };
    auto picture = [&] {
        std::vector<Color32> pixels;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) pixels.push_back(Pixel(x, y));
        return pixels;
    };
    // Allows a brightness difference of 9 in 765 per pixel and four pixels beyond that in the
    // whole picture, since drawing back from a kept picture may round edges a little differently.
    // A stale shadow or a missing object covers far more pixels.
    auto expectSame = [&](const std::vector<Color32>& a, const std::vector<Color32>& b, const char* when) {
        int differ = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            differ += std::abs(Brightness(a[i]) - Brightness(b[i])) > 9 ? 1 : 0;
        EXPECT_LE(differ, 4) << when;
    };
    // Each step changes the scene in both runs; the still run must draw what the straight run draws.
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"standing", [] {}},
        {"the board moved",
         [&] {
             board->transform().position({1, 3, 1});
         }},
        {"the ground recoloured", [&] { ground->material().color = Color(0.5f, 0.15f, 0.15f); }},
        {"the post moved",
         [&] {
             post->transform().position({-2, 1, -1});
         }},
        {"the camera moved",
         [&] {
             Camera::main()->transform().position({0.5f, 10, 0});
         }},
        {"the post switched off", [&] { post->enabled(false); }},
    };
    std::vector<std::vector<Color32>> straight;
    Boot(build(false));
    // The changes add up: each step starts from the scene the one before left behind. The second
    // run therefore has to go through the steps in the same order for its pictures to match.
    for (auto& [when, change] : steps) {
        change();
        Frame();
        straight.push_back(picture());
    }
    harness.reset();

    Boot(build(true));
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // The change is made once and followed by three frames. The first shows whether the kept
        // picture is dropped at once, the later ones whether the new picture is kept and drawn
        // back correctly.
        steps[i].second();
        for (int frame = 0; frame < 3; ++frame) {  // drawn straight, then kept, then drawn back
            Frame();
            expectSame(picture(), straight[i], steps[i].first);
        }
        // Counted after the first step, where nothing has changed for several frames and the still
        // part is drawn back. The sum is 32, with 12 triangles for the board and 12 for its
        // shadow; the ground and the post are not drawn as meshes any more.
        if (i == 0) {
            EXPECT_EQ(stats().triangles, 12 + 12 + 2 + 2 + 2 * 2)
                << "the board, its shadow, the picture, the board's shadow on it and the kept depth under "
                   "the board, two rows of cells, are drawn";
        }
    }
}

TEST_F(SceneRenderTest, AnOverlayKeptOverStillSurfacesShowsAsOneDrawnOverThemEveryFrame) {
    // A shade over the top half, a panel and a marker that moves in every frame, and a board that moves
    // under their edges with its shadow: over the kept still ground the overlay is drawn again only where
    // the board and the marker are and were. An overlay laid out anew in every frame, by a quad off the
    // screen now and then, is never kept, and the two runs must show the same, sample for sample.
    auto shade = [](bool changing, int frame) {
        // The list is cleared and filled again on each call, with the same quads in the same
        // order. Only the marker's place depends on the frame number, unless `changing` adds the
        // extra quad.
        OverlayList& overlay = Overlay::current();
        overlay.Clear();
        auto quad = [&](float left, float bottom, float right, float top, Color32 color) {
            const OverlayVertex corners[] = {{{left, bottom}, {0, 0}, color},
                                             {{left, top}, {0, 1}, color},
                                             {{right, top}, {1, 1}, color},
                                             {{right, bottom}, {1, 0}, color}};
            overlay.AddQuad(nullptr, corners);
        };
        quad(0, kSize / 2, kSize, kSize, Color32(20, 30, 60, 120));
        quad(kSize / 3.0f + 0.5f, kSize / 4.0f, kSize * 2 / 3.0f, kSize * 3 / 4.0f, Color32(200, 40, 40, 90));
        // The marker takes four places in turn, 10.5, 19.5, 28.5 and 37.5, then jumps back. The
        // half pixel puts its edges inside pixels, where an error in redrawing part of a smoothed
        // edge would show.
        const float marker = 10.5f + static_cast<float>(frame % 4) * 9;
        quad(marker, 60, marker + 6, 70, Color32(250, 250, 80, 200));
        // Lies wholly left of the screen, so it colours no pixel. It still makes the list differ
        // from one frame to the next, which is enough to stop the overlay from being kept.
        if (changing && frame % 2 == 1) quad(-4, 0, -2, 1, Color32(0, 0, 0, 255));
    };
    std::vector<std::vector<Color32>> shown[2];
    for (bool kept : {false, true}) {
        SCOPED_TRACE(kept ? "kept" : "changing");
        MeshRenderer* board = nullptr;
        int frames = 0;
        // Filled before the boot because Boot draws a frame of its own, which would otherwise show
        // the overlay left by the run before.
        shade(!kept, frames);
        Boot([&](Scene& scene) {
            AddTopCamera(scene);
            AddSun(scene, {60, 0, 0});
            MeshRenderer& ground = AddMesh(scene, Mesh::Plane(), Color::gray(), Vector3::zero());
            ground.still = true;
            ground.castShadows = false;
            AddMesh(scene, Mesh::Box(), Color::white(), {2, 1, -2}, {0.6f, 2, 0.6f}).still = true;
            board = &AddMesh(scene, Mesh::Box(), Color(0.2f, 0.8f, 0.3f), {-1, 3, 0}, {1.2f, 0.2f, 1.2f});
        });
        for (Vector3 place : {Vector3(-1, 3, 0), Vector3(-0.6f, 3, 0.3f), Vector3(0.7f, 3, -0.2f)}) {
            board->transform().position(place);
            for (int frame = 0; frame < 3; ++frame) {  // straight, then kept, then drawn back
                // The frame number goes up in the same way in both runs, so picture i of one has
                // its marker where picture i of the other has it.
                shade(!kept, ++frames);
                Frame();
                std::vector<Color32> pixels;
                for (int y = 0; y < kSize; ++y)
                    for (int x = 0; x < kSize; ++x) pixels.push_back(Pixel(x, y));
                shown[kept].push_back(std::move(pixels));
            }
        }
        // Makes sure that the two runs really took different paths through the renderer; two runs
        // that both drew straight would agree and prove nothing.
        EXPECT_EQ(SharedDevice().renderer().keepsOverlaid(), kept);
        harness.reset();
    }
    // The overlay list exists apart from the harness and survives its reset, so it is emptied here
    // to keep these quads out of later tests.
    Overlay::current().Clear();
    ASSERT_EQ(shown[0].size(), shown[1].size());
    for (std::size_t i = 0; i < shown[0].size(); ++i) {
        int differ = 0;
        // Unlike the comparison of still pictures above, this one allows no difference at all, in
        // any of the nine pictures per run.
        for (std::size_t p = 0; p < shown[0][i].size(); ++p)
            differ += shown[0][i][p] != shown[1][i][p] ? 1 : 0;
        EXPECT_EQ(differ, 0) << "frame " << i;
    }
}

// The post is 2 high and the board, 0.2 thick, moves at a height of 1.5, so seen from above the
// post pierces it. Depth kept along with the still picture has to hide the board where the post's
// top is nearer to the camera.
TEST_F(SceneRenderTest, MovingThingsGoBehindTheKeptStillSurfaces) {
    // A still post stands out of a blue board that moves around it: the post's top must show through,
    // also where a second camera draws the board over the depth the first one left.
    for (bool second : {false, true}) {
        SCOPED_TRACE(second ? "a second camera" : "one camera");
        MeshRenderer* board = nullptr;
        Boot([&](Scene& scene) {
            Camera& camera = AddTopCamera(scene);
            AddSun(scene, {60, 0, 0}).shadows = LightShadows::None;
            AddMesh(scene, Mesh::Plane(), Color::gray(), Vector3::zero()).still = true;
            AddMesh(scene, Mesh::Box(), Color::white(), {0, 1, 0}, {1, 2, 1}).still = true;
            board = &AddMesh(scene, Mesh::Box(), Color(0.1f, 0.1f, 0.9f), {0, 1.5f, 0}, {3, 0.2f, 3});
            if (second) {
                constexpr int kBoards = 5;
                board->object().layer(kBoards);
                // Takes the board away from the first camera, so the second alone draws it,
                // against a depth that comes from the other camera.
                camera.cullingMask.value &= ~LayerMask::Of(kBoards).value;
                Camera& over = AddTopCamera(scene);
                over.depth = 1;
                // Keeps both colour and depth of the first camera. Clearing the depth would put
                // the board in front of the post's top.
                over.clearFlags = CameraClearFlags::Nothing;
                over.cullingMask = LayerMask::Of(kBoards);
            }
        });
        // Both cameras have the same place, direction and size, so the projection of the main one
        // gives the right pixel for either.
        auto at = [](Vector3 world) {
            Vector3 p = Camera::main()->WorldToScreenPoint(world);
            return std::pair{static_cast<int>(p.x), static_cast<int>(p.y)};
        };
        // Over the post first, so that the depth the board leaves there is nearer than the post's; then
        // around it, moving on while the post stays kept.
        const Vector3 places[] = {{0, 3, 0}, {0.1f, 3, 0}, {0, 1.5f, 0}, {0.1f, 1.5f, 0}, {0.2f, 1.5f, 0}};
        for (Vector3 place : places) {
            board->transform().position(place);
            Frame();
            // At height 3 the board hides the post, so there is nothing to check yet. These frames
            // only leave behind a depth that must not be mistaken for the post's afterwards.
            if (place.y > 2) continue;
            auto [topX, topY] = at({0, 2, 0});
            // One unit beside the board's middle is on its upper face and clear of the post, which
            // reaches 0.5 from its own middle, even with the board shifted by 0.2.
            auto [boardX, boardY] = at(place + Vector3(1, 0.1f, 0));
            EXPECT_GT(Pixel(topX, topY).r, 150) << "the post's top, the board at " << place.x;
            EXPECT_LT(Pixel(boardX, boardY).r, 60) << "the board beside the post at " << place.x;
            EXPECT_GT(Pixel(boardX, boardY).b, 100) << "the board beside the post at " << place.x;
        }
        harness.reset();
    }
}

// Revisions must differ between objects, not just between changes of one. A count starting from
// the same value in each object would give the old and the new mesh the same revision, and at a
// reused address the renderer would draw the old upload.
TEST(Revisions, AMeshOrTextureMadeWhereAnotherWasFreedIsNotTakenForIt) {
    // The renderer knows meshes and textures by address and revision, and a freed one's address comes back.
    auto mesh = std::make_unique<Mesh>();
    std::uint32_t before = mesh->revision();
    mesh = std::make_unique<Mesh>();
    EXPECT_NE(mesh->revision(), before);
    before = mesh->revision();
    // A change to an existing mesh needs a new revision too, since its address stays the same and
    // nothing else would mark the upload as old.
    mesh->Changed();
    EXPECT_NE(mesh->revision(), before);

    auto texture = std::make_unique<Texture2D>(1, 1);
    before = texture->revision();
    texture = std::make_unique<Texture2D>(1, 1);
    EXPECT_NE(texture->revision(), before);
}
