#pragma once
// Steps through an animation curve at a speed, once or looping, for callers that feed it time.

#include "engine/base/animation_curve.h"

namespace Gadrin {

class CurvedAnimation {
public:
    /// An ease-in-out curve from (0, 0) to (1, 1) at speed 10, once.
    CurvedAnimation();
    CurvedAnimation(engine::AnimationCurve curve, float speed, bool loop);

    /// Caches the curve's first and last keys. The curve needs at least one key.
    void Init();
    /// Animating from the first key's time (as cached so far).
    void Start();
    void Stop();
    void Pause() { m_isAnimating = false; }
    void Resume() { m_isAnimating = true; }
    /// The value at the current time, then the time moves on by speed × delta. Past the last key it gives the
    /// last key's value and starts again (looping) or stops animating. It moves on whether or not animating.
    float Evaluate(float delta);

    float time() const { return m_time; }
    bool isAnimating() const { return m_isAnimating; }
    const engine::Keyframe& firstFrame() const { return m_firstFrame; }
    const engine::Keyframe& lastFrame() const { return m_lastFrame; }
    float timeNormalized() const;

    engine::AnimationCurve m_curve;
    float m_speed = 10;
    bool m_loop = false;

private:
    float m_time = 0;
    bool m_isAnimating = false;
    bool m_inited = false;
    engine::Keyframe m_lastFrame;
    engine::Keyframe m_firstFrame;
};

}  // namespace Gadrin
