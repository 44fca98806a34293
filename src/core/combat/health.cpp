/*
 * Every change of the points goes through one setter, which keeps bar, death event and flag in
 * step.
 */
#include "core/combat/health.h"

#include "engine/scene/transform.h"

namespace velmora {

void Health::HP(int v) {
    _hp = v;
    // With a maxHP of 4, 3 points scale the bar to 0.75.
    if (v >= 0 && bar) bar->localScale({static_cast<float>(v) / static_cast<float>(maxHP), 1, 1});
    if (v <= 0) {
        if (!dead) {
            onDeath.Invoke();
            dead = true;
        }
    } else {
        dead = false;
    }
}

void Health::Restore() {
    HP(maxHP);
}

}  // namespace velmora
