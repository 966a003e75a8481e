/*
 * Encodes one code point as one to four bytes, with the length chosen by its size and the bytes
 * written by a shared helper.
 */
#include "base/utf8.h"

namespace {

bool has_utf8_form(std::uint32_t code_point) {
    return code_point < 0xD800 || (code_point > 0xDFFF && code_point <= 0x10FFFF);
}

void append_sequence(std::string& out, std::uint32_t code_point, std::uint32_t lead_marker,
                     int continuation_bytes) {
    // The lead byte takes the bits above the continuation bytes, which hold six each. U+00E9 gives
    // 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
    out += static_cast<char>(lead_marker | (code_point >> (6 * continuation_bytes)));
    while (continuation_bytes-- > 0) {
        out += static_cast<char>(0x80 | ((code_point >> (6 * continuation_bytes)) & 0x3F));
    }
}

}  // namespace

void append_utf8(std::string& out, std::uint32_t code_point) {
    // Replaced before the length is chosen, so the replacement character gets its own three bytes.
    if (!has_utf8_form(code_point)) code_point = replacement_character;
    if (code_point < 0x80) {
        append_sequence(out, code_point, 0x00, 0);
    } else if (code_point < 0x800) {
        append_sequence(out, code_point, 0xC0, 1);
    } else if (code_point < 0x10000) {
        append_sequence(out, code_point, 0xE0, 2);
    } else {
        append_sequence(out, code_point, 0xF0, 3);
    }
}
