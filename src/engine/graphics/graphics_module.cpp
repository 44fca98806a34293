#include "engine/graphics/graphics_module.h"

#include "engine/graphics/animation.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/camera_shake.h"
#include "engine/graphics/detail/debug_lines.h"
#include "engine/graphics/detail/registry.h"
#include "engine/graphics/detail/renderer.h"
#include "engine/graphics/detail/visual_random.h"
#include "engine/graphics/device.h"
#include "engine/graphics/overlay.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/skinned_mesh_renderer.h"
#include "engine/graphics/trail_renderer.h"
#include "engine/scene/time.h"

namespace engine {

GraphicsModule::GraphicsModule(GraphicsDevice* device) : _device(device) {
    if (_device != nullptr) _device->MakeCurrent();
    detail::ReseedVisualRandom(1);
}

GraphicsModule::~GraphicsModule() = default;

GraphicsModule::Stats GraphicsModule::stats() const {
    return _device ? _device->renderer().stats() : Stats{};
}

bool GraphicsModule::RenderCamera(Camera& camera) {
    if (_device == nullptr) return false;
    _device->renderer().RenderCamera(camera);
    return true;
}

void GraphicsModule::Animate(float dt) {
    float real = Time::unscaledDeltaTime();
    auto& registry = detail::graphics();
    // Copies: a clip or a system may enable or disable components while it runs.
    for (Animation* animation : registry.animations.Snapshot()) animation->Advance(dt, real);
    for (ParticleSystem* system : registry.particles.Snapshot()) system->Advance(dt, real);
    double now = Time::time();
    for (TrailRenderer* trail : registry.trails.items()) trail->Advance(now);
    for (CameraShake* shake : registry.shakes.items()) shake->Advance(real);
}

void GraphicsModule::Draw() {
    // Skins take the pose their bones reached in this frame's callbacks, drawn or not.
    for (SkinnedMeshRenderer* skin : detail::graphics().skins.items()) skin->UpdateSkin();
    if (_device != nullptr) {
        detail::Renderer& renderer = _device->renderer();
        Vector2 drawable = _device->drawableSize();
        renderer.BeginFrame(static_cast<int>(drawable.x), static_cast<int>(drawable.y));
        const std::vector<Camera*> cameras = Camera::allCameras();
        // The last cameras, should they leave the screen as it is, are passed over: only what they would
        // draw reads the depth they clear.
        std::size_t drawing = cameras.size();
        while (drawing > 0 && renderer.LeavesScreen(*cameras[drawing - 1])) --drawing;
        renderer.PlanOverlay(Overlay::current(), drawing == 1 && cameras.front()->targetTexture == nullptr);
        for (std::size_t i = 0; i < drawing; ++i) renderer.RenderCamera(*cameras[i]);
        renderer.DrawOverlay(Overlay::current());
    }
    for (detail::DebugLine& line : detail::debugLines()) line.drawn = true;
    detail::ExpireDebugLines(Time::realtimeSinceStartup());
}

}  // namespace engine
