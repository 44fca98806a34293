#include "engine/graphics/gradient.h"

#include <algorithm>

namespace engine {

bool Gradient::SteadyColors() const {
    if (colorKeys.empty()) return false;
    const Color& first = colorKeys.front().color;
    return std::all_of(colorKeys.begin(), colorKeys.end(), [&](const GradientColorKey& key) {
        return key.color.r == first.r && key.color.g == first.g && key.color.b == first.b;
    });
}

Gradient Gradient::Constant(Color color) {
    return Gradient({{color, 0}}, {{color.a, 0}});
}

Gradient Gradient::Blend(Color from, Color to) {
    return Gradient({{from, 0}, {to, 1}}, {{from.a, 0}, {to.a, 1}});
}

}  // namespace engine
