// A decoded JSON tree, and the steps that lead into it. A value owns nothing: it refers to the text
// and to the arena with which it was decoded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

struct JsonValue;
struct JsonEntry;

using JsonArray = std::span<const JsonValue>;
using JsonObject = std::span<const JsonEntry>;  // each key once, in order of first appearance

// A number that does not convert, such as an integer beyond 64 bits, as it was written. It passes
// for a text everywhere but in compact JSON, where it has no quotes.
struct RawNumber {
    std::string_view text;
};

struct JsonValue {
    std::variant<std::nullptr_t, bool, std::int64_t, double, std::string_view, RawNumber,
                 JsonObject, JsonArray>
        data;
};

struct JsonEntry {
    std::string_view key;
    JsonValue value;
};

template <typename Kind>
bool holds(const JsonValue& value) {
    return std::holds_alternative<Kind>(value.data);
}

// "JNull", "JBool", "JInt", "JFloat", "JString", "JObject" or "JArray".
std::string_view kind_name(const JsonValue& value);

// Each is empty for a value of another kind.
JsonObject entries_of(const JsonValue& value);
JsonArray elements_of(const JsonValue& value);
std::string_view string_value(const JsonValue& value);

// The number of entries or elements; 0 for any other kind.
std::size_t length_of(const JsonValue& value);

// The value under `key`. Fails with `AssertionError` if `object` is no object, and with `KeyError`.
const JsonValue& step_into(const JsonValue& object, std::string_view key);

// The element at `position`. Fails with `AssertionError` if `array` is no array, and with
// `IndexError`.
const JsonValue& step_into(const JsonValue& array, std::size_t position);
