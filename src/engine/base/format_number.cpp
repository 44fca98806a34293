// Number formats: the digits of a value, rounded on their decimal form, laid into a standard or custom
// pattern.

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "engine/base/format.h"
#include "engine/base/log.h"

namespace engine {

namespace {

// value = 0.d1d2d3... x 10^scale; no leading or trailing zero digits, so zero has no digits.
struct Decimal {
    bool negative = false;
    std::string digits;
    // Where the decimal point falls relative to the first digit: 12.5 is "125" with scale 2, and
    // 0.001 is "1" with scale -2.
    int scale = 0;
};

constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads a plain decimal text such as "-1.25e+07", "0.001" or "42".
Decimal ParseDecimal(std::string_view text) {
    Decimal d;
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        d.negative = true;
        ++i;
    }
    std::string raw;
    int point = -1;
    for (; i < text.size() && (IsDigit(text[i]) || text[i] == '.'); ++i) {
        if (text[i] == '.')
            point = static_cast<int>(raw.size());
        else
            raw += text[i];
    }
    if (point < 0) point = static_cast<int>(raw.size());
    int exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool minus = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
        for (; i < text.size() && IsDigit(text[i]); ++i) exponent = exponent * 10 + (text[i] - '0');
        if (minus) exponent = -exponent;
    }
    std::size_t lead = raw.find_first_not_of('0');
    // A negative zero leaves here with no digits but `negative` still set, so users of the result
    // must test for empty digits before writing a sign.
    if (lead == std::string::npos) return d;
    std::size_t trail = raw.find_last_not_of('0');
    d.digits = raw.substr(lead, trail - lead + 1);
    // For "-1.25e+07" raw is "125", point 1, lead 0 and exponent 7, giving scale 8. Each leading
    // zero dropped lowers the scale by one.
    d.scale = point - static_cast<int>(lead) + exponent;
    return d;
}

Decimal IntegerDigits(const FormatArg& value) {
    Decimal d = ParseDecimal(std::to_string(value.magnitude));
    d.negative = value.negative && !d.digits.empty();
    return d;
}

// Shortest digits that read back as the same float or double.
Decimal ShortestDigits(const FormatArg& value) {
    // `real` holds the float widened to a double; without the cast, 0.1f would show the extra
    // digits of that double.
    if (value.kind == FormatArg::Kind::Float)
        return ParseDecimal(fmt::format("{}", static_cast<float>(value.real)));
    return ParseDecimal(fmt::format("{}", value.real));
}

// The digits custom and fixed formats start from: 15 significant digits for a double, 7 for a float.
Decimal PrecisionDigits(const FormatArg& value) {
    // Integers skip the cut to significant digits, so a 64-bit value keeps all of its digits.
    if (value.kind == FormatArg::Kind::Integer) return IntegerDigits(value);
    int digits = value.kind == FormatArg::Kind::Float ? kFloatDigits : kDoubleDigits;
    // The 'e' form writes one digit before the point, hence digits - 1. 2.45f becomes
    // "2.450000e+00", so its binary error is gone before RoundDigits sees the 5.
    return ParseDecimal(fmt::format("{:.{}e}", value.real, digits - 1));
}

// Keeps `pos` digits (counted from the first), rounding half away from zero.
void RoundDigits(Decimal& d, int pos) {
    int kept = std::clamp(pos, 0, static_cast<int>(d.digits.size()));
    if (pos >= 0 && kept == pos && kept < static_cast<int>(d.digits.size()) && d.digits[kept] >= '5') {
        // The carry passes over nines, which turn into zeros and are simply dropped. 1.96 kept to
        // two digits becomes "2"; 9.96 has only nines to pass, so it becomes "1" with the scale
        // raised from 1 to 2, that is 10.
        int i = kept;
        while (i > 0 && d.digits[i - 1] == '9') --i;
        if (i > 0) {
            ++d.digits[i - 1];
            kept = i;
        } else {
            d.digits = "1";
            ++d.scale;
            kept = 1;
        }
    } else if (pos < 0) {
        kept = 0;
    }
    d.digits.resize(kept);
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    // Rounding can use up the whole value; clearing the sign here keeps a rounded -0.3 from
    // showing as "-0".
    if (d.digits.empty()) {
        d.scale = 0;
        d.negative = false;
    }
}

