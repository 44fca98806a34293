// Particles, trails, render textures, read-back, the greyscale ramp and the interface overlay on real
// pixels, and what they cost in draw calls.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/base/memory.h"
#include "engine/graphics/grayscale_effect.h"
#include "engine/graphics/overlay.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/texture.h"
#include "engine/graphics/trail_renderer.h"
#include "engine/scene/scene_object.h"
#include "render_fixture.h"
#include "support/log_capture.h"

using namespace engine;
using namespace velmora::testing;

namespace {

// The picture is square, so one number serves for both axes: 96 / 2 = 48.
constexpr int kCentre = RenderTest::kSize / 2;

class EffectsRenderTest : public RenderTest {
protected:
    // The overlay is reached through a static call and not owned by the fixture. Quads left in it
    // could show in the next test's pixels and draw counts.
    void TearDown() override {
        Overlay::current().Clear();
        RenderTest::TearDown();
    }
};

// Makes a still blob whose place on the screen can be worked out: one burst of 20 particles at
// time 0, without speed or emitter shape, each 1.5 units wide and living 10 seconds, longer than
// these tests look. The scene owns the system; the reference is for changing it further.
ParticleSystem& AddSparks(Scene& scene, Vector3 at, Color color) {
    SceneObject& object = scene.CreateObject("sparks");
    object.transform().position(at);
    ParticleSystem& system = object.Add<ParticleSystem>();
    system.main.startSpeed = 0;
    system.main.startSize = 1.5f;
    system.main.startLifetime = 10;
    system.main.startColor = color;
    system.shape.enabled = false;
    system.emission.rateOverTime = 0;
    system.emission.bursts.push_back({0, 20});
    return system;
}

// Every corner gets the texture coordinate (0, 0), so a textured rectangle shows one texel's
// colour. That is enough here, as the texture used with it has a single colour.
OverlayVertex Corner(float x, float y, Color32 color) {
    return {{x, y}, {0, 0}, color};
}

// Adds a rectangle in screen pixels, its corners in order round the outline from (x, y). A null
// texture means plain colour.
void AddRect(const Texture2D* texture, Rect r, Color32 color) {
    const OverlayVertex corners[4] = {Corner(r.x, r.y, color), Corner(r.x, r.yMax(), color),
                                      Corner(r.xMax(), r.yMax(), color), Corner(r.xMax(), r.y, color)};
    Overlay::current().AddQuad(texture, corners);
}

}  // namespace

TEST_F(EffectsRenderTest, ParticlesOfManySystemsAndTexturesDrawAsOneCallInTheirStartColour) {
    Texture2D square(8, 8);
    for (Color32& p : square.pixels()) p = Color32(255, 255, 255, 255);
    Boot([&](Scene& scene) {
        AddTopCamera(scene);
        AddSparks(scene, {-1.5f, 0, 0}, Color::red());
        ParticleSystem& textured = AddSparks(scene, {0, 0, 0}, Color::green());
        // Its own material and texture would normally cost this system a draw call of its own; the
        // count of 1 below shows that it is batched with the others.
        textured.material = std::make_shared<Material>();
        textured.material->mainTexture = &square;
        AddSparks(scene, {1.5f, 0, 0}, Color::blue());
    });
    Frame();
    // The view is 6 units wide, so a unit is 96 / 6 = 16 pixels, and the outer systems at 1.5
    // units lie 24 pixels either side of the centre.
    int pixelsPerUnit = kSize / 6;
    EXPECT_GT(Pixel(kCentre - 3 * pixelsPerUnit / 2, kCentre).r, 150);
    EXPECT_GT(Pixel(kCentre, kCentre).g, 150);
    EXPECT_GT(Pixel(kCentre + 3 * pixelsPerUnit / 2, kCentre).b, 150);
    EXPECT_EQ(stats().drawCalls, 1);
}

