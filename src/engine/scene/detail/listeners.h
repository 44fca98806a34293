#pragma once
// Who hears of a contact: shared by the 3D and the 2D physics.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace engine::detail {

/// Gathers into `listeners` the components that listen to `moment` on a collider's object, then on its
/// body's object when that is another one (`body` is nullptr without a body).
inline void GatherListeners(const SceneObject& collider, const SceneObject* body, Moment moment,
                            std::vector<Ref<Component>>& listeners) {
    listeners.clear();
    auto gather = [&](const SceneObject& object) {
        for (const auto& component : object.components()) {
            if ((component->info().moments & moment) != 0) listeners.emplace_back(component.get());
        }
    };
    gather(collider);
    if (body != nullptr && body != &collider) gather(*body);
}

}  // namespace engine::detail
