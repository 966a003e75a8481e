// A decoded JSON tree, and the steps that lead into it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct JsonValue;
struct JsonEntry;

using JsonArray = std::vector<JsonValue>;
using JsonObject = std::vector<JsonEntry>;  // each key once, in the order of first appearance

// A number that does not convert, such as an integer beyond 64 bits, as it was written. It passes
// for a text everywhere but in compact JSON, where it has no quotes.
struct RawNumber {
    std::string text;
};

struct JsonValue {
    std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, RawNumber, JsonObject,
                 JsonArray>
        data;
};

struct JsonEntry {
    std::string key;
    JsonValue value;
};

template <typename Kind>
bool holds(const JsonValue& value) {
    return std::holds_alternative<Kind>(value.data);
}

// "JNull", "JBool", "JInt", "JFloat", "JString", "JObject" or "JArray".
std::string_view kind_name(const JsonValue& value);

// Views into `value`, each empty if the value is of another kind.
std::span<const JsonEntry> entries_of(const JsonValue& value);
std::span<const JsonValue> elements_of(const JsonValue& value);
std::string_view string_value(const JsonValue& value);

// The number of entries or elements; 0 for any other kind.
std::size_t length_of(const JsonValue& value);

// The value under `key`. Fails with `AssertionError` if `object` is none, and with `KeyError`.
const JsonValue& step_into(const JsonValue& object, std::string_view key);

// The element at `position`. Fails with `AssertionError` if `array` is none, and with `IndexError`.
const JsonValue& step_into(const JsonValue& array, std::size_t position);