std::string ExponentText(int exponent, char letter, int minDigits, bool plusSign) {
    std::string out(1, letter);
    if (exponent < 0)
        out += '-';
    else if (plusSign)
        out += '+';
    std::string digits = std::to_string(std::abs(exponent));
    // minDigits only pads: exponent 5 with two digits gives "05", while 120 stays whole.
    if (static_cast<int>(digits.size()) < minDigits) out.append(minDigits - digits.size(), '0');
    return out + digits;
}

// General notation: fixed while the decimal exponent lies in [-4, fixedLimit), else d.dddE+XX.
std::string GeneralText(const Decimal& d, int fixedLimit, char letter = 'E') {
    if (d.digits.empty()) return "0";
    std::string out = d.negative ? "-" : "";
    const int size = static_cast<int>(d.digits.size());
    const int exponent = d.scale - 1;
    // The three layouts below: "1" with scale -2 gives "0.001", "15" with scale 4 gives "1500",
    // and "125" with scale 2 gives "12.5".
    if (exponent >= -4 && exponent < fixedLimit) {
        if (d.scale <= 0)
            out.append("0.").append(-d.scale, '0').append(d.digits);
        else if (d.scale >= size)
            out.append(d.digits).append(d.scale - size, '0');
        else
            out.append(d.digits, 0, d.scale).append(".").append(d.digits, d.scale);
        return out;
    }
    out += d.digits[0];
    if (size > 1) out.append(".").append(d.digits, 1);
    return out + ExponentText(exponent, letter, 2, true);
}

// Nothing means that the value has digits to format: it is finite, or not a float or double at
// all.
std::optional<std::string> NonFinite(const FormatArg& value) {
    bool real = value.kind == FormatArg::Kind::Float || value.kind == FormatArg::Kind::Double;
    if (!real || std::isfinite(value.real)) return std::nullopt;
    if (std::isnan(value.real)) return "NaN";
    return value.real < 0 ? "-Infinity" : "Infinity";
}

std::string DefaultText(const FormatArg& value) {
    switch (value.kind) {
        case FormatArg::Kind::Integer:
            return fmt::format("{}{}", value.negative ? "-" : "", value.magnitude);
        case FormatArg::Kind::Text:
            return value.text;
        case FormatArg::Kind::Bool:
            return value.flag ? "True" : "False";
        case FormatArg::Kind::Float:
        case FormatArg::Kind::Double:
            break;
    }
    if (auto special = NonFinite(value)) return *special;
    // The limits are exclusive: a float of 1000000 has exponent 6 and stays fixed, while 10000000
    // becomes "1E+07".
    return GeneralText(ShortestDigits(value), value.kind == FormatArg::Kind::Float ? 7 : 15);
}

// Start of section `n` (0, 1 or 2) of a custom format; 0 when it is missing or empty.
std::size_t FindSection(std::string_view format, int n) {
    if (n == 0) return 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        char ch = format[i];
        if (ch == '\'' || ch == '"') {
            while (++i < format.size() && format[i] != ch) {
            }
        } else if (ch == '\\') {
            ++i;
        } else if (ch == ';' && --n == 0) {
            if (i + 1 < format.size() && format[i + 1] != ';') return i + 1;
            return 0;
        }
    }
    return 0;
}

// Quotes closed and no '\' left at the end: the only ways a custom format can be malformed.
bool WellFormedCustom(std::string_view format) {
    for (std::size_t i = 0; i < format.size(); ++i) {
        char ch = format[i];
        if (ch == '\'' || ch == '"') {
            std::size_t close = format.find(ch, i + 1);
            if (close == std::string_view::npos) return false;
            i = close;
        } else if (ch == '\\') {
            if (++i == format.size()) return false;
        }
    }
    return true;
}

