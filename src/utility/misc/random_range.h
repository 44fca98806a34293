#pragma once
// A minimum and a maximum that draw a random value between them from the engine's generator: a float range
// includes both ends, an integer range excludes the maximum (and gives the minimum when the two are equal).

#include "engine/base/random.h"

namespace Gadrin {

template <typename T>
class RandomRange {
public:
    RandomRange() = default;
    RandomRange(T min, T max) : m_min(min), m_max(max) {}

    T min() const { return m_min; }
    void min(T value) { m_min = value; }
    T max() const { return m_max; }
    void max(T value) { m_max = value; }
    void SetMin(T value) { m_min = value; }
    void SetMax(T value) { m_max = value; }

    T Get() const { return engine::Random::Range(m_min, m_max); }
    /// Moves both ends by `delta`.
    void Increase(T delta) {
        m_min += delta;
        m_max += delta;
    }

private:
    T m_min{};
    T m_max{};
};

using RandomFloatRange = RandomRange<float>;
using RandomIntRange = RandomRange<int>;

}  // namespace Gadrin