TEST_F(EffectsRenderTest, TrailsDrawBehindTheirObjectsAndAllOfThemTakeOneCall) {
    std::vector<Ref<TrailRenderer>> trails;
    Boot([&](Scene& scene) {
        AddTopCamera(scene);
        for (int i = 0; i < 3; ++i) {
            SceneObject& object = scene.CreateObject("craft");
            object.transform().position({-2, 0, -2.0f + 2.0f * static_cast<float>(i)});
            TrailRenderer& trail = object.Add<TrailRenderer>();
            trail.widthMultiplier = 0.5f;
            trail.colorGradient = Gradient::Constant(Color::yellow());
            trails.emplace_back(trail);
        }
    });
    // Twenty steps of 0.2 carry each object from x = -2 to x = 2. A frame follows each step, so
    // the trail is drawn out along the path and not in one jump.
    for (int step = 0; step < 20; ++step) {
        for (auto& trail : trails) {
            Vector3 p = trail->transform().position();
            trail->transform().position(p + Vector3(0.2f, 0, 0));
        }
        Frame();
    }
    // 8 pixels left of the centre is x = -0.5, which the object has passed by now.
    Color32 behind = Pixel(kCentre - kSize / 12, kCentre);  // on the middle trail's path
    EXPECT_GT(behind.r, 150);
    EXPECT_GT(behind.g, 150);
    EXPECT_LT(behind.b, 60);
    // 8 pixels up is z = 0.5, while the middle trail is 0.5 wide and ends at 0.25; the next one
    // lies around z = 2.
    EXPECT_EQ(Brightness(Pixel(kCentre, kCentre + kSize / 12)), 0) << "nothing between the trails";
    EXPECT_EQ(stats().drawCalls, 1);
}

TEST_F(EffectsRenderTest, ACameraRendersIntoATextureThatReadsBackAndEncodesAsJpg) {
    auto target = std::make_unique<RenderTexture>(32, 32);
    Camera* snapshot = nullptr;
    Boot([&](Scene& scene) {
        snapshot = &AddTopCamera(scene);
        // Without the main camera's tag, Camera::main() does not pick up the snapshot camera.
        snapshot->object().tag = "Untagged";
        snapshot->backgroundColor = Color(0, 0, 1);
        snapshot->targetTexture = target.get();
        snapshot->object().SetActive(false);  // between shots its object is inactive
        AddSun(scene, {90, 0, 0});
        // Unlit, so that the colours read back can be compared exactly.
        AddMesh(scene, Mesh::Box(), Color::red(), Vector3::zero(), {2, 2, 2}).material().lit = false;
    });
    EXPECT_EQ(Brightness(Pixel(kCentre, kCentre)), 0) << "the screen has no camera";

    // Render draws on request, even though the camera's object is inactive and takes no part in
    // the frames.
    snapshot->Render();
    Texture2D shot(32, 32);
    // ReadPixels reads from the active render texture, so the target is set before the call and
    // taken off afterwards, which leaves the screen as the source again.
    RenderTexture::active(target.get());
    ASSERT_TRUE(ReadPixels(shot, Rect(0, 0, 32, 32), 0, 0));
    RenderTexture::active(nullptr);
    EXPECT_EQ(shot.GetPixel(16, 16), Color32(255, 0, 0, 255));
    EXPECT_EQ(shot.GetPixel(1, 1), Color32(0, 0, 255, 255));
    EXPECT_TRUE(shot.dirty()) << "the copy is applied";

    Texture2D small(8, 8);
    RenderTexture::active(target.get());
    LogCapture log;
    EXPECT_FALSE(ReadPixels(small, Rect(0, 0, 32, 32), 0, 0)) << "32 pixels do not fit in 8";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "do not fit"));
    RenderTexture::active(nullptr);

    std::vector<unsigned char> jpg = shot.EncodeToJPG();
    ASSERT_GT(jpg.size(), 100u);
    // FF D8 is the marker that starts every JPEG file.
    EXPECT_EQ(jpg[0], 0xFF);
    EXPECT_EQ(jpg[1], 0xD8);
    std::string path = harness->dataFolder() + "/share.jpg";
    // The stream is a temporary: it is flushed and closed at the end of this statement, before
    // Load opens the file.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(jpg.data()), static_cast<std::streamsize>(jpg.size()));
    auto decoded = Texture2D::Load(path);
    ASSERT_NE(decoded, nullptr);
    Color32 centre = decoded->GetPixel(16, 16);
    // JPEG is lossy, so the red is checked by bounds and not exactly.
    EXPECT_GT(centre.r, 220);
    EXPECT_LT(centre.b, 40);
}

