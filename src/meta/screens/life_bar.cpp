/*
 * Stores the number of lives, switches the hearts to match and stamps the game time of each loss.
 */
#include "meta/screens/life_bar.h"

#include <cstddef>

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace velmora {

void LifeBar::lives(int value) {
    // Must come before `_lives` is overwritten: 3 to 2 stamps the time, while an equal or higher
    // value keeps the old stamp.
    if (value < _lives) lastLoss = static_cast<float>(engine::Time::time());
    _lives = value;
    for (std::size_t i = 0; i < hearts.size(); ++i) {
        if (hearts[i]) hearts[i]->SetActive(static_cast<int>(i) < value);
    }
}

float LifeBar::TimeSinceLastLoss() const {
    return static_cast<float>(engine::Time::time()) - lastLoss;
}

}  // namespace velmora
