#pragma once
// The mark of an aircraft that the craft is towing.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class ParticleSystem;
}

namespace velmora {
class Hostage;
}

namespace velmora::world {

/// Plays a ring pulsing out from under its aircraft, in the craft's own colour, for as long as the craft
/// tows it; so the player sees at a glance which aircraft follow.
class TowPulse : public engine::Component {
public:
    engine::Ref<Hostage> hostage;
    engine::Ref<engine::ParticleSystem> pulse;

    void LateUpdate() override;
};

}  // namespace velmora::world
