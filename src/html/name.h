// The name of a tag, of an attribute or of a character reference.
#pragma once

#include <string_view>

#include "base/ascii.h"
#include "base/cursor.h"

constexpr bool begins_name(char c) {
    return is_letter(c) || c == '_' || c == ':' || is_beyond_ascii(c);
}

// Empty if no name comes next.
inline std::string_view take_name(Cursor& input) {
    if (!begins_name(input.peek())) return {};
    return input.take_while(
        [](char c) { return begins_name(c) || is_digit(c) || c == '.' || c == '-'; });
}
