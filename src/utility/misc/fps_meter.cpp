/*
 * Shows a frame rate averaged over an interval of unscaled time, touching the text only when the
 * whole number changes.
 */
#include "utility/misc/fps_meter.h"

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace Gadrin {

void FPSMeter::Awake() {
    text = GetComponent<engine::Text>();
}

void FPSMeter::Update() {
    float dt = engine::Time::unscaledDeltaTime();
    if (dt <= 0) return;  // a frame without time has no rate
    timeleft -= dt;
    accum += 1 / dt;
    ++frames;
    if (timeleft > 0) return;
    timeleft = updateInterval;
    // This averages the per-frame rates: frames of 0.5 s and 0.25 s give (2 + 4) / 2 = 3. The cast
    // drops any fraction.
    _fps = static_cast<int>(accum / static_cast<float>(frames));
    accum = 0;
    frames = 0;
    if (_fps == prevFPS) return;
    prevFPS = _fps;
    if (text) text->text(std::to_string(_fps));
}

}  // namespace Gadrin
