/*
 * Carries each field to JSON and back through one branch chosen from its type at compile time.
 * ToValue and FromValue recurse into list elements, optional contents and nested records; for a
 * record they pass a Writer or a Reader to its Fields, which calls the visitor once per named
 * field. Lists, optionals and numbers are read into a local first and assigned once they fit,
 * which is how a refused value leaves the field untouched.
 */
#pragma once
// How json_record.h writes and reads each kind of field; included by it, not on its own.

#include <cmath>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/json_record.h"

namespace engine::json {

namespace detail {

template <class T>
inline constexpr bool kIsVector = false;
template <class T, class A>
inline constexpr bool kIsVector<std::vector<T, A>> = true;
template <class T, class A>
inline constexpr bool kIsVector<std::deque<T, A>> = true;  // a list whose elements never move when it grows
template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

struct Writer {
    Value object = Value::object();

    template <class F>
    void operator()(std::string_view key, const F& field) {
        // Assigning by key means that a key named twice in Fields keeps its first place in the
        // object and its last value.
        object[std::string(key)] = ToValue(field);
    }
};

struct Reader {
    // Borrowed, not copied: the value must outlive the reader.
    const Value& object;

    template <class F>
    void operator()(std::string_view key, F& field) {
        auto it = object.find(std::string(key));
        // The result is dropped, so one unfit value costs only its own field and the rest of the
        // record is still read.
        if (it != object.end()) FromValue(*it, field);
    }
};

template <class T>
bool ReadInteger(const Value& value, T& field) {
    // Unsigned values must be tested first: is_number_integer is true for them as well, and a
    // number above the signed 64-bit maximum would turn negative when read as int64_t.
    if (value.is_number_unsigned()) {
        auto number = value.get<std::uint64_t>();
        // Compares by value across signedness: 300 is refused for an 8-bit field, and 5 is taken
        // by any integer field.
        if (!std::in_range<T>(number)) return false;
        field = static_cast<T>(number);
        return true;
    }
    // Negative numbers arrive here. A text value such as 3.0 is held as floating point, so it
    // matches neither branch and is refused.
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
    // Integers pass too, so 2 reads into a float field as 2.0.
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
    // bool stands before the integral branch because it is an integral type itself and would
    // otherwise be handled as a number.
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
        // Naming the element type turns whatever a std::vector<bool> iterator yields into a plain
        // bool.
        for (const auto& element : field) array.push_back(ToValue<typename T::value_type>(element));
        return array;
    } else if constexpr (detail::kIsOptional<T>) {
        return field ? ToValue(*field) : Value(nullptr);
    } else {
        static_assert(Record<T>, "a JSON field is a bool, number, enum, string, record, vector or optional");
        detail::Writer writer;
        const_cast<T&>(field).Fields(writer);  // Fields only names the fields; the writer only reads them
        // A member of a local is not moved on return by itself; without the move the whole object
        // would be copied.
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
        // The range checked is that of the underlying type, so a number without a named enumerator
        // is taken too.
        field = static_cast<T>(number);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return detail::ReadInteger(value, field);
    } else if constexpr (std::is_floating_point_v<T>) {
        return detail::ReadReal(value, field);
    } else if constexpr (detail::kIsVector<T>) {
        if (!value.is_array()) return false;
        T list;
        // std::deque has no reserve, so the call is compiled only for types that offer it.
        if constexpr (requires { list.reserve(value.size()); }) list.reserve(value.size());
        for (const Value& element : value) {
            // Each item starts from its type's defaults, so a key missing in a list element gives
            // the default, not what the old list held there.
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
        // A fresh item again: a record already held in the optional is replaced, not merged. A
        // plain nested record is updated in place.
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
