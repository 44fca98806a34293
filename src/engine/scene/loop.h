#pragma once
// The frame loop. It takes its clock, input, random seed, data folder and modules from outside, so a test
// boots the real scene without a window, steps frames, quits and boots again in one process.
//
// A frame: modules' BeginFrame (input, services, pointer events); start calls; physics steps of
// fixedDeltaTime (step callbacks, simulation and contacts, step waits); frame callbacks; routines and delayed
// calls; Animate (clips, particles, trails); late callbacks; Draw; end-of-frame routines; destruction; the
// modules' EndFrame; and, now and then, the heap's free room handed back (FreedMemoryWatch).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/module.h"
#include "engine/scene/scene.h"

namespace engine {

struct BootOptions {
    Scene::Builder build;
    std::uint32_t seed = 0;
    std::string dataFolder;
    /// Made in this order at boot, before the scene is built; destroyed in reverse at shutdown.
    std::vector<std::function<std::unique_ptr<Module>()>> modules;
};

enum class BootStage {
    BeforeWake,  ///< before the scene is built: nothing exists or has woken yet
    AfterWake,   ///< every active component has woken
};

namespace Loop {

void Boot(BootOptions options);
/// Runs one frame after `realSeconds` of real time.
void Frame(double realSeconds);
/// The application was sent to the background (true) or brought back.
void ApplicationPause(bool paused);
/// Tells every active component that the application quits, then shuts down.
void Quit();
/// Destroys the scene, the modules and the assets; leaves nothing behind for the next boot.
void Shutdown();
bool booted();

/// The game asked to quit; the platform ends its loop and calls Quit.
void RequestQuit();
bool quitRequested();
const std::string& dataFolder();
/// The file `name` in the data folder; empty when there is no data folder, so that nothing is ever read or
/// written in place of it elsewhere (such as at the root).
std::string DataFile(std::string_view name);

/// Runs `hook` at that stage of every boot. Libraries register their start-up hooks here.
void AtBoot(BootStage stage, std::function<void()> hook);
/// Runs `hook` at every shutdown, so that process-wide state starts fresh at the next boot.
void AtShutdown(std::function<void()> hook);

Module* FindModule(const std::type_info& type);
template <typename T>
T* Find() {
    return static_cast<T*>(FindModule(typeid(T)));
}

}  // namespace Loop

}  // namespace engine
