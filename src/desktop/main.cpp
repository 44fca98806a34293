// The game on the desktop: no arguments; assets/ lies beside the executable.

#include <cstdio>
#include <random>

#include "desktop/platform/demo_scene.h"
#include "desktop/platform/platform.h"

int main() {
    std::string error;
    desktop::PlatformOptions options;
    options.assetFolder = desktop::ExecutableFolder();
    auto platform = desktop::Platform::Open(options, error);
    if (!platform) {
        std::fprintf(stderr, "velmora: %s\n", error.c_str());
        return 1;
    }
    engine::BootOptions boot;
    boot.build = desktop::BuildDemoScene;
    boot.seed = std::random_device()();
    boot.dataFolder = desktop::DataFolder();
    boot.modules = platform->Modules();
    engine::Loop::Boot(std::move(boot));
    platform->Run();
    return 0;
}
