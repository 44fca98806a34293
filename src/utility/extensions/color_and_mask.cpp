/*
 * Recolours a copy at random with three generator draws per call, alpha passing through.
 */
#include "utility/extensions/color_and_mask.h"

#include "engine/base/random.h"

namespace Gadrin {

engine::Color Randomize(engine::Color c) {
    c.r = engine::Random::value();
    c.g = engine::Random::value();
    c.b = engine::Random::value();
    return c;
}

}  // namespace Gadrin
