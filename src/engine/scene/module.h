#pragma once
// A system that the frame loop drives beside the scene: input, physics, drawing, sound, services.
// Each phase is called in the order the modules were given to the loop.

namespace engine {

class SceneObject;

class Module {
public:
    virtual ~Module() = default;

    /// First in the frame: input, answers of outside services, pointer events.
    virtual void BeginFrame() {}
    /// Before each physics step, with how far into the frame's game time the step ends (0..1]: the last step
    /// of a frame ends at 1 less what it leaves owed to the next frame.
    virtual void BeginStep(float /*frameShare*/) {}
    /// One physics step, after the components' step callbacks: simulation, then contacts.
    virtual void PhysicsStep(float /*dt*/) {}
    /// After the last step of a frame, with how far real time has run into the next step (0..1).
    virtual void AfterSteps(float /*alpha*/) {}
    /// After the step's routines; input forgets the presses that this step has seen.
    virtual void EndStep() {}
    /// After the frame callbacks and routines: clips, particles and trails.
    virtual void Animate(float /*dt*/) {}
    virtual void Draw() {}
    /// Last in the frame, after destruction.
    virtual void EndFrame() {}
    virtual void ApplicationPause(bool /*paused*/) {}
    /// An object moved to another layer.
    virtual void LayerChanged(SceneObject& /*object*/) {}
};

}  // namespace engine