// `at` is the position just after the 'E'. Without a zero there, or a sign and a zero, the letter
// is plain text, as in "0 EUR".
bool StartsExponent(std::string_view format, std::size_t at) {
    if (at < format.size() && format[at] == '0') return true;
    return at + 1 < format.size() && (format[at] == '+' || format[at] == '-') && format[at + 1] == '0';
}

// Positions count digit placeholders, not characters. "#,##0.0#" has digitCount 6, decimalPos 4,
// firstZero 3 and lastZero 5, where lastZero is one past the last '0'.
struct Layout {
    int digitCount = 0;  // digit placeholders before the exponent
    int decimalPos = -1;
    int firstZero = INT_MAX;
    int lastZero = 0;
    // The power of ten applied to the value before rounding.
    int scaleAdjust = 0;
    bool scientific = false;
    bool groups = false;
};

Layout ReadLayout(std::string_view format, std::size_t src) {
    Layout l;
    int thousandPos = -1;
    int thousandCount = 0;
    while (src < format.size() && format[src] != ';') {
        char ch = format[src++];
        switch (ch) {
            case '#':
                ++l.digitCount;
                break;
            case '0':
                if (l.firstZero == INT_MAX) l.firstZero = l.digitCount;
                l.lastZero = ++l.digitCount;
                break;
            case '.':
                if (l.decimalPos < 0) l.decimalPos = l.digitCount;
                break;
            case ',':
                // A comma counts only after a digit placeholder and before the point. Commas in a
                // row at one place are counted together; a later comma elsewhere proves that the
                // earlier run stood between digits and asks for groups.
                if (l.digitCount > 0 && l.decimalPos < 0) {
                    if (thousandPos >= 0) {
                        if (thousandPos == l.digitCount) {
                            ++thousandCount;
                            break;
                        }
                        l.groups = true;
                    }
                    thousandPos = l.digitCount;
                    thousandCount = 1;
                }
                break;
            case '%':
                l.scaleAdjust += 2;
                break;
            case '\'':
            case '"':
                while (src < format.size() && format[src++] != ch) {
                }
                break;
            case '\\':
                ++src;
                break;
            case 'E':
            case 'e':
                if (StartsExponent(format, src)) {
                    // Skips the sign and the exponent's zeros, which would otherwise be counted as
                    // digit placeholders.
                    while (++src < format.size() && format[src] == '0') {
                    }
                    l.scientific = true;
                }
                break;
            default:
                break;
        }
    }
    // Without a point, all placeholders are integer digits. This must come before the comma test
    // below, which compares against the final position.
    if (l.decimalPos < 0) l.decimalPos = l.digitCount;
    if (thousandPos >= 0) {
        // In "0,,K" the commas end at the point, so the value is divided by 10^6. In "#,##0," the
        // first comma gives groups and the last one a division by 1000.
        if (thousandPos == l.decimalPos)
            l.scaleAdjust -= thousandCount * 3;
        else
            l.groups = true;
    }
    return l;
}

