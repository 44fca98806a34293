#include "engine/base/color.h"

#include <algorithm>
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

std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f));
}

}  // namespace

Color Color::Lerp(Color a, Color b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

bool Color::TryParseHtml(const char* text, Color& out) {
    if (text == nullptr || text[0] != '#') return false;
    std::size_t length = std::strlen(text + 1);
    if (length != 6 && length != 8) return false;
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < length / 2; ++i) {
        int high = HexDigit(text[1 + 2 * i]), low = HexDigit(text[2 + 2 * i]);
        if (high < 0 || low < 0) return false;
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

void Color::RGBToHSV(Color color, float& h, float& s, float& v) {
    float max = std::max({color.r, color.g, color.b}), min = std::min({color.r, color.g, color.b});
    float delta = max - min;
    v = max;
    s = max > 0 ? delta / max : 0;
    if (delta <= 0) {
        h = 0;
        return;
    }
    if (max == color.r)
        h = (color.g - color.b) / delta;
    else if (max == color.g)
        h = 2 + (color.b - color.r) / delta;
    else
        h = 4 + (color.r - color.g) / delta;
    h /= 6;
    if (h < 0) h += 1;
}

Color Color::HSVToRGB(float h, float s, float v) {
    float scaled = Mathf::Repeat(h, 1.0f) * 6.0f;
    int sector = static_cast<int>(scaled) % 6;
    float f = scaled - std::floor(scaled);
    float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (sector) {
        case 0:
            return {v, t, p};
        case 1:
            return {q, v, p};
        case 2:
            return {p, v, t};
        case 3:
            return {p, q, v};
        case 4:
            return {t, p, v};
        default:
            return {v, p, q};
    }
}

bool operator==(Color a, Color b) {
    Color d = a - b;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
}

Color32::Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

}  // namespace engine
