#include "render_fixture.h"

#include <fstream>

#include "engine/graphics/screen.h"
#include "engine/graphics/texture.h"
#include "engine/scene/loop.h"

namespace velmora::testing {

engine::GraphicsDevice& SharedDevice() {
    static std::unique_ptr<engine::GraphicsDevice> device = [] {
        std::string error;
        auto opened = engine::GraphicsDevice::Open({}, error);
        if (!opened) {
            ADD_FAILURE() << error;
            std::abort();
        }
        return opened;
    }();
    return *device;
}

void RenderTest::SetUp() {
    engine::Screen::SetResolution(kSize, kSize);
}

void RenderTest::TearDown() {
    harness.reset();
    _frame.reset();
}

void RenderTest::Boot(engine::Scene::Builder build) {
    engine::GraphicsDevice* device = &SharedDevice();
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
