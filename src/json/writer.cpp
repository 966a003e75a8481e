#include "json/writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

#include "base/ascii.h"
#include "base/cursor.h"
#include "base/text.h"

namespace {

void append_value(std::string& out, const JsonValue& value);

void append(std::string& out, std::nullptr_t) {
    out += "null";
}

void append(std::string& out, bool flag) {
    out += flag ? "true" : "false";
}

void append(std::string& out, std::int64_t number) {
    out += std::to_string(number);
}

// This conversion is printf's "%.16g" without the locale.
void append(std::string& out, double number) {
    if (std::isnan(number)) number = std::fabs(number);
    char digits[32];
    char* const end =
        std::to_chars(digits, std::end(digits), number, std::chars_format::general, 16).ptr;
    out.append(digits, end);
    if (std::none_of(digits, end, [](char c) { return c == '.' || is_letter(c); })) out += ".0";
}

void append(std::string& out, RawNumber number) {
    out += number.text;
}

bool needs_escape(char c) {
    return is_below_blank(c) || c == '"' || c == '\\';
}

std::string escaped(char c) {
    switch (c) {
        case '\n': return "\\n";
        case '\b': return "\\b";
        case '\f': return "\\f";
        case '\t': return "\\t";
        case '\r': return "\\r";
        case '\v': return "\\u000b";  // the one escape in lower case
        case '"': return "\\\"";
        case '\\': return "\\\\";
        default: return "\\u00" + hex_digits(c);
    }
}

void append(std::string& out, std::string_view text) {
    out += '"';
    for (Cursor input(text); !input.at_end();) {
        out += input.take_until(needs_escape);
        if (!input.at_end()) out += escaped(input.take(1).front());
    }
    out += '"';
}

void append(std::string& out, JsonObject entries) {
    out += '{';
    for (const JsonEntry& entry : entries) {
        if (&entry != &entries.front()) out += ',';
        append(out, entry.key);
        out += ':';
        append_value(out, entry.value);
    }
    out += '}';
}

void append(std::string& out, JsonArray elements) {
    out += '[';
    for (const JsonValue& element : elements) {
        if (&element != &elements.front()) out += ',';
        append_value(out, element);
    }
    out += ']';
}

void append_value(std::string& out, const JsonValue& value) {
    std::visit([&](const auto& data) { append(out, data); }, value.data);
}

}  // namespace

std::string compact_json(const JsonValue& value) {
    std::string text;
    append_value(text, value);
    return text;
}
