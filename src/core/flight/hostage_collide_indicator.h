#pragma once
// The near-miss warning of a rescuable aircraft.

#include "core/engine_types.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace velmora {

class Hostage;

/// Shows a warning sign with a haptic pulse and a sound whose pitch rises as another free aircraft comes
/// within 50 units; silent while frozen and while the game is paused.
class HostageCollideIndicator : public engine::Component {
public:
    static constexpr float kWarnDistance = 50;
    static constexpr float kHighestPitchDistance = 20;
    static constexpr float kPitchRise = 0.5f;  ///< pitch 1 at 50 units, 1.5 at 20 or less

    engine::Ref<engine::SceneObject> indicator;  ///< the sign, with its audio source
    engine::Ref<Hostage> hostage;
    engine::Ref<engine::AudioSource> aSource;
    float defaultVolume = 0;

    void Awake() override;
    void Update() override;
};

}  // namespace velmora