std::string FormatCustom(Decimal number, std::string_view format) {
    std::size_t section = FindSection(format, number.digits.empty() ? 2 : number.negative ? 1 : 0);
    Layout l;
    // Rounding needs the section's layout, but may turn the value into zero, which belongs to
    // another section. -0.3 with "0;(0);none" starts in the second section, rounds to zero and
    // ends as "none". The second round stops at the empty digits, so there are never more than
    // two.
    for (;;) {
        l = ReadLayout(format, section);
        if (number.digits.empty()) {
            number.negative = false;
            number.scale = 0;
            break;
        }
        number.scale += l.scaleAdjust;
        // Fixed notation keeps the integer digits plus the decimals in the pattern: 2.45 with
        // "0.0" has 1 + 2 - 1 = 2 digits kept. Scientific notation keeps one digit per
        // placeholder.
        RoundDigits(number, l.scientific ? l.digitCount : number.scale + l.digitCount - l.decimalPos);
        if (!number.digits.empty()) break;
        std::size_t zeroSection = FindSection(format, 2);
        if (zeroSection == section) break;
        section = zeroSection;
    }

    // firstDigit is the highest integer place that must show at least a zero, lastDigit the
    // negated number of forced decimals: 1 and -2 for "#,##0.00", 3 and 0 for "000".
    const int firstDigit = l.firstZero < l.decimalPos ? l.decimalPos - l.firstZero : 0;
    const int lastDigit = l.lastZero > l.decimalPos ? l.decimalPos - l.lastZero : 0;
    // digPos is the place being written: 1 is the units, 0 the first decimal. A positive adjust
    // counts integer digits beyond the placeholders, a negative one the placeholders that come
    // before the value's first digit.
    int digPos = l.scientific ? l.decimalPos : std::max(number.scale, l.decimalPos);
    int adjust = l.scientific ? 0 : number.scale - l.decimalPos;
    std::size_t next = 0;
    auto nextDigit = [&] { return next < number.digits.size() ? number.digits[next] : '\0'; };
    auto takeDigit = [&] { return next < number.digits.size() ? number.digits[next++] : '\0'; };
    std::string out;
    auto put = [&](char c) {
        out += c;
        // Reads the place of the digit just written, so digPos must be lowered after put, not
        // before. In 1234567 the commas follow places 7 and 4, giving "1,234,567".
        if (l.groups && digPos > 1 && (digPos - 1) % 3 == 0) out += ',';
    };
    // A negative section of its own, such as "(0)", already expresses the sign, so none is added
    // there.
    if (number.negative && section == 0) out += '-';

    bool decimalWritten = false;
    bool scientific = l.scientific;
    std::size_t src = section;
    while (src < format.size() && format[src] != ';') {
        char ch = format[src++];
        // The point is included for patterns without integer placeholders: 12.5 with ".0" must
        // write "12" before it.
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            // Integer digits beyond the placeholders all go where the first placeholder stands.
            for (; adjust > 0; --adjust, --digPos) {
                char c = takeDigit();
                // Trailing zeros are not stored, so 1500 has only the digits "15" and the rest are
                // filled in here.
                put(c ? c : '0');
            }
        }
        switch (ch) {
            case '#':
            case '0': {
                char c;
                // The value has no digit at this place yet. 7 with "000" writes two zeros here
                // before its own digit, while "##0" writes nothing for the first two places.
                if (adjust < 0) {
                    ++adjust;
                    c = digPos <= firstDigit ? '0' : '\0';
                } else {
                    c = takeDigit();
                    // The digits are used up: 1.5 with "0.00" still gets its second decimal as
                    // '0', but with "0.0#" the last placeholder stays empty.
                    if (!c) c = digPos > lastDigit ? '0' : '\0';
                }
                if (c) put(c);
                --digPos;
                break;
            }
            case '.':
                if (digPos != 0 || decimalWritten) break;
                // The point needs a forced decimal or a remaining digit after it, so 2 with "0.#"
                // gives "2" and not "2.".
                if (lastDigit < 0 || (l.decimalPos < l.digitCount && nextDigit())) {
                    out += '.';
                    decimalWritten = true;
                }
                break;
            // ReadLayout has already turned commas into grouping or scaling, so they write nothing
            // themselves.
            case ',':
                break;
            case '\'':
            case '"':
                while (src < format.size() && format[src] != ch) out += format[src++];
                ++src;
                break;
            case '\\':
                if (src < format.size()) out += format[src++];
                break;
            case 'E':
            case 'e': {
                // Only the first valid exponent is filled in. A later one is copied with its sign
                // and zeros, which ReadLayout did not count as placeholders either.
                if (!scientific || !StartsExponent(format, src)) {
                    out += ch;
                    if (!scientific && src < format.size() && (format[src] == '+' || format[src] == '-'))
                        out += format[src++];
                    while (!scientific && src < format.size() && format[src] == '0') out += format[src++];
                    break;
                }
                bool plusSign = format[src] == '+';
                int zeros = format[src] == '0' ? 1 : 0;
                while (++src < format.size() && format[src] == '0') ++zeros;
                // Uses the scale after rounding, so a carry is included: 9996 with "0.00E+00"
                // rounds to "1" with scale 5 and gives "1.00E+04".
                int exponent = number.digits.empty() ? 0 : number.scale - l.decimalPos;
                out += ExponentText(exponent, ch, std::min(zeros, 10), plusSign);
                scientific = false;
                break;
            }
            default:
                out += ch;
                break;
        }
    }
    return out;
}

