#pragma once
// A keyed curve: cubic Hermite segments between keys, held flat before the first key and after the last.

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class AnimationCurve {
public:
    std::vector<Keyframe> keys;

    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keyframes);

    /// The value at `time`; 0 for a curve without keys. In line: particles ask it for each of theirs
    /// every frame.
    float Evaluate(float time) const {
        if (keys.empty()) return 0;
        if (time <= keys.front().time) return keys.front().value;
        if (time >= keys.back().time) return keys.back().value;
        // Between the ends of a curve of two keys lies its only segment: most curves have two, and the
        // search would find the second key.
        auto next = keys.size() == 2
                        ? keys.begin() + 1
                        : std::upper_bound(keys.begin(), keys.end(), time,
                                           [](float t, const Keyframe& key) { return t < key.time; });
        const Keyframe& a = *(next - 1);
        const Keyframe& b = *next;
        float span = b.time - a.time;
        if (span <= 0) return b.value;
        // An infinite tangent is a step: the value holds until the next key.
        if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
        float t = (time - a.time) / span;
        float t2 = t * t, t3 = t2 * t;
        float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
        return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
    }
    /// Adds a key in time order and returns its index.
    int AddKey(float time, float value);
    int length() const { return static_cast<int>(keys.size()); }

    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    /// Flat tangents at both ends: slow in, slow out.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
};

}  // namespace engine
