/*
 * Converts colours between float channels, bytes and hex text, and compares float colours with a
 * tolerance. Bytes and hex pairs both map 255 to 1. Only the conversion to bytes clamps channels;
 * Lerp clamps just its factor.
 */
#include "engine/base/color.h"

#include <cmath>
#include <cstring>

#include "engine/base/mathf.h"

namespace engine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Rounds halves up, as std::lround does, without its call: every particle's colour comes through here.
std::uint8_t ToByte(float v) {
    const float scaled = Mathf::Clamp01(v) * 255.0f;
    if (!(scaled > 0.0f)) return 0;  // NaN too
    // The cast truncates, and the fraction then decides: 0.5 scales to 127.5, so whole is 127 and
    // the result 128.
    const int whole = static_cast<int>(scaled);
    return static_cast<std::uint8_t>(whole + (scaled - static_cast<float>(whole) >= 0.5f ? 1 : 0));
}

}  // namespace

Color Color::Lerp(Color a, Color b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

bool Color::TryParseHtml(const char* text, Color& out) {
    if (text == nullptr || text[0] != '#') return false;
    std::size_t length = std::strlen(text + 1);
    if (length != 6 && length != 8) return false;
    // Six digits fill three channels, so alpha stays 1.
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < length / 2; ++i) {
        int high = HexDigit(text[1 + 2 * i]), low = HexDigit(text[2 + 2 * i]);
        if (high < 0 || low < 0) return false;
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

bool operator==(Color a, Color b) {
    Color d = a - b;
    // Equal means a distance under 0.00001 across the four channels, so one byte step, about
    // 0.0039, still differs.
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
}

Color32::Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

}  // namespace engine