TEST_F(EffectsRenderTest, AReleasedShotsTargetGivesItsMemoryBackThoughTheDriverWouldHoldIt) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's allocator keeps freed blocks aside";
#endif
    // A shot as the game takes one: its camera renders into a multisampled target of 512 pixels (8 MB of
    // samples), the picture is read, the target released, and the screen drawn on.
    auto target = std::make_unique<RenderTexture>(512, 512, 24);
    Camera* snapshot = nullptr;
    Boot([&](Scene& scene) {
        AddTopCamera(scene);
        snapshot = &AddTopCamera(scene);
        snapshot->object().tag = "Untagged";
        snapshot->targetTexture = target.get();
        snapshot->object().SetActive(false);
        AddMesh(scene, Mesh::Box(), Color::red(), Vector3::zero(), {2, 2, 2}).material().lit = false;
    });
    // The heap's free room is handed back before each reading, as the game's frame loop does once a second:
    // a buffer that came from that room and went back to it is no longer resident then.
    ReturnFreedMemory();
    // The mark is taken before the first shot, while the target has not been drawn into.
    const std::size_t before = ResidentBytes();
    // Made after the mark, so its 512 * 512 * 4 bytes = 1 MB count against the 4 MB allowed below.
    Texture2D shot(512, 512);
    // The second round draws into a target already released once: it must come back to life, and
    // two shots must not leave twice the memory behind.
    for (int round = 0; round < 2; ++round) {
        snapshot->object().SetActive(true);
        Frame();
        snapshot->Render();
        RenderTexture::active(target.get());
        ASSERT_TRUE(ReadPixels(shot, Rect(0, 0, 512, 512), 0, 0));
        RenderTexture::active(nullptr);
        snapshot->object().SetActive(false);
        // Released after the pixels are read and the target is no longer active; the frames that
        // follow give the driver work that lets it finish with the samples.
        target->Release();
        Frame(3);
    }
    EXPECT_EQ(shot.GetPixel(256, 256).r, 255) << "the shot was drawn";
    // On a busy machine the driver may carry out the frames after the release a little late and let the
    // samples go a few frames on; held for good, they never go.
    bool givenBack = false;
    // Stops at the first reading that is low enough, so the 60 frames are spent in full only when
    // the memory stays held.
    for (int frame = 0; frame < 60 && !givenBack; ++frame) {
        ReturnFreedMemory();
        // The margin is half of the 8 MB of samples: held samples would exceed it, while the
        // picture and small allocations fit.
        givenBack = ResidentBytes() < before + 4 * 1024 * 1024;
        if (!givenBack) Frame();
    }
    EXPECT_TRUE(givenBack) << "the samples of the released target stay held";
}

TEST_F(EffectsRenderTest, TheScreenReadsBackAsATexture) {
    Boot([](Scene& scene) { AddTopCamera(scene).backgroundColor = Color(0, 1, 0); });
    auto shot = ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_NE(shot, nullptr);
    // The shot has the picture's size, 96, and not that of the window it is shown in.
    EXPECT_EQ(shot->width(), kSize);
    EXPECT_EQ(shot->GetPixel(3, 3), Color32(0, 255, 0, 255));
}

TEST_F(EffectsRenderTest, TheGreyscaleEffectTonesTheCameraThroughItsRampAndLeavesTheInterfaceAlone) {
    Texture2D ramp(2, 1);  // black maps to dark blue, white to yellow
    ramp.SetPixel(0, 0, Color32(0, 0, 128, 255));
    ramp.SetPixel(1, 0, Color32(255, 255, 0, 255));
    GrayscaleEffect* effect = nullptr;
    Boot([&](Scene& scene) {
        Camera& camera = AddTopCamera(scene);
        camera.backgroundColor = Color::white();
        effect = &camera.object().Add<GrayscaleEffect>();
        AddMesh(scene, Mesh::Box(), Color::red(), Vector3::zero(), {2, 2, 2}).material().lit = false;
    });
    Color32 red = Pixel(kCentre, kCentre);
    // No ramp is set yet, so the effect gives plain grey: 0.299 * 255 is about 76.
    EXPECT_NEAR(red.r, 76, 3) << "red by its luminance";
    EXPECT_EQ(red.r, red.g);
    EXPECT_EQ(red.g, red.b);

    effect->textureRamp = &ramp;
    // Were the overlay drawn before the effect, this red would be toned by the ramp as well.
    AddRect(nullptr, Rect(0, 0, 8, 8), Color32(255, 0, 0, 255));
    Frame();
    // The far corner shows the white background, clear of both the box and the rectangle.
    Color32 white = Pixel(kSize - 3, kSize - 3);
    EXPECT_GT(white.r, 240);
    EXPECT_GT(white.g, 240);
    EXPECT_LT(white.b, 20);
    EXPECT_EQ(Pixel(3, 3), Color32(255, 0, 0, 255)) << "the interface keeps its colour";

    effect->enabled(false);
    Frame();
    EXPECT_EQ(Pixel(kSize - 3, kSize - 3), Color32(255, 255, 255, 255));
}

