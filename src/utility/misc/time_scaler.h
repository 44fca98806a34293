#pragma once
// Holds the time scale at `m_scale`, with the physics step scaled alike, against any other change while
// it is active. A scale of 0 leaves no physics steps at all.

#include "engine/scene/component.h"

namespace Gadrin {

class TimeScaler : public engine::Component {
public:
    float m_scale = 1;  ///< set when the scene is built

    void Awake() override;
    void Update() override;

private:
    float m_delta = 0;  ///< the physics step length when it woke
};

}  // namespace Gadrin
