#pragma once
// A widget whose show and hide run as an animation along a curve, stepped by the root canvas in real time.
// Subclasses turn the curve's value into motion in OnAnimate, reading m_visible for the direction (set while
// showing, clear while hiding). Without any animation flag, show and hide are the plain ones.

#include <cstdint>
#include <utility>

#include "engine/base/animation_curve.h"
#include "widgets/element.h"

namespace Morvane {

class MVNAnimated : public MVNElement {
public:
    enum class AnimationFlags : std::uint32_t { None = 0, Position = 1, Scale = 2, Alpha = 4 };

    struct AnimationSettings {
        static constexpr float MAX_SPEED = 10;
        /// Slow in and out from (0, 0) to (1, 1): 3t² − 2t³.
        engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
        /// The curve's time runs at speed × MAX_SPEED units a second.
        float speed = 0.5f;

        AnimationSettings() = default;
        AnimationSettings(engine::AnimationCurve curve, float speed)
            : curve(std::move(curve)), speed(speed) {}
        float curveStart() const { return curve.keys.empty() ? 0 : curve.keys.front().time; }
        float curveEnd() const { return curve.keys.empty() ? 0 : curve.keys.back().time; }
    };

    AnimationFlags m_animationFlags = AnimationFlags::None;

    AnimationFlags animationFlags() const { return m_animationFlags; }
    void animationFlags(AnimationFlags value) { m_animationFlags = value; }
    const AnimationSettings& animationSettings() const { return m_animationSettings; }
    void animationSettings(AnimationSettings value) { m_animationSettings = std::move(value); }
    bool isAnimating() const { return m_isAnimating; }
    bool hasAnimation() const { return m_animationFlags != AnimationFlags::None; }
    /// Every bit of `opt` is set.
    bool HasAnamtionFlag(AnimationFlags opt) const;

    using MVNElement::Init;
    /// Animated when a flag is set: shows at once and animates in; hides by animating out, deactivating
    /// (with m_disableOnHide) when the animation ends.
    void Show() override;
    void Hide() override;
    /// v is the curve's value at the animation's current time.
    virtual void OnAnimate(float /*curveValue*/) {}
    virtual void OnAnimationEnded() {}
    virtual void OnAnimationStarted() {}

    /// From the curve's start; nothing while the mirror says the object is inactive.
    void StartAnimation();
    /// One step of `delta` seconds; the canvas calls it every frame. The end is found the step after the
    /// time passed the curve's last key.
    void ProcessAnimation(float delta);

protected:
    AnimationSettings m_animationSettings;
    bool m_isAnimating = false;
    float m_animTime = 0;
};

constexpr MVNAnimated::AnimationFlags operator|(MVNAnimated::AnimationFlags a,
                                                MVNAnimated::AnimationFlags b) {
    return static_cast<MVNAnimated::AnimationFlags>(static_cast<std::uint32_t>(a) |
                                                    static_cast<std::uint32_t>(b));
}
constexpr MVNAnimated::AnimationFlags operator&(MVNAnimated::AnimationFlags a,
                                                MVNAnimated::AnimationFlags b) {
    return static_cast<MVNAnimated::AnimationFlags>(static_cast<std::uint32_t>(a) &
                                                    static_cast<std::uint32_t>(b));
}

}  // namespace Morvane
