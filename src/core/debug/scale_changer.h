#pragma once
// A slider that scales objects by hand.

#include <vector>

#include "core/engine_types.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace velmora {

class ScaleChanger : public engine::Component {
public:
    engine::Ref<engine::Transform> target;  ///< may be empty
    std::vector<engine::Ref<engine::Transform>> targets;

    void OnScaleChanged(float v);  ///< uniform local scale

    void Start() override;
};

}  // namespace velmora
