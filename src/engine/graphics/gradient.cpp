/*
 * Builds gradients that repeat each colour's alpha as alpha keys, since Evaluate overwrites the
 * colour keys' alpha.
 */
#include "engine/graphics/gradient.h"

namespace engine {

Gradient Gradient::Constant(Color color) {
    return Gradient({{color, 0}}, {{color.a, 0}});
}

Gradient Gradient::Blend(Color from, Color to) {
    return Gradient({{from, 0}, {to, 1}}, {{from.a, 0}, {to.a, 1}});
}

}  // namespace engine
