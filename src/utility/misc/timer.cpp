/*
 * Adds up frame time towards the period and formats what remains.
 */
#include "utility/misc/timer.h"

#include "engine/base/format.h"
#include "engine/scene/time.h"

namespace Gadrin {

bool Timer::Wait() {
    // An expired one-shot adds no more time, so _t keeps its value until Reset or SetReady.
    if (_expired && !_loop) return false;
    _t += engine::Time::deltaTime();
    if (_t < _rate) return false;
    _t = 0;
    _expired = true;
    return true;
}

std::string Timer::ToString() const {
    return engine::Format("{0:0.0}", _rate - _t);
}

}  // namespace Gadrin
