#pragma once
// The countdown text of the fight HUD.

#include "core/engine_types.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace velmora {

struct Fight;

/// Shows the time left of a fight as mm:ss, refreshed once a second until the time is up. Hidden until a
/// fight starts; scene bindings connect it to the fight controller's events.
class FightTimer : public engine::Component {
public:
    float timer = 0;
    float endTime = 0;
    engine::Ref<engine::Text> timeText;

    void OnFightStarted(Fight& f);
    void OnFightEnded();
    void SetTimeText(int secs);  ///< minutes and seconds, two digits each: 90 shows as 01:30

    void Start() override;
    void Update() override;
};

}  // namespace velmora
