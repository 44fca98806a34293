#include "game_utility/collider_utility.h"

#include "engine/base/random.h"

namespace velmora::ColliderUtility {

engine::Vector2 RandomVector2(float min, float max) {
    float x = engine::Random::Range(min, max);
    float y = engine::Random::Range(min, max);
    if (engine::Random::value() < 0.5f) x = -x;
    if (engine::Random::value() < 0.5f) y = -y;
    return {x, y};
}

}  // namespace velmora::ColliderUtility