// A precision of -1 means that none was written, which lets each letter choose its default while
// "F0" still asks for no decimals.
std::optional<std::string> FormatStandard(const FormatArg& value, char letter, int precision) {
    const bool integer = value.kind == FormatArg::Kind::Integer;
    // Gives the point together with its zeros, or nothing for 0, so that no bare point ends up in
    // the pattern.
    auto zeros = [](int n) { return n > 0 ? fmt::format(".{:0>{}}", "", n) : std::string(); };
    switch (letter) {
        case 'D':
        case 'd': {
            if (!integer) return std::nullopt;
            std::string digits = std::to_string(value.magnitude);
            // The padding goes in before the sign is added, so -5 with "D3" gives "-005".
            if (static_cast<int>(digits.size()) < precision) digits.insert(0, precision - digits.size(), '0');
            return fmt::format("{}{}", value.negative ? "-" : "", digits);
        }
        case 'F':
        case 'f':
            return FormatCustom(PrecisionDigits(value),
                                fmt::format("0{}", zeros(precision < 0 ? 2 : precision)));
        case 'N':
        case 'n':
            return FormatCustom(PrecisionDigits(value),
                                fmt::format("#,0{}", zeros(precision < 0 ? 2 : precision)));
        case 'P':
        case 'p':
            // The '%' in the pattern does the multiplication by 100: 0.256 gives "25.60 %".
            return FormatCustom(PrecisionDigits(value),
                                fmt::format("#,0{} %", zeros(precision < 0 ? 2 : precision)));
        case 'E':
        case 'e': {
            std::string pattern = fmt::format("0{}{}+000", zeros(precision < 0 ? 6 : precision), letter);
            return FormatCustom(PrecisionDigits(value), pattern);
        }
        case 'G':
        case 'g': {
            if (precision <= 0) return DefaultText(value);
            Decimal d = PrecisionDigits(value);
            RoundDigits(d, precision);
            // The precision is also the limit for fixed notation: 1234 with "G2" keeps "12", and
            // its exponent 3 is not below 2, so it gives "1.2E+03".
            return GeneralText(d, precision, letter == 'g' ? 'e' : 'E');
        }
        case 'R':
        case 'r':
            return DefaultText(value);
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<std::string> TryFormatNumber(const FormatArg& value, std::string_view format) {
    if (value.kind == FormatArg::Kind::Text || value.kind == FormatArg::Kind::Bool || format.empty())
        return DefaultText(value);
    // Must come before any digits are read, since ParseDecimal finds none in "inf" or "nan" and
    // would give zero. It also means that these values accept any format, even a bad one.
    if (auto special = NonFinite(value)) return *special;

    const char first = format[0];
    const bool letter = (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z');
    // A letter followed by nothing but digits is a standard format, so "K" alone is refused, while
    // "0.0K" starts with a placeholder and is custom.
    if (letter && std::all_of(format.begin() + 1, format.end(), IsDigit)) {
        if (format.size() > 3) return std::nullopt;  // precision beyond 99
        int precision = -1;
        // max lifts the starting -1 to 0 at the first digit, so "F" leaves -1 and "F0" gives 0.
        for (char c : format.substr(1)) precision = std::max(precision, 0) * 10 + (c - '0');
        return FormatStandard(value, first, precision);
    }
    if (!WellFormedCustom(format)) return std::nullopt;
    return FormatCustom(PrecisionDigits(value), format);
}

std::string FormatNumber(const FormatArg& value, std::string_view format) {
    if (auto text = TryFormatNumber(value, format)) return *std::move(text);
    Log::Error("FormatNumber: bad number format \"{}\"", format);
    return DefaultText(value);
}

}  // namespace engine
