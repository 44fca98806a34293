/*
 * Runs a scene through the real renderer and hands the finished picture to the tests. Boot creates
 * a harness whose graphics module draws on the shared device and draws a first frame; Frame steps
 * the harness and then copies the picture out of the device, and Pixel and Save read that copy. A
 * change to the scene therefore shows in Pixel only after another Frame. The Add functions build
 * the small scenes, and the references they return belong to the scene and end with its harness.
 */
#include "render_fixture.h"

#include <fstream>

#include "engine/graphics/screen.h"
#include "engine/graphics/texture.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene_object.h"

namespace velmora::testing {

engine::GraphicsDevice& SharedDevice() {
    // Kept to the very end of the process: closing it would unload the GL driver before the leak checker
    // looks, and the driver's own allocations would read as leaks of unknown origin.
    static engine::GraphicsDevice* device = [] {
        std::string error;
        auto opened = engine::GraphicsDevice::Open({}, error);
        if (!opened) {
            // Aborts after reporting, because the callers get a reference and could not go on
            // without a device.
            ADD_FAILURE() << error;
            std::abort();
        }
        return opened.release();
    }();
    return *device;
}

engine::Camera& AddCamera(engine::Scene& scene, engine::Vector3 position, engine::Vector3 euler,
                          bool orthographic) {
    engine::SceneObject& object = scene.CreateObject("Camera");
    // The tests reach this camera through Camera::main(), so a second camera that should not
    // compete for that role needs another tag.
    object.tag = "MainCamera";
    object.transform().position(position);
    object.transform().eulerAngles(euler);
    engine::Camera& camera = object.Add<engine::Camera>();
    camera.orthographic = orthographic;
    camera.orthographicSize = 3;
    camera.backgroundColor = engine::Color::black();
    return camera;
}

engine::Camera& AddTopCamera(engine::Scene& scene) {
    return AddCamera(scene, {0, 10, 0}, {90, 0, 0});
}

engine::Light& AddSun(engine::Scene& scene, engine::Vector3 euler) {
    engine::SceneObject& object = scene.CreateObject("Sun");
    object.transform().eulerAngles(euler);
    return object.Add<engine::Light>();
}

engine::MeshRenderer& AddMesh(engine::Scene& scene, std::shared_ptr<engine::Mesh> mesh, engine::Color color,
                              engine::Vector3 position, engine::Vector3 scale) {
    engine::SceneObject& object = scene.CreateObject(mesh->name);
    object.transform().position(position);
    object.transform().localScale(scale);
    // Makes a new material for each call. Tests that want several renderers to share one assign
    // sharedMaterial afterwards.
    return object.Add<engine::MeshRenderer>(std::move(mesh), std::make_shared<engine::Material>(color));
}

void RenderTest::SetUp() {
    // The screen is square and its size is fixed before any scene boots, so the pixel positions
    // worked out from kSize hold in all tests.
    engine::Screen::SetResolution(kSize, kSize);
}

void RenderTest::TearDown() {
    harness.reset();
    _frame.reset();
}

void RenderTest::Boot(engine::Scene::Builder build) {
    engine::GraphicsDevice* device = &SharedDevice();
    // The new harness is constructed before the assignment destroys an old one. A test that boots
    // twice resets `harness` in between, so that two never exist together.
    harness = std::make_unique<Harness>(
        std::move(build), std::vector<std::function<std::unique_ptr<engine::Module>()>>{
                              [device] { return std::make_unique<engine::GraphicsModule>(device); }});
    Frame();
}

void RenderTest::Frame(int count, double seconds) {
    harness->Step(count, seconds);
    _frame = SharedDevice().ReadFrame();
}

engine::Color32 RenderTest::Pixel(int x, int y) {
    // Before the first frame there is no picture, and a default colour is returned instead.
    return _frame ? _frame->GetPixel(x, y) : engine::Color32();
}

engine::GraphicsModule::Stats RenderTest::stats() {
    return engine::Loop::Find<engine::GraphicsModule>()->stats();
}

void RenderTest::Save(const char* path) {
    if (!_frame) return;
    std::vector<unsigned char> png = _frame->EncodeToPNG();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

}  // namespace velmora::testing
