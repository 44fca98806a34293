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
// std::vector and std::optional of any of these (an empty optional is null).
//
// Writing gives one compact object with the keys in field order; floats are written so they read back
// exactly. Reading takes each key that names a field; other keys are ignored. A field keeps its value when
// its key is missing or its value is unfit: of another type, an integer that does not fit the field, a
// number with a point or exponent for an integer field, a number out of a float's range, null (except for
// an optional), a list with an unfit element. Text that
// does not parse, nests more than kMaxDepth deep or is not an object leaves the record alone, logs one
// error line and gives false.

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/json.h"

namespace engine::json {

namespace detail {

struct FieldProbe {
    template <class F>
    void operator()(std::string_view, F&) {}
};

template <class T>
inline constexpr bool kIsVector = false;
template <class T, class A>
inline constexpr bool kIsVector<std::vector<T, A>> = true;
template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

void LogNotAnObject(std::string_view source);

}  // namespace detail

template <class T>
concept Record = requires(T& record, detail::FieldProbe& probe) {
    record.Fields(probe);
};

template <class T>
Value ToValue(const T& field);
/// Reads `value` into `field`; false, with `field` unchanged, when the value does not fit it.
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

namespace detail {

struct Writer {
    Value object = Value::object();

    template <class F>
    void operator()(std::string_view key, const F& field) {
        object[std::string(key)] = ToValue(field);
    }
};

struct Reader {
    const Value& object;

    template <class F>
    void operator()(std::string_view key, F& field) {
        auto it = object.find(std::string(key));
        if (it != object.end()) FromValue(*it, field);
    }
};

template <class T>
bool ReadInteger(const Value& value, T& field) {
    if (value.is_number_unsigned()) {
        auto number = value.get<std::uint64_t>();
        if (!std::in_range<T>(number)) return false;
        field = static_cast<T>(number);
        return true;
    }
    if (value.is_number_integer()) {
        auto number = value.get<std::int64_t>();
        if (!std::in_range<T>(number)) return false;
        field = static_cast<T>(number);
        return true;
    }
    return false;
}

template <class T>
bool ReadReal(const Value& value, T& field) {
    if (!value.is_number()) return false;
    double number = value.get<double>();
    if (!std::isfinite(number)) return false;
    // Past half a step above the largest float, narrowing would give infinity.
    if (std::is_same_v<T, float> && !(std::fabs(number) < 0x1.ffffffp127)) return false;
    field = static_cast<T>(number);
    return true;
}

}  // namespace detail

template <class T>
Value ToValue(const T& field) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
        return field;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(field);
    } else if constexpr (std::is_integral_v<T>) {
        return field;
    } else if constexpr (std::is_same_v<T, float>) {
        return FloatValue(field);
    } else if constexpr (std::is_same_v<T, double>) {
        return DoubleValue(field);
    } else if constexpr (detail::kIsVector<T>) {
        Value array = Value::array();
        for (const auto& element : field) array.push_back(ToValue<typename T::value_type>(element));
        return array;
    } else if constexpr (detail::kIsOptional<T>) {
        return field ? ToValue(*field) : Value(nullptr);
    } else {
        static_assert(Record<T>, "a JSON field is a bool, number, enum, string, record, vector or optional");
        detail::Writer writer;
        const_cast<T&>(field).Fields(writer);  // Fields only names the fields; the writer only reads them
        return std::move(writer.object);
    }
}

template <class T>
bool FromValue(const Value& value, T& field) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean()) return false;
        field = value.get<bool>();
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!value.is_string()) return false;
        field = value.get_ref<const std::string&>();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        if (!detail::ReadInteger(value, number)) return false;
        field = static_cast<T>(number);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return detail::ReadInteger(value, field);
    } else if constexpr (std::is_floating_point_v<T>) {
        return detail::ReadReal(value, field);
    } else if constexpr (detail::kIsVector<T>) {
        if (!value.is_array()) return false;
        T list;
        list.reserve(value.size());
        for (const Value& element : value) {
            typename T::value_type item{};
            if (!FromValue(element, item)) return false;
            list.push_back(std::move(item));
        }
        field = std::move(list);
        return true;
    } else if constexpr (detail::kIsOptional<T>) {
        if (value.is_null()) {
            field.reset();
            return true;
        }
        typename T::value_type item{};
        if (!FromValue(value, item)) return false;
        field = std::move(item);
        return true;
    } else {
        static_assert(Record<T>, "a JSON field is a bool, number, enum, string, record, vector or optional");
        if (!value.is_object()) return false;
        detail::Reader reader{value};
        field.Fields(reader);
        return true;
    }
}

}  // namespace engine::json
