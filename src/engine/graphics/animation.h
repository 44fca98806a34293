#pragma once
// Keyed clips played by name. A clip holds curves, each driving one property of the object at a path below
// the animated one ("" is the object itself): its local position, local Euler angles or local scale on one
// axis, or one channel of the colour of its first Tintable component. The graphics module steps playing
// clips each frame in game time (or real time, when asked).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/animation_curve.h"
#include "engine/scene/assets.h"
#include "engine/scene/component.h"

namespace engine {

enum class AnimatedProperty {
    PositionX,
    PositionY,
    PositionZ,
    RotationX,
    RotationY,
    RotationZ,  ///< local Euler angles, degrees
    ScaleX,
    ScaleY,
    ScaleZ,
    ColorR,
    ColorG,
    ColorB,
    ColorA,
};

enum class WrapMode {
    Once,  ///< ends on its last pose and stops
    Loop,
    PingPong,
    ClampForever,  ///< holds its last pose and goes on playing
};

struct AnimationBinding {
    std::string path;
    AnimatedProperty property;
    AnimationCurve curve;
};

class AnimationClip : public Asset {
public:
    std::vector<AnimationBinding> curves;
    WrapMode wrapMode = WrapMode::Once;

    void SetCurve(std::string path, AnimatedProperty property, AnimationCurve curve);
    /// The time of the last key of any curve.
    float length() const;
};

class Animation : public Component {
public:
    /// The clip Play() plays; played when the component is enabled if playAutomatically.
    std::shared_ptr<AnimationClip> clip;
    bool playAutomatically = true;
    bool useUnscaledTime = false;
    float speed = 1;

    void AddClip(std::shared_ptr<AnimationClip> clip, std::string name);
    AnimationClip* GetClip(std::string_view name) const;

    /// Plays the default clip from its start; false when there is none.
    bool Play();
    /// Plays the named clip from its start, stopping the one that played; false (and a warning) when no
    /// clip has that name.
    bool Play(std::string_view name);
    void Stop();
    bool isPlaying() const { return _playing != nullptr; }
    bool IsPlaying(std::string_view name) const;
    /// Seconds into the playing clip.
    float time() const { return _time; }
    /// Applies the playing clip at `seconds`.
    void Sample(float seconds);

    /// Moves the playing clip on; called each frame by the graphics module.
    void Advance(float gameSeconds, float realSeconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Named {
        std::string name;
        std::shared_ptr<AnimationClip> clip;
    };
    void Apply(const AnimationClip& played, float seconds);

    std::vector<Named> _clips;
    std::shared_ptr<AnimationClip> _playing;
    std::string _playingName;
    float _time = 0;
};

}  // namespace engine
