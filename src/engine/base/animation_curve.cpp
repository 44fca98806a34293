/*
 * Builds curves with keys in ascending time, the order that Evaluate's binary search relies on.
 * The constructor sorts and AddKey inserts in place, but code that edits the public keys directly
 * must keep the order itself.
 */
#include "engine/base/animation_curve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keyframes) : keys(keyframes) {
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

int AnimationCurve::AddKey(float time, float value) {
    // A new key lands after those of equal time: adding 1 to keys at 0, 1, 2 returns index 2.
    auto at = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const Keyframe& key) { return t < key.time; });
    return static_cast<int>(keys.insert(at, Keyframe{time, value, 0, 0}) - keys.begin());
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return {{timeStart, value, 0, 0}, {timeEnd, value, 0, 0}};
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero below; the single key keeps valueStart and drops valueEnd.
    if (timeStart == timeEnd) return {{timeStart, valueStart, 0, 0}};
    float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return {{timeStart, valueStart, 0, slope}, {timeEnd, valueEnd, slope, 0}};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return {{timeStart, valueStart, 0, 0}};
    return {{timeStart, valueStart, 0, 0}, {timeEnd, valueEnd, 0, 0}};
}

}  // namespace engine
