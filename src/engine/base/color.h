/*
 * Does colour arithmetic channel by channel on floats, alpha included, without clamping, so
 * intermediate results may leave 0..1. Color and Color32 convert into each other implicitly; going
 * to bytes clamps and rounds, which loses precision. Color32 compares exactly, while Color allows
 * a small tolerance.
 */
#pragma once
// Linear RGBA colours with components 0..1, and their 8-bit form.

#include <cstdint>

namespace engine {

// A default colour is opaque black, not clear.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}

    // There is no range check: an index other than 0, 1 or 2 reaches alpha.
    float& operator[](int i) { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
    float operator[](int i) const { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }

    // The weights add up to 1, so a grey keeps its level; alpha plays no part.
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    static Color Lerp(Color a, Color b, float t);
    // A t outside 0..1 extrapolates: from 0.2 to 0.6, t = 1.5 gives 0.8.
    static constexpr Color LerpUnclamped(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    /// "#RRGGBB" or "#RRGGBBAA"; false leaves `out` alone.
    static bool TryParseHtml(const char* text, Color& out);

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    // Not pure 1, 1, 0, so it does not equal a parsed "#FFFF00".
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
};

constexpr Color operator+(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
constexpr Color operator-(Color a, Color b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
constexpr Color operator*(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
// Alpha is scaled too: white() * 0.5f is half transparent. WithAlpha can put the old alpha back.
constexpr Color operator*(Color a, float s) {
    return {a.r * s, a.g * s, a.b * s, a.a * s};
}
constexpr Color operator/(Color a, float s) {
    return {a.r / s, a.g / s, a.b / s, a.a / s};
}
bool operator==(Color a, Color b);

struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
        : r(r), g(g), b(b), a(a) {}
    Color32(Color c);  // NOLINT: converts as the engine's colour types do
    operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    friend constexpr bool operator==(Color32, Color32) = default;
};

}  // namespace engine
