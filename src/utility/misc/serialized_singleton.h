#pragma once
// The base of settings assets that are found by their type's name: the one asset of T lives in the
// asset store at "Resources/<T's name>.asset", T's name without its namespace.

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/scene/assets.h"
#include "engine/scene/scene_object.h"

namespace Gadrin {

template <typename T>
class SerializedSingleton : public engine::Asset {
public:
    /// Looks the asset up again on every access; nullptr when the store holds no T at the path.
    static T* Instance() {
        _instance = engine::Assets::Load<T>(AssetPath());
        return _instance;
    }

    static std::string AssetPath() {
        std::string_view name = engine::detail::TypeName(typeid(T));
        std::size_t qualifier = name.rfind("::");
        if (qualifier != std::string_view::npos) name.remove_prefix(qualifier + 2);
        return "Resources/" + std::string(name) + ".asset";
    }

private:
    static inline T* _instance = nullptr;
};

}  // namespace Gadrin
