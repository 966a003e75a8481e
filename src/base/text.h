// Operations on texts, which are byte strings: nothing here decodes them or knows a locale.
#pragma once

#include <charconv>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "base/failure.h"

constexpr bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

constexpr bool is_one_of(char c, std::string_view bytes) {
    return bytes.find(c) != std::string_view::npos;
}

// Letter case is that of ASCII; all other bytes stand for themselves.
std::string lower_case(std::string_view text);
bool equals_ignoring_case(std::string_view a, std::string_view b);

std::string_view without_leading_space(std::string_view text);
std::string_view without_trailing_space(std::string_view text);

// The number that all of `text` spells, if it spells one and that fits. Only a signed type takes a
// sign, and only "-".
template <std::integral Integer>
std::optional<Integer> parse_integer(std::string_view text, int base = 10) {
    Integer value = 0;
    const char* const end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, value, base);
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

// Like `parse_integer` in decimal, but fails with `ValueError` where that gives nothing.
template <std::integral Integer>
Integer require_integer(std::string_view text) {
    if (const std::optional<Integer> value = parse_integer<Integer>(text)) return *value;
    fail(FailureKind::ValueError, "invalid integer: " + std::string(text));
}

// The two upper-case hexadecimal digits of a byte.
std::string hex_digits(char byte);

// `text` between double quotes and on one line: quotes, backslashes and control bytes are escaped.
std::string quoted_text(std::string_view text);

// `text` with `replacement` for each occurrence of `pattern` that has no word byte (a letter, a
// digit, "_" or a byte from 128 up) directly before or after it. An empty pattern occurs nowhere.
std::string replace_whole_word(std::string_view text, std::string_view pattern,
                               std::string_view replacement);
