#pragma once
// Source text that rebuilds a curve, for pasting tuned curves into code:
//
//   new Keyframe() { time = 0f, value = 1f, inTangent = 0f,  outTangent = 0f, tangentMode = 0 }

#include <span>
#include <string>
#include <string_view>

#include "engine/base/animation_curve.h"

namespace Gadrin {

/// One line that constructs the key; the tangent mode is always written as 0.
std::string ToCodeString(const engine::Keyframe& key);
/// Each key's line after `indent` and ended by ",", joined by line feeds; at least one key.
std::string ToCodeString(std::span<const engine::Keyframe> keys, std::string_view indent);
/// A declaration of a curve field named curve that holds the curve's keys; at least one key.
std::string ToCodeString(const engine::AnimationCurve& curve);

}  // namespace Gadrin
