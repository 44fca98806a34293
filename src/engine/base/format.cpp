// Composite formatting: walks the template once, copying text and filling placeholders; the first fault
// stops the walk, and the template comes back unchanged.

#include "engine/base/format.h"

#include "engine/base/log.h"

namespace engine {

namespace {

// Number checks the limit after each digit, so its value never exceeds ten times the limit plus
// nine, which fits an int.
constexpr int kMaxIndex = 1000000;
constexpr int kMaxAlignment = 10000;

// Good for one Run, since _pos is not reset. It holds views, so the template and the arguments
// must outlive it.
class CompositeFormatter {
public:
    CompositeFormatter(std::string_view pattern, std::span<const FormatArg> args)
        : _pattern(pattern), _args(args) {}

    /// The filled template, or nothing with `error` set.
    std::optional<std::string> Run() {
        std::string out;
        while (_pos < _pattern.size()) {
            char ch = _pattern[_pos++];
            if (ch == '}') {
                // For "}}" the second brace is consumed here and ch is appended once below; "{{"
                // leaves the same way.
                if (!Take('}')) {
                    Fail("a lone '}'");
                    return std::nullopt;
                }
            } else if (ch == '{' && !Take('{')) {
                if (!Placeholder(out)) return std::nullopt;
                continue;
            }
            out += ch;
        }
        return out;
    }

    std::string error;

private:
    std::string_view _pattern;
    std::span<const FormatArg> _args;
    std::size_t _pos = 0;

    bool Take(char ch) {
        if (_pos < _pattern.size() && _pattern[_pos] == ch) {
            ++_pos;
            return true;
        }
        return false;
    }
    bool AtDigit() const { return _pos < _pattern.size() && _pattern[_pos] >= '0' && _pattern[_pos] <= '9'; }
    void SkipSpaces() {
        while (Take(' ')) {
        }
    }
    // Gives false so that a caller can return it directly. The offset is where reading stopped,
    // past any character just taken: for "a}b" it is 2.
    bool Fail(std::string_view what) {
        error = fmt::format("{} at offset {}", what, _pos);
        return false;
    }
    // Without a digit at _pos this gives 0 and true, so callers test AtDigit first to tell a
    // missing number from a zero.
    bool Number(int& value, int limit) {
        value = 0;
        while (AtDigit()) {
            value = value * 10 + (_pattern[_pos++] - '0');
            if (value > limit) return false;
        }
        return true;
    }

    // After the opening brace: index[,alignment][:format] and the closing brace.
    bool Placeholder(std::string& out) {
        int index = 0;
        if (!AtDigit()) return Fail("a '{' without an argument index");
        if (!Number(index, kMaxIndex)) return Fail("an argument index too large");
        if (index >= static_cast<int>(_args.size()))
            return Fail(fmt::format("argument {} with {} given", index, _args.size()));
        SkipSpaces();
        int width = 0;
        bool left = false;
        if (Take(',')) {
            SkipSpaces();
            left = Take('-');
            if (!AtDigit()) return Fail("an alignment without digits");
            if (!Number(width, kMaxAlignment)) return Fail("an alignment too large");
            SkipSpaces();
        }
        std::string numberFormat;
        // Within the format a doubled brace stands for a literal one, so "{0:0}}" reads as the
        // format "0}" and then fails as unclosed.
        if (Take(':')) {
            for (;;) {
                if (_pos >= _pattern.size()) return Fail("an unclosed '{'");
                char ch = _pattern[_pos++];
                if (ch == '{' && !Take('{')) return Fail("a '{' inside a number format");
                if (ch == '}' && !Take('}')) {
                    // Steps back onto the closing brace, so that the Take('}') shared with
                    // placeholders without a format finds it.
                    --_pos;
                    break;
                }
                numberFormat += ch;
            }
        }
        if (!Take('}')) return Fail("an unclosed '{'");
        std::optional<std::string> text = TryFormatNumber(_args[index], numberFormat);
        if (!text) return Fail(fmt::format("the bad number format \"{}\"", numberFormat));
        std::size_t size = static_cast<std::size_t>(width);
        // The width is a minimum: "{0,4}" with 7 gets three spaces in front, "{0,-4}" three
        // behind, and longer text is not cut.
        if (!left && text->size() < size) out.append(size - text->size(), ' ');
        out += *text;
        if (left && text->size() < size) out.append(size - text->size(), ' ');
        return true;
    }
};

}  // namespace

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
    CompositeFormatter formatter(pattern, args);
    if (std::optional<std::string> out = formatter.Run()) return *std::move(out);
    Log::Error("Format: {} in \"{}\"", formatter.error, pattern);
    return std::string(pattern);
}

}  // namespace engine
