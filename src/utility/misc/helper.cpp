#include "utility/misc/helper.h"

#include <cmath>

#include "utility/extensions/angle.h"

namespace Gadrin::Helper {

float EulerToTarget(engine::Vector2 origin, engine::Vector2 target, bool normalize) {
    const float angle = std::atan2(target.y - origin.y, target.x - origin.x) * 57.29578f;
    if (std::isnan(angle)) return 0;
    return normalize ? To180(angle) : angle;
}

}  // namespace Gadrin::Helper
