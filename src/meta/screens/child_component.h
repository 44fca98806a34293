#pragma once
// How a screen finds the parts the scene names by path below it.

#include <string_view>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace velmora {

/// The component of type T on the object at `path` below `parent` ("panel/music_btn"), or nullptr when
/// there is no such object or it has no such component.
template <typename T>
T* ChildComponent(const engine::Transform& parent, std::string_view path) {
    engine::Transform* found = parent.Find(path);
    return found ? found->object().GetComponent<T>() : nullptr;
}

}  // namespace velmora
