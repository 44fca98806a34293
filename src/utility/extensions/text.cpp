#include "utility/extensions/text.h"

#include <fmt/format.h>

#include "engine/base/format.h"
#include "engine/base/letter_case.h"

namespace Gadrin {

namespace {

// Two decimals of the float's exact binary value, so 1.005f (just below 1.005) reads 1.00; the engine's
// number formats round the value's first seven digits instead, which would read 1.01.
std::string TwoDecimals(float value) {
    return fmt::format("{:.2f}", value);
}

/// The length in bytes of the UTF-8 character that starts the text.
std::size_t FirstCharacterLength(std::string_view s) {
    std::size_t length = 1;
    while (length < s.size() && (static_cast<unsigned char>(s[length]) & 0xC0) == 0x80) ++length;
    return length;
}

template <typename Change>
std::string ChangeFirst(std::string_view s, Change change) {
    if (s.empty()) return {};
    const std::size_t first = FirstCharacterLength(s);
    return change(s.substr(0, first), std::string_view{}) + std::string(s.substr(first));
}

}  // namespace

std::string Print(engine::Vector2 v) {
    return engine::Format("x: {0}, y: {1}", TwoDecimals(v.x), TwoDecimals(v.y));
}

std::string Print(engine::Vector3 v) {
    return engine::Format("x: {0}, y: {1}, z: {2}", TwoDecimals(v.x), TwoDecimals(v.y), TwoDecimals(v.z));
}

std::string PrintAll(engine::Vector2 v) {
    return engine::Format("x: {0}, y: {1}", v.x, v.y);
}

std::string PrintAll(engine::Vector3 v) {
    return engine::Format("x: {0}, y: {1}, z: {2}", v.x, v.y, v.z);
}

std::string GetInfo(const engine::Rect& rect) {
    return engine::Format("X: {0}, Y: {1}, Width: {2}, Height: {3}", rect.x, rect.y, rect.width, rect.height);
}

std::string ToUpperFirst(std::string_view s) {
    return ChangeFirst(s, &engine::ToUpper);
}

std::string ToLowerFirst(std::string_view s) {
    return ChangeFirst(s, &engine::ToLower);
}

}  // namespace Gadrin
