/*
 * Takes the engine's loop through a test: boot on construction, frames on request, shutdown on
 * destruction. The options are kept as members and copied at each boot, so Reboot can start again
 * with the same ones.
 */
#include "support/harness.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace velmora::testing {

namespace {

std::string MakeDataFolder() {
    // mkdtemp needs the six trailing X's and overwrites them in place, so on success pattern holds
    // the new folder's name.
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return std::filesystem::temp_directory_path().string();
    return pattern;
}

}  // namespace

Harness::Harness(engine::Scene::Builder build,
                 std::vector<std::function<std::unique_ptr<engine::Module>()>> modules, std::uint32_t seed,
                 bool dataFolder)
    : _build(std::move(build)),
      _modules(std::move(modules)),
      _seed(seed),
      _dataFolder(dataFolder ? MakeDataFolder() : std::string()) {
    Boot();
}

Harness::~Harness() {
    engine::Loop::Shutdown();
    std::error_code ignored;
    if (!_dataFolder.empty()) std::filesystem::remove_all(_dataFolder, ignored);
}

void Harness::Boot() {
    engine::BootOptions options;
    options.build = _build;
    options.seed = _seed;
    options.dataFolder = _dataFolder;
    options.modules = _modules;
    engine::Loop::Boot(std::move(options));
}

void Harness::Step(int count, double seconds) {
    for (int i = 0; i < count; ++i) engine::Loop::Frame(seconds);
}

void Harness::Run(double seconds) {
    // Rounds up to whole frames: 0.02 s is 1.2 frames and runs 2. The 1e-9 keeps rounding error
    // just above a whole number from adding a frame.
    Step(static_cast<int>(std::ceil(seconds / kFrame - 1e-9)));
}

void Harness::Reboot(const std::function<void()>& between) {
    engine::Loop::Quit();
    if (between) between();
    Boot();
}

}  // namespace velmora::testing
