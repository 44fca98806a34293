/*
 * Keeps data assets and template objects in two maps keyed by path, owning the assets and lending
 * them out as raw pointers but holding the templates only by Ref.
 */
#include "engine/scene/assets.h"

#include <map>

#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"

namespace engine {

Asset::~Asset() = default;

namespace {

struct Store {
    std::map<std::string, std::unique_ptr<Asset>, std::less<>> assets;
    std::map<std::string, Ref<SceneObject>, std::less<>> templates;
};

Store& store() {
    static Store s;
    return s;
}

}  // namespace

void Assets::Add(std::string path, std::unique_ptr<Asset> asset) {
    // Adding under a path already taken destroys the old asset, so pointers that Find gave for it
    // must no longer be used.
    store().assets[std::move(path)] = std::move(asset);
}

Asset* Assets::Find(std::string_view path) {
    auto found = store().assets.find(path);
    return found != store().assets.end() ? found->second.get() : nullptr;
}

void Assets::AddTemplate(std::string path, SceneObject& templateObject) {
    store().templates[std::move(path)] = Ref<SceneObject>(templateObject);
}

std::vector<SceneObject*> Assets::LoadAllTemplates(std::string_view folder) {
    while (folder.ends_with('/')) folder.remove_suffix(1);
    std::vector<SceneObject*> found;
    for (const auto& [path, item] : store().templates) {
        std::string_view p = path;
        // The equality test comes first, so p is longer than folder when its next character is
        // read; "fx" takes "fx/hit" but not "fxtra".
        bool under = folder.empty() || p == folder || (p.starts_with(folder) && p[folder.size()] == '/');
        if (under && item) found.push_back(item.get());
    }
    return found;
}

void Assets::Clear() {
    store().assets.clear();
    store().templates.clear();
}

}  // namespace engine
