#pragma once
// Hit points with a bar and a death event.

#include "core/engine_types.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"

namespace velmora {

/// The player's craft has one; its death crashes the craft. A bullet costs 1 point, a ramming enemy 2.
class Health : public engine::Component {
public:
    int maxHP = 1;                       ///< scene data; must be positive
    engine::Event<> onDeath;             ///< once per death, until the points rise above 0 again
    engine::Ref<engine::Transform> bar;  ///< the bar's fill, scaled in x to HP / maxHP
    bool dead = false;

    int HP() const { return _hp; }
    /// Scales the bar (when v >= 0) and raises onDeath when the points reach 0.
    void HP(int v);
    void Restore();  ///< HP = maxHP

private:
    int _hp = 0;
};

}  // namespace velmora
