#pragma once
// The base of settings assets that are found by their type's name: the one asset of T lives in the
// asset store at "Resources/<T's name>.asset", T's name without its namespace.

#include <string>

#include "engine/scene/assets.h"
#include "utility/misc/type_name.h"

namespace Gadrin {

template <typename T>
class SerializedSingleton : public engine::Asset {
public:
    /// Looks the asset up again on every access; nullptr when the store holds no T at the path.
    static T* Instance() {
        _instance = engine::Assets::Load<T>(AssetPath());
        return _instance;
    }

    static std::string AssetPath() { return "Resources/" + TypeName<T>() + ".asset"; }

protected:
    SerializedSingleton() = default;

private:
    static inline T* _instance = nullptr;
};

}  // namespace Gadrin
