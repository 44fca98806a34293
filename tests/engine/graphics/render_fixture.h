#pragma once
// Boots scenes with the real renderer on one offscreen device that the whole test program shares, and reads
// back the pixels of what was drawn.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/base/color.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/device.h"
#include "engine/graphics/graphics_module.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/texture.h"
#include "engine/scene/scene.h"
#include "support/harness.h"

namespace velmora::testing {

/// The process's device: an offscreen window with an ES 3.0 context, opened at first use.
engine::GraphicsDevice& SharedDevice();

class RenderTest : public ::testing::Test {
public:
    static constexpr int kSize = 96;

protected:
    void SetUp() override;
    void TearDown() override;

    /// Boots `build` with a graphics module on the shared device and draws one frame.
    void Boot(engine::Scene::Builder build);
    void Frame(int count = 1, double seconds = Harness::kFrame);
    /// The pixel of the last frame at (x, y) from the bottom left.
    engine::Color32 Pixel(int x, int y);
    engine::GraphicsModule::Stats stats();
    /// Writes the last frame as PNG, for looking at while working on the renderer.
    void Save(const char* path);

    std::unique_ptr<Harness> harness;

private:
    std::unique_ptr<engine::Texture2D> _frame;
};

/// A camera tagged MainCamera, orthographic of size 3 unless told otherwise, on a black background.
engine::Camera& AddCamera(engine::Scene& scene, engine::Vector3 position, engine::Vector3 euler,
                          bool orthographic = true);
/// A camera 10 units above the origin looking straight down.
engine::Camera& AddTopCamera(engine::Scene& scene);
engine::Light& AddSun(engine::Scene& scene, engine::Vector3 euler);
engine::MeshRenderer& AddMesh(engine::Scene& scene, std::shared_ptr<engine::Mesh> mesh, engine::Color color,
                              engine::Vector3 position, engine::Vector3 scale = engine::Vector3::one());

/// Brightness of a pixel, 0..765.
inline int Brightness(engine::Color32 c) {
    return c.r + c.g + c.b;
}

}  // namespace velmora::testing
