#pragma once
// A helicopter's spinning rotor.

#include "core/engine_types.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace velmora {

/// Spins its transform about its own up axis.
class Rotor : public engine::Component {
public:
    static constexpr float kSpinRate = 1200;  ///< degrees a second

    engine::Ref<engine::Transform> _transform;

    void Start() override;
    void Update() override;
};

}  // namespace velmora
