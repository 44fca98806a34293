#pragma once
// Records to and from JSON, each field named once. A record lists its fields, in order, in one member
// template that does nothing else (it is also called on records being written, which it must not change):
//
//   struct CharacterData {
//       std::string productID;
//       int adsWatched = 0;
//       bool unlocked = false;
//
//       template <class V>
//       void Fields(V& v) {
//           v("productID", productID);
//           v("adsWatched", adsWatched);
//           v("unlocked", unlocked);
//       }
//   };
//
// Field types: bool, integers, enums (as their integer), float, double, std::string, records,
// std::vector, std::deque and std::optional of any of these (an empty optional is null).
//
// Writing gives one compact object with the keys in field order; floats are written so they read back
// exactly. Reading takes each key that names a field and ignores the others. A field keeps its value when
// its key is missing or its value is unfit: of another type, null (except for an optional), an integer that
// does not fit the field, a number with a point or exponent for an integer field, a number beyond a
// float's range, a list with an unfit element. Text that does not parse, nests deeper than kMaxDepth or is
// not an object leaves the record alone, logs one error line and gives false.

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/json.h"

namespace engine::json {

namespace detail {

struct FieldProbe {
    template <class F>
    void operator()(std::string_view, F&) {}
};

void LogNotAnObject(std::string_view source);

}  // namespace detail

template <class T>
concept Record = requires(T& record, detail::FieldProbe& probe) {
    record.Fields(probe);
};

template <class T>
Value ToValue(const T& field);
/// Reads `value` into `field`; false, with `field` unchanged, when the value does not fit it. A record
/// takes each of its fields that fits, and is false only when `value` is not an object.
template <class T>
bool FromValue(const Value& value, T& field);

template <Record T>
std::string ToText(const T& record) {
    return Dump(ToValue(record));
}

template <Record T>
bool FromText(std::string_view text, T& record, std::string_view source = "JSON text") {
    std::optional<Value> value = Parse(text, source);
    if (!value) return false;
    if (!value->is_object()) {
        detail::LogNotAnObject(source);
        return false;
    }
    return FromValue(*value, record);
}

}  // namespace engine::json

#include "engine/base/json_record_impl.h"