TEST_F(EffectsRenderTest, TheOverlayDrawsInOneCallAndNothingWhenEmptyOrTransparent) {
    Texture2D checker(2, 2);
    for (Color32& p : checker.pixels()) p = Color32(0, 255, 255, 255);
    Boot([](Scene& scene) { AddTopCamera(scene); });
    // Clearing the background is no draw call, so any count above 0 later comes from the overlay.
    int scene = stats().drawCalls;
    EXPECT_EQ(scene, 0);

    AddRect(nullptr, Rect(0, 0, 96, 96), Color32(255, 255, 255, 0));
    Frame();
    EXPECT_EQ(stats().drawCalls, 0) << "a fully transparent screen costs nothing";

    // Drops the transparent rectangle, so that the next count covers just the four below.
    Overlay::current().Clear();
    AddRect(nullptr, Rect(0, 0, 10, 10), Color32(255, 0, 0, 255));
    AddRect(nullptr, Rect(20, 0, 10, 10), Color32(0, 255, 0, 255));
    // Placed between plain rectangles on purpose: if a change of texture broke the batch, this
    // would take three calls.
    AddRect(&checker, Rect(40, 0, 10, 10), Color32(255, 255, 255, 255));
    AddRect(nullptr, Rect(60, 0, 10, 10), Color32(0, 0, 255, 128));
    Frame();
    EXPECT_EQ(stats().drawCalls, 1) << "plain, textured and plain share the atlas";
    EXPECT_EQ(Pixel(5, 5), Color32(255, 0, 0, 255));
    EXPECT_EQ(Pixel(25, 5), Color32(0, 255, 0, 255));
    EXPECT_EQ(Pixel(45, 5), Color32(0, 255, 255, 255));
    EXPECT_NEAR(Pixel(65, 5).b, 128, 2) << "half transparent over black";
}

TEST_F(EffectsRenderTest, OpeningADeviceFailsWithOneSentenceNamingTheCause) {
    // Opens the shared device before the failing ones, so that the last check can tell whether
    // they disturbed it.
    SharedDevice();
    std::string folder = (std::filesystem::temp_directory_path() / "velmora-broken-shaders").string();
    std::filesystem::create_directories(folder);
    for (const char* name : {"lit.vert", "lit.frag"}) {
        // The real shaders are copied first and the fragment shader is then overwritten, so the
        // vertex shader still compiles and the error must name lit.frag. The source path is
        // relative: the test has to run from the folder that holds assets.
        std::filesystem::copy_file("assets/shaders/" + std::string(name), folder + "/" + name,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    std::ofstream(folder + "/lit.frag") << "#version 300 es\nthis is not a shader\n";
    struct Case {
        DeviceOptions options;
        std::string fragment;
    };
    DeviceOptions noDisplay;
    // With offscreen drawing ruled out, this case counts on there being no display where the tests
    // run.
    noDisplay.allowOffscreen = false;
    DeviceOptions broken;
    broken.shaderFolder = folder;
    DeviceOptions missing;
    missing.shaderFolder = folder + "/nowhere";
    for (const Case& c : {Case{noDisplay, "No display"}, Case{broken, folder + "/lit.frag does not compile"},
                          Case{missing, folder + "/nowhere/lit.vert is missing"}}) {
        std::string error;
        EXPECT_EQ(GraphicsDevice::Open(c.options, error), nullptr);
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
        EXPECT_EQ(error.back(), '.') << "one sentence: " << error;
        // A shader compiler's log may span several lines; the message must still be a single one.
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
    std::filesystem::remove_all(folder);
    // Graphics contexts are made current per thread, so a failed Open that left another one
    // current would spoil this drawing.
    Boot([](Scene& scene) { AddTopCamera(scene).backgroundColor = Color::red(); });
    EXPECT_EQ(Pixel(3, 3), Color32(255, 0, 0, 255)) << "the shared device still draws";
}

TEST_F(EffectsRenderTest, WindowPointsMapIntoTheLetterboxedPictureWithTheBottomLeftAsOrigin) {
    GraphicsDevice& device = SharedDevice();
    Vector2 window = device.windowSize();
    // The expected points below are worked out for this window size, so any other ends the test
    // here.
    ASSERT_EQ(window.x, 576);
    ASSERT_EQ(window.y, 1024);
    // A 96 x 96 picture in a 576 x 1024 window is shown 576 wide, with bars of 224 above and below.
    struct Case {
        Vector2 window, screen;
    };
    // Six window pixels make one picture pixel, and y is flipped: window y = 800 is (800 - 224) /
    // 6 = 96 down from the top, so 0. Points in the bars are not clamped: y = 100 lies 124 / 6 =
    // 20.667 above the picture, giving 116.667.
    for (Case c : {Case{{288, 512}, {48, 48}}, Case{{0, 224}, {0, 96}}, Case{{576, 800}, {96, 0}},
                   Case{{288, 100}, {48, 116.667f}}}) {
        Vector2 screen = device.WindowToScreenPoint(c.window);
        EXPECT_NEAR(screen.x, c.screen.x, 0.01f);
        EXPECT_NEAR(screen.y, c.screen.y, 0.01f);
    }
}
