#include "engine/graphics/gradient.h"

#include <algorithm>

#include "engine/base/mathf.h"

namespace engine {

namespace {

// Both key kinds are a time and a value; this finds the blend of the two keys around `time`.
template <typename Key, typename Value, typename Get>
Value Sample(const std::vector<Key>& keys, float time, Value fallback, Get get) {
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

}  // namespace

Color Gradient::Evaluate(float time) const {
    time = Mathf::Clamp01(time);
    Color color = Sample(colorKeys, time, Color::white(), [](const GradientColorKey& k) { return k.color; });
    color.a = Sample(alphaKeys, time, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
    return color;
}

Gradient Gradient::Constant(Color color) {
    return Gradient({{color, 0}}, {{color.a, 0}});
}

Gradient Gradient::Blend(Color from, Color to) {
    return Gradient({{from, 0}, {to, 1}}, {{from.a, 0}, {to.a, 1}});
}

}  // namespace engine
