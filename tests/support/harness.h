#pragma once
// Boots the real frame loop without a window, steps it in frames of a fixed real length, and shuts it down
// when it goes, so that every test starts from nothing.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/loop.h"
#include "engine/scene/scene.h"

namespace velmora::testing {

class Harness {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    /// Boots with `build` as the scene and the given modules; the data folder is a fresh temporary one, or
    /// none at all without `dataFolder` (as on a machine where it cannot be made).
    explicit Harness(engine::Scene::Builder build = {},
                     std::vector<std::function<std::unique_ptr<engine::Module>()>> modules = {},
                     std::uint32_t seed = 1, bool dataFolder = true);
    ~Harness();
    Harness(const Harness&) = delete;

    engine::Scene& scene() { return engine::Scene::current(); }
    const std::string& dataFolder() const { return _dataFolder; }

    /// Runs `count` frames of `seconds` real time each.
    void Step(int count = 1, double seconds = kFrame);
    /// Runs frames until `seconds` of real time have passed.
    void Run(double seconds);
    /// Quits (the components hear of it) and boots again with the same options, in the same data folder;
    /// `between` runs after the quit and before the boot, as if between two launches.
    void Reboot(const std::function<void()>& between = {});

private:
    void Boot();

    engine::Scene::Builder _build;
    std::vector<std::function<std::unique_ptr<engine::Module>()>> _modules;
    std::uint32_t _seed;
    std::string _dataFolder;
};

}  // namespace velmora::testing
