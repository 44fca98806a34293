/*
 * Narrows the library timer to a chosen set of members by inheriting it privately and re-exporting
 * names.
 */
#pragma once
// The game's countdown: the library's, without SetReady.

#include "utility/misc/timer.h"

namespace velmora {

// Code outside can't convert this to Gadrin::Timer, so members not listed here stay out of reach.
class Timer : private Gadrin::Timer {
public:
    using Gadrin::Timer::Timer;

    using Gadrin::Timer::currentTime;
    using Gadrin::Timer::currentTimeLeft;
    using Gadrin::Timer::currentTimeNormalized;
    using Gadrin::Timer::IsExpired;
    using Gadrin::Timer::IsHalfWayThere;
    using Gadrin::Timer::IsRunning;
    using Gadrin::Timer::rate;
    using Gadrin::Timer::Reset;
    using Gadrin::Timer::SetRate;
    using Gadrin::Timer::ToString;
    using Gadrin::Timer::Wait;
};

}  // namespace velmora
