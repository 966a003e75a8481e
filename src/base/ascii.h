// Classes of bytes. Unlike <cctype>, they know no locale and take any char.
#pragma once

constexpr bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

constexpr bool is_upper(char c) {
    return c >= 'A' && c <= 'Z';
}

constexpr char to_lower(char c) {
    return is_upper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}

// Folding the case first lets one range test serve both cases. '[' lies just above 'Z', so it
// stays as it is and falls outside 'a' to 'z'.
constexpr bool is_letter(char c) {
    return to_lower(c) >= 'a' && to_lower(c) <= 'z';
}

constexpr bool is_hex_digit(char c) {
    return is_digit(c) || (to_lower(c) >= 'a' && to_lower(c) <= 'f');
}

constexpr bool is_identifier_byte(char c) {
    return is_letter(c) || is_digit(c) || c == '_';
}

constexpr bool is_line_break(char c) {
    return c == '\r' || c == '\n';
}

constexpr bool is_space(char c) {
    return c == ' ' || c == '\t' || is_line_break(c);
}

// The cast matters where char is signed: 0xE9 would be negative there and count as below the
// blank.
constexpr bool is_below_blank(char c) {
    return static_cast<unsigned char>(c) < ' ';
}

constexpr bool is_beyond_ascii(char c) {
    return static_cast<unsigned char>(c) >= 128;
}
