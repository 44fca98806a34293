#pragma once
// A colour that changes along 0..1: colour keys and alpha keys, each blended linearly between its keys and
// held flat before the first and after the last. Particles and trails colour themselves by age with it.

#include <algorithm>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/mathf.h"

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

    /// In line: particles and trails ask it for each of theirs every frame.
    Color Evaluate(float time) const {
        time = Mathf::Clamp01(time);
        Color color =
            Sample(colorKeys, time, Color::white(), [](const GradientColorKey& k) { return k.color; });
        color.a = Sample(alphaKeys, time, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
        return color;
    }

    /// Whether every colour key holds one colour (alpha aside). Any two keys of one colour blend to exactly
    /// that colour, so such a gradient needs a search of its alpha keys only: see EvaluateSteady.
    bool SteadyColor() const {
        if (colorKeys.empty()) return false;
        const Color& first = colorKeys.front().color;
        return std::all_of(colorKeys.begin() + 1, colorKeys.end(), [&](const GradientColorKey& key) {
            return key.color.r == first.r && key.color.g == first.g && key.color.b == first.b;
        });
    }
    /// The same as Evaluate for a gradient whose colour is steady.
    Color EvaluateSteady(float time) const {
        time = Mathf::Clamp01(time);
        Color color = colorKeys.front().color;
        color.a = Sample(alphaKeys, time, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
        return color;
    }

    static Gradient Constant(Color color);
    /// From `from` to `to`, colour and alpha alike.
    static Gradient Blend(Color from, Color to);

private:
    // Both key kinds are a time and a value; this finds the blend of the two keys around `time`.
    template <typename Key, typename Value, typename Get>
    static Value Sample(const std::vector<Key>& keys, float time, Value fallback, Get get) {
        if (keys.empty()) return fallback;
        if (time <= keys.front().time) return get(keys.front());
        for (std::size_t i = 1; i < keys.size(); ++i) {
            if (time <= keys[i].time) {
                const Key& a = keys[i - 1];
                const Key& b = keys[i];
                float span = b.time - a.time;
                float t = span > 0 ? (time - a.time) / span : 1.0f;
                return get(a) + (get(b) - get(a)) * t;
            }
        }
        return get(keys.back());
    }
};

}  // namespace engine
