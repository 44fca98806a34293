/*
 * Writes a curve out as source text in layers: the curve overload wraps a declaration around the
 * list overload, which calls the single-key one for each line.
 */
#include "utility/extensions/curve_code.h"

#include "engine/base/format.h"

namespace Gadrin {

std::string ToCodeString(const engine::Keyframe& key) {
    // The doubled braces are the format's escape and come out as single ones.
    return engine::Format(
        "new Keyframe() {{ time = {0}f, value = {1}f, inTangent = {2}f,  outTangent = {3}f, tangentMode = 0 "
        "}}",
        key.time, key.value, key.inTangent, key.outTangent);
}

std::string ToCodeString(std::span<const engine::Keyframe> keys, std::string_view indent) {
    std::string text;
    for (const engine::Keyframe& key : keys) {
        text += indent;
        text += ToCodeString(key) + ",\n";
    }
    // Without keys the text is empty, and pop_back on an empty string is undefined.
    if (!text.empty()) text.pop_back();  // the last line keeps its comma but not its line feed
    return text;
}

std::string ToCodeString(const engine::AnimationCurve& curve) {
    return "public AnimationCurve curve = new AnimationCurve()\r\n"
           "{\r\n"
           "    keys = new Keyframe[] \r\n"
           "    {\r\n" +
           ToCodeString(curve.keys, "        ") + "\r\n    }\r\n};";
}

}  // namespace Gadrin
