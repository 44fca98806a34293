#pragma once
// A keyed curve: cubic Hermite segments between keys, held flat before the first key and after the last.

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

    /// The value at `time`; 0 for a curve without keys.
    float Evaluate(float time) const;
    /// Adds a key in time order and returns its index.
    int AddKey(float time, float value);
    int length() const { return static_cast<int>(keys.size()); }

    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    /// Flat tangents at both ends: slow in, slow out.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
};

}  // namespace engine
