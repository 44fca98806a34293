#pragma once
// JSON values and text with safe edges. Values keep their keys in insertion order. Parse refuses text that
// does not parse or nests deeper than kMaxDepth (objects and arrays), writing one error line that names
// where the text came from; it never throws. Dump writes the compact form, with invalid UTF-8 in strings
// replaced by U+FFFD, and a non-finite number as null.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace engine::json {

using Value = nlohmann::ordered_json;

constexpr int kMaxDepth = 64;

/// The value of `text`, or nothing (logged). `source` names the text in the log line, e.g. "gameSave.dat".
std::optional<Value> Parse(std::string_view text, std::string_view source = "JSON text");
/// Compact text: no spaces, no line breaks.
std::string Dump(const Value& value);

/// A float as the shortest decimal that reads back as the same float (0.1f as 0.1); null when not finite.
Value FloatValue(float value);
/// A double as itself; null when not finite.
Value DoubleValue(double value);

}  // namespace engine::json
