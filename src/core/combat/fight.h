#pragma once
// The record of one air fight and the event that carries it.

#include "engine/scene/event.h"

namespace velmora {

/// One air fight: how many kills end it and the time its timer shows.
struct Fight {
    int enemyAmount = 5;  ///< kills that end the fight; also the most enemies spawned by timer or replacement
    float duration = 0;   ///< seconds shown by the fight timer; it does not end the fight
    float startTime = 0;  ///< game time at which the fight started
};

/// Raised with the fight when it starts.
using FightEvent = engine::Event<Fight&>;

}  // namespace velmora
