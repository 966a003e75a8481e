/*
 * Works on texts byte by byte, using the ASCII classes for letter case, blanks and word borders.
 * The trimming functions return views into the text they were given, so that text has to outlive
 * the result; the others build new strings. Bytes from 128 up are never folded, trimmed or
 * escaped, which keeps UTF-8 sequences whole.
 */
#include "base/text.h"

#include <algorithm>

#include "base/ascii.h"

namespace {

void append_escaped(std::string& out, char c) {
    switch (c) {
        case '\a': out += "\\a"; break;
        case '\b': out += "\\b"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\v': out += "\\v"; break;
        case '\f': out += "\\f"; break;
        case '\r': out += "\\r"; break;
        case '\x1B': out += "\\e"; break;
        case '"': out += "\\\""; break;
        case '\'': out += "\\'"; break;
        case '\\': out += "\\\\"; break;
        default:
            // The remaining control bytes take the numeric form, so byte 1 becomes \x01.
            if (is_below_blank(c) || c == '\x7F') {
                out += "\\x" + hex_digits(c);
            } else {
                out += c;
            }
    }
}

bool is_word_byte(char c) {
    return is_identifier_byte(c) || is_beyond_ascii(c);
}

// The tests for the two ends of the text come first and keep the index within it. An end of the
// text counts as a border.
bool is_whole_word(std::string_view text, std::size_t begin, std::size_t end) {
    return (begin == 0 || !is_word_byte(text[begin - 1])) &&
           (end == text.size() || !is_word_byte(text[end]));
}

}  // namespace

std::string lower_case(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = to_lower(c);
    return lower;
}

bool equals_ignoring_case(std::string_view a, std::string_view b) {
    // Both sides are folded as they are compared, so no lower-case copies are made. Texts of
    // different lengths are unequal.
    return std::ranges::equal(a, b, {}, to_lower, to_lower);
}

std::string_view without_leading_space(std::string_view text) {
    while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
    return text;
}

std::string_view without_trailing_space(std::string_view text) {
    while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
    return text;
}

std::string hex_digits(char byte) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    // A signed char could be negative and index outside `digits`. Byte 0xE9 is 233, which gives 14
    // and 9, hence "E9".
    const auto value = static_cast<unsigned char>(byte);
    return {digits[value / 16], digits[value % 16]};
}

std::string quoted_text(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) append_escaped(quoted, c);
    quoted += '"';
    return quoted;
}

std::string replace_whole_word(std::string_view text, std::string_view pattern,
                               std::string_view replacement) {
    // `find` reports an empty pattern at each position, so it is ruled out here.
    if (pattern.empty()) return std::string(text);
    std::string result;
    std::size_t copied = 0;
    std::size_t found = text.find(pattern);
    while (found != std::string_view::npos) {
        if (is_whole_word(text, found, found + pattern.size())) {
            result += text.substr(copied, found - copied);
            result += replacement;
            copied = found + pattern.size();
        }
        // After a replacement the search goes on behind it; after a rejected match it moves one
        // byte only, so an overlapping match is still found. With "a-a" in "ba-a-a", the match at
        // 1 follows a "b" and is refused, but the one at 3 is replaced.
        found = text.find(pattern, std::max(copied, found + 1));
    }
    result += text.substr(copied);
    return result;
}
