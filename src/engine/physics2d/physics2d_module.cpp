/*
 * Owns the 2D physics world and passes the frame loop's calls on to it.
 */
#include "engine/physics2d/physics2d_module.h"

#include "engine/physics2d/detail/world2d.h"

namespace engine {

Physics2DModule::Physics2DModule() : _world(std::make_unique<detail::World2D>()) {}

// Defaulted here because destroying the unique_ptr needs the full World2D, which the header only
// declares.
Physics2DModule::~Physics2DModule() = default;

void Physics2DModule::BeginFrame() {
    _world->BeginFrame();
}

void Physics2DModule::PhysicsStep(float dt) {
    _world->Step(dt);
}

void Physics2DModule::AfterSteps(float alpha) {
    _world->AfterSteps(alpha);
}

void Physics2DModule::LayerChanged(SceneObject& object) {
    _world->LayerChanged(object);
}

}  // namespace engine
