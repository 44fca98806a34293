#pragma once
// The graphics system of the frame loop. Animate moves clips, particles, trails and camera shakes on; Draw
// draws the cameras in the order of their depth, then the interface's overlay list. Without a device it
// still animates, so that scenes run in tests without a window; they simply draw nothing.

#include "engine/scene/module.h"

namespace engine {

class Camera;
class GraphicsDevice;

class GraphicsModule : public Module {
public:
    /// What the last frame cost.
    struct Stats {
        int drawCalls = 0;
        int triangles = 0;
        int cameras = 0;
    };

    /// `device` is not owned and outlives the module; nullptr animates without drawing.
    explicit GraphicsModule(GraphicsDevice* device = nullptr);
    ~GraphicsModule() override;

    GraphicsDevice* device() const { return _device; }
    /// Swaps the device; nullptr stops drawing until one is given again. For development programs that
    /// need only some frames drawn.
    void device(GraphicsDevice* value) { _device = value; }
    Stats stats() const;

    /// Draws one camera now (Camera::Render); false without a device.
    bool RenderCamera(Camera& camera);

    void Animate(float dt) override;
    void Draw() override;

private:
    GraphicsDevice* _device;
};

}  // namespace engine
