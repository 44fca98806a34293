#pragma once
// Shows the frame rate in the text on its object: the mean of the per-frame rates over each interval of
// real time, truncated, rewritten only when it changes.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/text.h"

namespace Gadrin {

class FPSMeter : public engine::Component {
public:
    float updateInterval = 0.5f;  ///< seconds of real time

    explicit FPSMeter(float interval = 0.5f) : updateInterval(interval) {}

    int FPS() const { return _fps; }

    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::Text> text;
    float accum = 0;
    int frames = 0;
    float timeleft = 0;
    int _fps = 0;
    int prevFPS = 0;
};

}  // namespace Gadrin
