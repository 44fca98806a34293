#pragma once
// Composite and numeric formatting in the manner the game's texts are written in:
//
//   Format("{0:00}:{1:00}", 2, 5)        -> "02:05"
//   Format("x: {0}, y: {1}", 1.5f, 2)    -> "x: 1.5, y: 2"
//   Format("{{{0,4}}}", 7)               -> "{   7}"
//   FormatNumber(2.45f, "0.0K")          -> "2.5K"
//
// A placeholder is {index[,alignment][:format]}: a positive alignment pads on the left, a negative one on
// the right; "{{" and "}}" are literal braces. A number format is either standard, a letter and an optional
// precision (D, F, N, P, E, G, R), or custom: '0' and '#' digit placeholders, '.' the decimal point, ',' a
// group separator between placeholders (or, right before the point, a division by 1000), '%' percent,
// 'E+0' an exponent, ';' sections for positive;negative;zero, and literals (quoted, after '\', or any other
// character). Numbers use the invariant rules: '.' decimal point, ',' groups of three.
//
// Rounding is half away from zero on the decimal digits of the value, taken first to 15 significant digits
// for a double and to 7 for a float (so 2.45f with "0.0" gives "2.5"). A value that rounds to zero shows no
// minus sign. The default text of a float or double is its shortest exact form, in fixed notation for
// decimal exponents from -4 up to 14 (6 for floats), else like "1.5E+20"; bools read "True" and "False".
// Formats apply to numbers only: a text or bool argument ignores them.
//
// A malformed template (a lone brace, an argument index past the arguments, a bad alignment or number
// format) writes one error line to the log and returns the template unchanged; FormatNumber with a bad
// format writes one error line and returns the number's default text.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

/// One argument of Format: an integer, a float, a double, a text or a bool.
struct FormatArg {
    enum class Kind { Integer, Float, Double, Text, Bool };

    Kind kind = Kind::Integer;
    bool negative = false;        ///< Integer: the sign, kept apart so all 64-bit values fit.
    std::uint64_t magnitude = 0;  ///< Integer: the absolute value.
    double real = 0;              ///< Float and Double.
    std::string text;             ///< Text.
    bool flag = false;            ///< Bool.

    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>) FormatArg(T value)
        : magnitude(static_cast<std::uint64_t>(value)) {
        if constexpr (std::is_signed_v<T>) {
            negative = value < 0;
            if (negative) magnitude = std::uint64_t(0) - magnitude;
        }
    }
    FormatArg(float value) : kind(Kind::Float), real(value) {}
    FormatArg(double value) : kind(Kind::Double), real(value) {}
    FormatArg(bool value) : kind(Kind::Bool), flag(value) {}
    FormatArg(char value) : kind(Kind::Text), text(1, value) {}
    FormatArg(const char* value) : kind(Kind::Text), text(value ? value : "") {}
    FormatArg(std::string_view value) : kind(Kind::Text), text(value) {}
    FormatArg(std::string value) : kind(Kind::Text), text(std::move(value)) {}
};

/// The template with each placeholder replaced by its argument; see the top of this file.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatList(pattern, list);
}

/// The value in the given number format ("" for its default text); nothing when the format is bad.
std::optional<std::string> TryFormatNumber(const FormatArg& value, std::string_view format);
/// As TryFormatNumber, but a bad format logs one error line and gives the value's default text.
std::string FormatNumber(const FormatArg& value, std::string_view format);

}  // namespace engine
