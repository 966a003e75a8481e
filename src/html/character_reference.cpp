/*
 * Decodes one reference at the cursor, trying decimal, then hexadecimal, then a name. The cursor
 * ends just behind what was used, and anything that is no reference comes back as literal text.
 */
#include "html/character_reference.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "base/ascii.h"
#include "base/text.h"
#include "base/utf8.h"
#include "html/name.h"

namespace {

struct NamedReference {
    std::string_view name;
    std::string_view text;
};

constexpr NamedReference named_references[] = {
#include "named_references.inc"
};

std::string_view text_named(std::string_view name) {
    // The binary search needs the table sorted by name in byte order; an entry out of place could
    // be missed.
    const auto* const found =
        std::ranges::lower_bound(named_references, name, {}, &NamedReference::name);
    return found != std::end(named_references) && found->name == name ? found->text : "";
}

std::string take_number(Cursor& input, bool (*is_digit_of_base)(char), int base) {
    const std::string_view digits = input.take_while(is_digit_of_base);
    input.skip(";");
    std::string character;
    // The caller has seen a digit, so parsing fails only when the number exceeds 32 bits.
    append_utf8(character,
                parse_integer<std::uint32_t>(digits, base).value_or(replacement_character));
    return character;
}

}  // namespace

std::string take_character_reference(Cursor& input) {
    input.skip("&");
    // The digit is checked before "#" is skipped, so "&#;" gives "&" and leaves "#;" to be read as
    // text.
    if (is_digit(input.peek(1)) && input.skip("#")) return take_number(input, is_digit, 10);
    if (is_hex_digit(input.peek(2)) && input.skip("#x")) {
        return take_number(input, is_hex_digit, 16);
    }

    const std::string_view name = take_name(input);
    // The semicolon decides: with it an unknown name vanishes, without it even a known name stays
    // as written.
    if (!name.empty() && input.skip(";")) return std::string(text_named(name));
    return std::string("&").append(name);
}
