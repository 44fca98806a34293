#pragma once
// What every pool of the library has: a cursor on the next object to hand out, a size, and an event raised
// when a search for a ready object finds none.

#include "utility/misc/game_event.h"

namespace Gadrin::PoolSystem {

class PoolBase {
public:
    virtual ~PoolBase() = default;

    Events::GameEvent<> onOverUse;

    int order() const { return m_order; }

protected:
    PoolBase() = default;

    int m_order = 0;  ///< the cursor
    int m_size = 0;
};

}  // namespace Gadrin::PoolSystem
