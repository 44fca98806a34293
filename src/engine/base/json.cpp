// Parsing in two passes: a SAX pass checks syntax and depth without building anything, so deep or broken
// text is refused before a tree is made; then the tree is built from text known to be good.

#include "engine/base/json.h"

#include "engine/base/json_record.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "engine/base/log.h"

namespace engine::json {

namespace {

class Checker {
public:
    std::string error;

    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(Value::number_integer_t) { return true; }
    bool number_unsigned(Value::number_unsigned_t) { return true; }
    bool number_float(Value::number_float_t, const std::string&) { return true; }
    bool string(std::string&) { return true; }
    bool binary(Value::binary_t&) { return true; }
    bool key(std::string&) { return true; }
    bool start_object(std::size_t) { return Enter(); }
    bool start_array(std::size_t) { return Enter(); }
    bool end_object() { return Leave(); }
    bool end_array() { return Leave(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        error = e.what();
        return false;
    }

private:
    int _depth = 0;

    bool Enter() {
        if (++_depth <= kMaxDepth) return true;
        error = fmt::format("nested deeper than {} levels", kMaxDepth);
        return false;
    }
    bool Leave() {
        --_depth;
        return true;
    }
};

}  // namespace

std::optional<Value> Parse(std::string_view text, std::string_view source) {
    Checker checker;
    try {
        if (Value::sax_parse(text.begin(), text.end(), &checker)) {
            Value value = Value::parse(text.begin(), text.end(), nullptr, false);
            if (!value.is_discarded()) return value;
            checker.error = "the text does not parse";
        }
    } catch (const std::exception& e) {
        checker.error = e.what();
    }
    Log::Error("Cannot read {} as JSON: {}", source, checker.error);
    return std::nullopt;
}

std::string Dump(const Value& value) {
    return value.dump(-1, ' ', false, Value::error_handler_t::replace);
}

void detail::LogNotAnObject(std::string_view source) {
    Log::Error("Cannot read {} as a record: it is not a JSON object", source);
}

Value FloatValue(float value) {
    if (!std::isfinite(value)) return nullptr;
    std::string shortest = fmt::format("{}", value);
    double number = 0;
    std::from_chars(shortest.data(), shortest.data() + shortest.size(), number);
    // Read as a double and narrowed, the shortest float text gives the float back in all but rare cases;
    // in those the exact value is written instead.
    if (static_cast<float>(number) == value) return number;
    return static_cast<double>(value);
}

Value DoubleValue(double value) {
    if (!std::isfinite(value)) return nullptr;
    return value;
}

}  // namespace engine::json
