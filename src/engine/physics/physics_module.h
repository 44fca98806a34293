#pragma once
// The physics world as a module of the frame loop. Give it to Loop::Boot in BootOptions::modules:
//     options.modules.push_back([] { return std::make_unique<engine::PhysicsModule>(); });
//
// Each physics step takes in what moved since the last one (placements from outside, kinematic moves,
// colliders enabled, disabled or changed), simulates one fixed step, writes the poses back into the
// transforms and then tells the contacts' listeners. After the last step of a frame the transforms show the
// interpolated poses; the next frame puts them back on the physics poses before its first step.
//
// Contacts are told in a fixed order (by the order the colliders joined the simulation). A listener may
// deactivate or destroy either side or itself: the remaining listeners of that contact are then skipped.
// A collider that leaves the simulation (disabled, deactivated, destroyed, or its trigger switch changed)
// forgets its contacts without an exit; if it comes back touching, they begin again.

#include <memory>

#include "engine/scene/module.h"

namespace engine {

namespace detail {
class World;
}

class PhysicsModule final : public Module {
public:
    PhysicsModule();
    ~PhysicsModule() override;
    PhysicsModule(const PhysicsModule&) = delete;
    PhysicsModule& operator=(const PhysicsModule&) = delete;

    void BeginFrame() override;
    void PhysicsStep(float dt) override;
    void AfterSteps(float alpha) override;
    void LayerChanged(SceneObject& object) override;

private:
    std::unique_ptr<detail::World> _world;
};

}  // namespace engine
