#pragma once
// The store of assets by path: data assets (tuning records, effect and pool assets) and template objects.
// It is filled when the scene is built and emptied at shutdown.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;

/// The base of data assets: plain objects outside the scene, found by path.
class Asset {
public:
    virtual ~Asset();
    std::string name;
};

namespace Assets {

void Add(std::string path, std::unique_ptr<Asset> asset);
Asset* Find(std::string_view path);
/// The asset at `path` when it is a T; nullptr otherwise.
template <typename T>
T* Load(std::string_view path) {
    return dynamic_cast<T*>(Find(path));
}
void AddTemplate(std::string path, SceneObject& templateObject);
/// Every live template whose path is `folder` or lies under it ("folder/..."), in the order of their paths.
/// An empty folder takes them all.
std::vector<SceneObject*> LoadAllTemplates(std::string_view folder);
void Clear();

}  // namespace Assets

}  // namespace engine
