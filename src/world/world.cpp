#include "world/world.h"

#include "engine/audio/audio_module.h"
#include "engine/base/preferences.h"
#include "engine/physics/physics_module.h"
#include "engine/ui/ui_module.h"
#include "meta/services/game_settings.h"
#include "world/model_mesh.h"

namespace velmora::world {

std::shared_ptr<engine::Mesh> World::Model(std::string_view name) {
    auto found = _models.find(name);
    if (found != _models.end()) return found->second;
    std::shared_ptr<engine::Mesh> mesh = LoadModel(assets, name);
    // The scene reads a model's bounds, and its arrays only while it is built (the pads' flat copies):
    // once drawn, the renderer alone holds it.
    mesh->keepArrays = false;
    _models.emplace(std::string(name), mesh);
    return mesh;
}

engine::Scene::Builder SceneBuilder(std::string assetFolder) {
    return [assets = std::move(assetFolder)](engine::Scene& scene) {
        // What every boot needs before anything wakes, whoever boots: the game, the frames program, a test.
        engine::Preferences::Shared().Open(engine::Loop::dataFolder());
        GameSettings::Load(assets);
        World world{scene, assets};
        BuildField(world);
        BuildFlight(world);
        BuildPlayScreens(world);
        BuildMenuScreens(world);
        WireGame(world);
    };
}

std::vector<std::function<std::unique_ptr<engine::Module>()>> GameModules() {
    return {[] { return std::make_unique<engine::PhysicsModule>(); },
            [] { return std::make_unique<engine::AudioModule>(); },
            [] { return std::make_unique<engine::UIModule>(); }};
}

}  // namespace velmora::world
