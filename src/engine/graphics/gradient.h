#pragma once
// A colour that changes along 0..1: colour keys and alpha keys, each blended linearly between its keys and
// held flat before the first and after the last. Particles and trails colour themselves by age with it.

#include <vector>

#include "engine/base/color.h"

namespace engine {

struct GradientColorKey {
    Color color;
    float time = 0;
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

class Gradient {
public:
    std::vector<GradientColorKey> colorKeys;
    std::vector<GradientAlphaKey> alphaKeys;

    /// White and opaque everywhere until keys are given.
    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas)
        : colorKeys(std::move(colors)), alphaKeys(std::move(alphas)) {}

    Color Evaluate(float time) const;

    static Gradient Constant(Color color);
    /// From `from` to `to`, colour and alpha alike.
    static Gradient Blend(Color from, Color to);
};

}  // namespace engine
