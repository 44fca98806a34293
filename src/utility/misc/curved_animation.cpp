/*
 * Plays a curve by keeping a current time that each Evaluate call reads and then advances. The
 * first and last keys are cached by Init, so a curve replaced later needs another Init before its
 * new end points count.
 */
#include "utility/misc/curved_animation.h"

#include <utility>

#include "engine/base/log.h"

namespace Gadrin {

CurvedAnimation::CurvedAnimation() : m_curve(engine::AnimationCurve::EaseInOut(0, 0, 1, 1)) {}

CurvedAnimation::CurvedAnimation(engine::AnimationCurve curve, float speed, bool loop)
    : m_curve(std::move(curve)), m_speed(speed), m_loop(loop) {
    Init();
}

void CurvedAnimation::Init() {
    if (m_curve.keys.empty()) engine::Fatal("a curved animation needs a curve with at least one key");
    m_firstFrame = m_curve.keys.front();
    m_lastFrame = m_curve.keys.back();
    m_inited = true;
}

void CurvedAnimation::Start() {
    m_isAnimating = true;
    m_time = m_firstFrame.time;
    if (!m_inited) Init();
}

void CurvedAnimation::Stop() {
    m_isAnimating = false;
    m_time = m_firstFrame.time;
}

float CurvedAnimation::Evaluate(float delta) {
    if (!m_inited) Init();
    // With the default curve and speed, a delta of 0.0625 samples times 0 and 0.625; the third
    // call finds 1.25, past the end, and returns the last key's value.
    if (m_time <= m_lastFrame.time) {
        float result = m_curve.Evaluate(m_time);
        m_time += m_speed * delta;
        return result;
    }
    if (m_loop) {
        // Only the time is rewound here; the first key's value comes out on the next call.
        Start();
    } else {
        m_isAnimating = false;
    }
    return m_lastFrame.value;
}

float CurvedAnimation::timeNormalized() const {
    // Not clamped: the step past the last key can take it above 1.
    return (m_time - m_firstFrame.time) / (m_lastFrame.time - m_firstFrame.time);
}

}  // namespace Gadrin
