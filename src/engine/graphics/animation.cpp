/*
 * Plays one clip at a time by writing curve values into transforms and tints. Play picks a clip
 * and poses the object at once; Advance then moves the time on, wraps it by the clip's mode and
 * hands it to Apply, which does all the writing. While enabled, the component is in the graphics
 * registry. The playing clip is held by its own shared pointer, apart from the list of named
 * clips.
 */
#include "engine/graphics/animation.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/base/mathf.h"
#include "engine/graphics/detail/registry.h"
#include "engine/graphics/tint.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {

// Relies on the enum listing x, y, z in threes: RotationY is 4, and 4 % 3 is 1. Only the transform
// properties use the result.
int Axis(AnimatedProperty property) {
    return static_cast<int>(property) % 3;
}

}  // namespace

void AnimationClip::SetCurve(std::string path, AnimatedProperty property, AnimationCurve curve) {
    for (AnimationBinding& binding : curves) {
        // A path and property pair identifies a binding, so setting it again replaces the curve
        // rather than adding a second that writes the same value.
        if (binding.path == path && binding.property == property) {
            binding.curve = std::move(curve);
            return;
        }
    }
    curves.push_back({std::move(path), property, std::move(curve)});
}

float AnimationClip::length() const {
    float end = 0;
    for (const AnimationBinding& binding : curves) {
        // Reads just the last stored key, so keys must be in time order. Empty curves add nothing,
        // and a clip without keys has length 0.
        if (!binding.curve.keys.empty()) end = std::max(end, binding.curve.keys.back().time);
    }
    return end;
}

void Animation::AddClip(std::shared_ptr<AnimationClip> added, std::string name) {
    for (Named& named : _clips) {
        if (named.name == name) {
            // Replacing a clip that is now playing does not affect it, since _playing keeps the
            // old one alive until the next Play or Stop.
            named.clip = std::move(added);
            return;
        }
    }
    _clips.push_back({std::move(name), std::move(added)});
}

AnimationClip* Animation::GetClip(std::string_view name) const {
    for (const Named& named : _clips) {
        if (named.name == name) return named.clip.get();
    }
    return nullptr;
}

bool Animation::Play() {
    if (!clip) return false;
    _playing = clip;
    // The default clip goes by its own name here, while Play(name) records the name it was added
    // under; IsPlaying compares with whichever was stored.
    _playingName = clip->name;
    _time = 0;
    // Posing now avoids showing the old pose until the next Advance.
    Apply(*_playing, 0);
    return true;
}

bool Animation::Play(std::string_view name) {
    for (const Named& named : _clips) {
        if (named.name == name && named.clip) {
            _playing = named.clip;
            _playingName = named.name;
            _time = 0;
            Apply(*_playing, 0);
            return true;
        }
    }
    // A failed lookup returns before any state changes, so the clip already playing goes on.
    Log::Warning("animation on '{}' has no clip named '{}'", object().name, name);
    return false;
}

// Only playback state is cleared; the object stays in its last pose.
void Animation::Stop() {
    _playing.reset();
    _playingName.clear();
    _time = 0;
}

bool Animation::IsPlaying(std::string_view name) const {
    return _playing != nullptr && _playingName == name;
}

void Animation::Sample(float seconds) {
    // Leaves _time alone, so the next Advance carries on from where playback was.
    if (_playing) Apply(*_playing, seconds);
}

void Animation::Advance(float gameSeconds, float realSeconds) {
    if (!_playing) return;
    std::shared_ptr<AnimationClip> played = _playing;  // a curve may not stop it, but keep it alive anyway
    _time += (useUnscaledTime ? realSeconds : gameSeconds) * speed;
    float length = played->length();
    float at = _time;
    switch (played->wrapMode) {
        case WrapMode::Once:
            if (_time >= length) {
                // The step usually overshoots the end, so the exact last pose is applied before
                // stopping. Stop() resets _playing, and played keeps the clip valid meanwhile.
                Apply(*played, length);
                Stop();
                return;
            }
            break;
        case WrapMode::Loop:
            // Only the sampled time is wrapped while _time keeps growing. A clip of length 0 has
            // no cycle and stays at 0.
            at = length > 0 ? Mathf::Repeat(_time, length) : 0;
            break;
        case WrapMode::PingPong:
            at = length > 0 ? Mathf::PingPong(_time, length) : 0;
            break;
        case WrapMode::ClampForever:
            at = std::min(_time, length);
            break;
    }
    Apply(*played, at);
}

void Animation::Apply(const AnimationClip& played, float seconds) {
    for (const AnimationBinding& binding : played.curves) {
        Transform* target = binding.path.empty() ? &transform() : transform().Find(binding.path);
        // A path that matches no object is skipped, and the other bindings still apply.
        if (target == nullptr) continue;
        float value = binding.curve.Evaluate(seconds);
        int axis = Axis(binding.property);
        switch (binding.property) {
            case AnimatedProperty::PositionX:
            case AnimatedProperty::PositionY:
            case AnimatedProperty::PositionZ: {
                // Reads the whole vector, replaces one component and writes it back, so axes
                // without a curve keep their values.
                Vector3 p = target->localPosition();
                p[axis] = value;
                target->localPosition(p);
                break;
            }
            case AnimatedProperty::RotationX:
            case AnimatedProperty::RotationY:
            case AnimatedProperty::RotationZ: {
                Vector3 e = target->localEulerAngles();
                e[axis] = value;
                target->localEulerAngles(e);
                break;
            }
            case AnimatedProperty::ScaleX:
            case AnimatedProperty::ScaleY:
            case AnimatedProperty::ScaleZ: {
                Vector3 s = target->localScale();
                s[axis] = value;
                target->localScale(s);
                break;
            }
            default: {
                Tintable* tinted = target->object().GetComponent<Tintable>();
                if (tinted == nullptr) break;
                Color c = tinted->tint();
                // Colour channels count from ColorR, so ColorB gives index 2.
                c[static_cast<int>(binding.property) - static_cast<int>(AnimatedProperty::ColorR)] = value;
                tinted->tint(c);
                break;
            }
        }
    }
}

void Animation::OnEnable() {
    detail::graphics().animations.Add(this);
    // Enabling again restarts the default clip from 0. Otherwise a clip that was playing resumes,
    // as OnDisable does not stop it.
    if (playAutomatically && clip) Play();
}

void Animation::OnDisable() {
    detail::graphics().animations.Remove(this);
}

}  // namespace engine
