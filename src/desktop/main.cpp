// The game on the desktop: no arguments; assets/ lies beside the executable.

#include <cstdio>
#include <random>

#include "desktop/platform/platform.h"
#include "desktop/services/desktop_services.h"
#include "meta/localisation/local.h"
#include "meta/services/game_settings.h"
#include "world/model_mesh.h"
#include "world/world.h"

// Starts the game: opens the platform, reads the settings, fills one BootOptions and hands it to
// the engine, then stays in the platform's loop until that ends. A platform that fails to open, or
// a DataError thrown while booting, prints its message and makes the exit code 1. An empty data
// folder costs only a warning, and the boot goes on without one.
int main() {
    std::string error;
    desktop::PlatformOptions options;
    options.assetFolder = desktop::ExecutableFolder();
    const std::string assets = options.assetFolder + "assets/";
    auto platform = desktop::Platform::Open(options, error);
    if (!platform) {
        std::fprintf(stderr, "velmora: %s\n", error.c_str());
        return 1;
    }
    // The services are made before the scene's builder loads the settings for the game.
    const velmora::GameSettings settings = velmora::GameSettings::Read(assets);
    velmora::desktop::DesktopServiceSettings services;
    services.identifier = "com.tornquill.velmora";
    services.version = "1.0";
    services.storeAddress = settings.storeAddress;
    services.remoteSettingsAddress = settings.remoteSettingsAddress;
    services.translate = [](std::string_view english) { return velmora::Local::Localize(english, false); };

    engine::BootOptions boot;
    boot.build = velmora::world::SceneBuilder(assets);
    boot.seed = std::random_device()();
    boot.dataFolder = desktop::DataFolder();
    if (boot.dataFolder.empty())
        std::fprintf(stderr, "velmora: %s\n", desktop::NoDataFolderMessage().c_str());
    boot.modules = platform->Modules();
    // The list starts with the platform's input and graphics, then takes the game's modules, and
    // ends with the services.
    for (auto& make : velmora::world::GameModules()) boot.modules.push_back(std::move(make));
    // The lambda keeps its own copy of the settings, so it does not depend on this function's
    // local.
    boot.modules.push_back([services] {
        return std::make_unique<engine::ServicesModule>(velmora::desktop::MakeDesktopServices(services));
    });
    try {
        engine::Loop::Boot(std::move(boot));
    } catch (const velmora::world::DataError& fault) {
        std::fprintf(stderr, "velmora: %s\n", fault.what());
        return 1;
    }
    platform->Run();
    return 0;
}
