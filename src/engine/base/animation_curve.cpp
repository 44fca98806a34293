#include "engine/base/animation_curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keyframes) : keys(keyframes) {
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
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

int AnimationCurve::AddKey(float time, float value) {
    auto at = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const Keyframe& key) { return t < key.time; });
    return static_cast<int>(keys.insert(at, Keyframe{time, value, 0, 0}) - keys.begin());
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return {{timeStart, value, 0, 0}, {timeEnd, value, 0, 0}};
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return {{timeStart, valueStart, 0, 0}};
    float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return {{timeStart, valueStart, 0, slope}, {timeEnd, valueEnd, slope, 0}};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return {{timeStart, valueStart, 0, 0}};
    return {{timeStart, valueStart, 0, 0}, {timeEnd, valueEnd, 0, 0}};
}

}  // namespace engine
