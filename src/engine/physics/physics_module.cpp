/*
 * Owns the physics world and hands each phase of the frame loop on to it.
 */
#include "engine/physics/physics_module.h"

#include "engine/physics/detail/world.h"

namespace engine {

PhysicsModule::PhysicsModule() : _world(std::make_unique<detail::World>()) {}

// Defaulted here because deleting the world needs its complete type, which the header only
// declares.
PhysicsModule::~PhysicsModule() = default;

void PhysicsModule::BeginFrame() {
    _world->BeginFrame();
}

void PhysicsModule::PhysicsStep(float dt) {
    _world->Step(dt);
}

void PhysicsModule::AfterSteps(float alpha) {
    _world->AfterSteps(alpha);
}

void PhysicsModule::LayerChanged(SceneObject& object) {
    _world->LayerChanged(object);
}

}  // namespace engine
