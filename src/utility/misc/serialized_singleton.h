#pragma once
// The base of settings assets that are found by their type's name: the asset of type T lives at
// "Resources/" + T's name + ".asset" in the engine's asset store.

#include "engine/scene/assets.h"
#include "utility/misc/type_name.h"

namespace Gadrin {

template <typename T>
class SerializedSingleton : public engine::Asset {
public:
    /// Looks the asset up again on every call; nullptr when there is none.
    static T* Instance() {
        _instance = engine::Assets::Load<T>("Resources/" + TypeName<T>() + ".asset");
        return _instance;
    }

protected:
    SerializedSingleton() = default;

private:
    static inline T* _instance = nullptr;
};

}  // namespace Gadrin
