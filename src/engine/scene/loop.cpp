/*
 * Drives one scene and its modules from boot through frames to shutdown, with all state in
 * function-local statics. Frame turns real time into scaled game time; RunPhysics spends that in
 * fixed steps and carries the remainder to the next frame in stepDebt. A scene pointer that is set
 * means "booted", and the entry points test it first. Hooks live apart from State and are not
 * cleared by a shutdown, so one registration holds for all later boots.
 */
#include "engine/scene/loop.h"

#include <algorithm>
#include <cmath>

#include "engine/base/file.h"
#include "engine/base/log.h"
#include "engine/base/memory.h"
#include "engine/base/random.h"
#include "engine/scene/assets.h"
#include "engine/scene/detail/clock.h"

namespace engine::Loop {

namespace {

/// Steps owed beyond this in one frame are dropped, so a slow machine slows the game instead of freezing it.
constexpr int kMaxStepsPerFrame = 8;

struct State {
    std::unique_ptr<Scene> scene;
    std::vector<std::unique_ptr<Module>> modules;
    std::string dataFolder;
    double stepDebt = 0;
    bool quitRequested = false;
    FreedMemoryWatch freedMemory;
};

State& state() {
    static State s;
    return s;
}

struct Hooks {
    std::vector<std::function<void()>> beforeWake, afterWake, shutdown;
};

Hooks& hooks() {
    static Hooks h;
    return h;
}

template <typename F>
void EachModule(F&& call) {
    for (auto& module : state().modules) call(*module);
}

/// The steps that `debt` seconds owe, as many as fit, at most kMaxStepsPerFrame.
int StepsOwed(double debt, float step) {
    int steps = 0;
    // The small tolerance counts a step that rounding left a hair short. A debt of 0.05 with steps
    // of 0.02 gives 2 and leaves 0.01 owed.
    while (debt >= step - 1e-9 && steps < kMaxStepsPerFrame) {
        debt -= step;
        ++steps;
    }
    return steps;
}

void RunPhysics(detail::Clock& clock, Scene& scene) {
    float step = clock.fixedDeltaTime;
    if (step <= 0) return;  // no step length: no steps, and no endless loop
    // Taken before this frame's time is added, because the shares below are measured from the
    // start of the frame.
    const double owedBefore = state().stepDebt;
    state().stepDebt += clock.deltaTime;
    const int steps = StepsOwed(state().stepDebt, step);
    for (int i = 1; i <= steps; ++i) {
        state().stepDebt -= step;
        // Where in this frame's time the step ends; the last of a frame cut short takes the rest of it.
        const bool cutShort = steps == kMaxStepsPerFrame && i == steps;
        // With 0.01 owed, a frame of 0.03 and steps of 0.02, the first step ends at (0.02 - 0.01)
        // / 0.03 = 0.33 and the second at 1. A frame without length takes 1 instead of dividing by
        // zero.
        const double share =
            cutShort || clock.deltaTime <= 0 ? 1.0 : (i * step - owedBefore) / clock.deltaTime;
        clock.inFixedTimeStep = true;
        clock.fixedTime += step;
        EachModule([&](Module& m) { m.BeginStep(static_cast<float>(std::clamp(share, 0.0, 1.0))); });
        // Repeated in each step, since callbacks of the step before may have added components that
        // still await their start call.
        scene.FlushStarts();
        scene.RunUpdates(kFixedUpdate);
        EachModule([&](Module& m) { m.PhysicsStep(step); });
        scene.RunAfterStep();
        clock.inFixedTimeStep = false;
        EachModule([](Module& m) { m.EndStep(); });
    }
    // At the cap whole steps are dropped and only the fraction is kept: a frame of 0.333 with
    // steps of 0.02 runs 8 of them, and of the 0.173 left 0.013 stays owed.
    if (steps == kMaxStepsPerFrame) state().stepDebt = std::fmod(state().stepDebt, static_cast<double>(step));
    // The tolerance in StepsOwed can leave the debt slightly below zero, hence the clamp.
    float alpha = static_cast<float>(std::clamp(state().stepDebt / step, 0.0, 1.0));
    EachModule([&](Module& m) { m.AfterSteps(alpha); });
}

}  // namespace

void Boot(BootOptions options) {
    if (booted()) Fatal("the loop is already booted; shut it down first");
    State& s = state();
    MapLargeBlocksApart();
    // Clock and random state are reset before the module factories run, so modules already see the
    // new boot's values.
    detail::clock() = detail::Clock{};
    Random::InitState(options.seed);
    s.dataFolder = std::move(options.dataFolder);
    s.stepDebt = 0;
    s.quitRequested = false;
    for (auto& make : options.modules) s.modules.push_back(make());
    s.scene = std::make_unique<Scene>(std::move(options.build));
    s.scene->onLayerChanged = [](SceneObject& object) {
        EachModule([&](Module& m) { m.LayerChanged(object); });
    };
    // The scene pointer is already set here, so booted() is true in these hooks although nothing
    // has been built.
    for (auto& hook : hooks().beforeWake) hook();
    s.scene->Build();
    s.scene->WakeAll();
    for (auto& hook : hooks().afterWake) hook();
}

void Frame(double realSeconds) {
    State& s = state();
    if (!s.scene) Fatal("Frame called before Boot");
    Scene& scene = *s.scene;
    detail::Clock& clock = detail::clock();
    // A negative time counts as 0, so the clocks never run backwards.
    realSeconds = std::max(0.0, realSeconds);
    ++clock.frameCount;
    clock.unscaledDeltaTime = static_cast<float>(realSeconds);
    clock.unscaledTime += realSeconds;
    // The cap comes before the scale: a 1 s frame at timeScale 2 with a maximum of 1/3 advances
    // the game by 0.667 s, while unscaledTime takes the full second.
    clock.deltaTime = std::min(static_cast<float>(realSeconds), clock.maximumDeltaTime) * clock.timeScale;
    clock.time += clock.deltaTime;

    EachModule([](Module& m) { m.BeginFrame(); });
    scene.FlushStarts();
    RunPhysics(clock, scene);
    scene.FlushStarts();
    scene.RunUpdates(kUpdate);
    scene.RunRoutines();
    EachModule([&](Module& m) { m.Animate(clock.deltaTime); });
    scene.FlushStarts();
    scene.RunUpdates(kLateUpdate);
    EachModule([](Module& m) { m.Draw(); });
    scene.RunEndOfFrame();
    scene.RunDestruction();
    EachModule([](Module& m) { m.EndFrame(); });
    s.freedMemory.Tick(realSeconds);
}

void ApplicationPause(bool paused) {
    State& s = state();
    if (!s.scene) return;
    EachModule([&](Module& m) { m.ApplicationPause(paused); });
    s.scene->NotifyApplication(kApplicationPause, paused);
}

void Quit() {
    State& s = state();
    if (!s.scene) return;
    s.scene->NotifyApplication(kApplicationQuit, false);
    Shutdown();
}

// Without a scene this does nothing, so a second call is harmless. The quit flag and the data
// folder keep their values until the next Boot.
void Shutdown() {
    State& s = state();
    if (!s.scene) return;
    // The scene's objects go first, while assets and modules still exist for anything their
    // destruction reaches.
    s.scene->DestroyEverything();
    Assets::Clear();
    s.scene.reset();
    while (!s.modules.empty()) s.modules.pop_back();
    for (auto& hook : hooks().shutdown) hook();
    detail::clock() = detail::Clock{};
}

bool booted() {
    return state().scene != nullptr;
}

void RequestQuit() {
    // Only sets a flag, so game code can call it in mid-frame; Frame holds a reference to the
    // scene until its end, and Quit would destroy that scene.
    state().quitRequested = true;
}
bool quitRequested() {
    return state().quitRequested;
}
const std::string& dataFolder() {
    return state().dataFolder;
}

std::string DataFile(std::string_view name) {
    const std::string& folder = state().dataFolder;
    return folder.empty() ? std::string() : JoinPath(folder, name);
}

void AtBoot(BootStage stage, std::function<void()> hook) {
    (stage == BootStage::BeforeWake ? hooks().beforeWake : hooks().afterWake).push_back(std::move(hook));
}

void AtShutdown(std::function<void()> hook) {
    hooks().shutdown.push_back(std::move(hook));
}

Module* FindModule(const std::type_info& type) {
    for (auto& module : state().modules) {
        // Compares the exact dynamic type, so asking for a base class finds nothing, and the
        // static_cast in Find is valid.
        if (typeid(*module) == type) return module.get();
    }
    return nullptr;
}

}  // namespace engine::Loop
