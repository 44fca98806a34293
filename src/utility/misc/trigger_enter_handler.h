#pragma once
// Hands every collider that enters its trigger to an event wired in the scene.

#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace Gadrin {

using TriggerAction = engine::Event<engine::Collider&>;

class TriggerEnterHandler : public engine::Component {
public:
    TriggerAction& onTriggerEnter() { return m_onTriggerEnter; }

    void OnTriggerEnter(engine::Collider& other) override { m_onTriggerEnter.Invoke(other); }

private:
    TriggerAction m_onTriggerEnter;
};

}  // namespace Gadrin
