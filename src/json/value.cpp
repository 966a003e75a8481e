/*
 * Looks into JSON values by the alternative that their variant holds. The plain accessors answer a
 * wrong kind with something empty, so they can be combined unchecked, while the steps into objects
 * and arrays check the kind first and fail with its name. Results refer to the tree and copy none
 * of it.
 */
#include "json/value.h"

#include <algorithm>
#include <string>

#include "base/failure.h"

namespace {

[[noreturn]] void fail_on_kind(const JsonValue& value, const std::string& wanted) {
    fail(FailureKind::AssertionError, "check failed: the value is " + wanted + " (it is a " +
                                          std::string(kind_name(value)) + ")");
}

}  // namespace

std::string_view kind_name(const JsonValue& value) {
    if (holds<std::nullptr_t>(value)) return "JNull";
    if (holds<bool>(value)) return "JBool";
    if (holds<std::int64_t>(value)) return "JInt";
    if (holds<double>(value)) return "JFloat";
    if (holds<JsonObject>(value)) return "JObject";
    if (holds<JsonArray>(value)) return "JArray";
    // Both real texts and raw numbers are left at this point.
    return "JString";
}

JsonObject entries_of(const JsonValue& value) {
    if (const auto* object = std::get_if<JsonObject>(&value.data)) return *object;
    return {};
}

JsonArray elements_of(const JsonValue& value) {
    if (const auto* array = std::get_if<JsonArray>(&value.data)) return *array;
    return {};
}

std::string_view string_value(const JsonValue& value) {
    if (const auto* text = std::get_if<std::string_view>(&value.data)) return *text;
    if (const auto* number = std::get_if<RawNumber>(&value.data)) return number->text;
    return {};
}

std::size_t length_of(const JsonValue& value) {
    // A value holds one alternative, so at least one of the two sizes is 0.
    return entries_of(value).size() + elements_of(value).size();
}

const JsonValue& step_into(const JsonValue& object, std::string_view key) {
    if (!holds<JsonObject>(object)) fail_on_kind(object, "an object");
    const JsonObject entries = entries_of(object);
    // A linear search; keys are unique, so the first match is the only one.
    const auto found = std::ranges::find(entries, key, &JsonEntry::key);
    if (found == entries.end()) fail(FailureKind::KeyError, "key not found: " + std::string(key));
    // `entries` is a local span, but the entry it refers to belongs to the tree, so the reference
    // stays valid.
    return found->value;
}

const JsonValue& step_into(const JsonValue& array, std::size_t position) {
    if (!holds<JsonArray>(array)) fail_on_kind(array, "an array");
    // Has to come first, as indexing a span checks no bounds.
    require_index(position, length_of(array));
    return elements_of(array)[position];
}
