#pragma once
// The 2D physics world as a module of the frame loop. Give it to Loop::Boot in BootOptions::modules:
//     options.modules.push_back([] { return std::make_unique<engine::Physics2DModule>(); });
//
// Each physics step takes in what changed since the last one (placements from outside, kinematic moves,
// colliders and joints enabled, disabled or changed), simulates one fixed step, writes the poses back into
// the transforms and then tells the contacts' listeners, in the order the colliders joined the simulation.
// After the last step of a frame the transforms show the interpolated poses; the next frame puts them back
// on the physics poses before its first step.
//
// A listener may deactivate or destroy either side or itself: the remaining listeners of that contact are
// then skipped. A collider that leaves the simulation forgets its contacts; if it comes back touching, they
// begin again. Contacts need a dynamic body on one side at least.

#include <memory>

#include "engine/scene/module.h"

namespace engine {

namespace detail {
class World2D;
}

class Physics2DModule final : public Module {
public:
    Physics2DModule();
    ~Physics2DModule() override;
    Physics2DModule(const Physics2DModule&) = delete;
    Physics2DModule& operator=(const Physics2DModule&) = delete;

    void BeginFrame() override;
    void PhysicsStep(float dt) override;
    void AfterSteps(float alpha) override;
    void LayerChanged(SceneObject& object) override;

private:
    std::unique_ptr<detail::World2D> _world;
};

}  // namespace engine
