// Draws the game's scene offscreen and writes a frame as PNG:
//   velmora_frames OUTPUT.png [FRAMES] [WIDTH HEIGHT]
// runs FRAMES frames (default 60) of 1/60 s each, writes the last, and prints what it cost.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "desktop/platform/platform.h"
#include "desktop/services/desktop_services.h"
#include "engine/graphics/graphics_module.h"
#include "engine/graphics/screen.h"
#include "meta/services/game_settings.h"
#include "world/model_mesh.h"
#include "world/world.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: velmora_frames OUTPUT.png [FRAMES] [WIDTH HEIGHT]\n");
        return 2;
    }
    auto platform = desktop::Platform::OpenOffscreen("velmora_frames");
    if (!platform) return 1;
    if (argc >= 5) engine::Screen::SetResolution(std::atoi(argv[3]), std::atoi(argv[4]));
    int frames = argc >= 3 ? std::max(1, std::atoi(argv[2])) : 60;
    engine::BootOptions boot;
    boot.build = velmora::world::SceneBuilder(desktop::ExecutableFolder() + "assets/");
    boot.seed = 1;
    boot.dataFolder = std::filesystem::temp_directory_path() / "velmora_frames";
    std::filesystem::create_directories(boot.dataFolder);
    boot.modules = platform->Modules();
    for (auto& make : velmora::world::GameModules()) boot.modules.push_back(std::move(make));
    // The game's own services, pointed at nothing outside: no remote settings, no stage server.
    velmora::desktop::DesktopServiceSettings services;
    services.identifier = "com.tornquill.velmora";
    services.version = "1.0";
    services.storeAddress = velmora::GameSettings::Read(desktop::ExecutableFolder() + "assets/").storeAddress;
    boot.modules.push_back([services] {
        return std::make_unique<engine::ServicesModule>(velmora::desktop::MakeDesktopServices(services));
    });
    try {
        engine::Loop::Boot(std::move(boot));
    } catch (const velmora::world::DataError& fault) {
        std::fprintf(stderr, "velmora_frames: %s\n", fault.what());
        return 1;
    }
    for (int i = 0; i < frames; ++i) engine::Loop::Frame(1.0 / 60.0);
    auto stats = engine::Loop::Find<engine::GraphicsModule>()->stats();
    bool saved = platform->SaveFrame(argv[1]);
    engine::Loop::Quit();
    std::printf("%s: %d draw calls, %d triangles, %d cameras\n", saved ? argv[1] : "not saved",
                stats.drawCalls, stats.triangles, stats.cameras);
    return saved ? 0 : 1;
}
