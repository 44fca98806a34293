#pragma once
// Colour channels and layer-mask bits.

#include "engine/base/color.h"
#include "engine/scene/layers.h"

namespace Gadrin {

inline engine::Color SetAlpha(engine::Color c, float a) {
    return c.WithAlpha(a);
}

/// New r, g and b, each drawn in [0, 1] in that order from the engine's generator; alpha is kept.
engine::Color Randomize(engine::Color c);

/// Whether the bit of `layer` modulo 32 is set.
inline bool Contains(engine::LayerMask mask, int layer) {
    return mask.Contains(layer);
}

}  // namespace Gadrin
