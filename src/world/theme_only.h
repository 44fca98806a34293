#pragma once
// A piece of the look that only one ground theme needs: its object's renderer draws while that theme is on,
// and not in the others.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class MeshRenderer;
}

namespace velmora::world {

class ThemeOnly : public engine::Component {
public:
    int theme = 0;  ///< the index of the theme it shows in
    engine::Ref<engine::MeshRenderer> renderer;

    void LateUpdate() override;
};

}  // namespace velmora::world
