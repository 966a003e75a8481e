/*
 * Takes JSON tokens off a cursor. White space and comments go first, then the next byte decides
 * between number, word, text and punctuation. Number and word readers see that byte again, while
 * the text reader starts behind the opening quote. A text with neither escapes nor carriage
 * returns is a view into the input; others are rebuilt and kept in the arena. Malformed input
 * comes back as a Rejected token for the caller to report, except that a number which does not
 * convert is handed on as written.
 */
#include "json/tokenizer.h"

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "base/ascii.h"
#include "base/text.h"
#include "base/utf8.h"

namespace {

// The argument's type picks the alternative that the value holds, so callers must pass exactly the
// type they mean.
JsonToken scalar(auto value) {
    return {JsonTokenKind::Scalar, {value}};
}

// False if a block comment is never closed.
bool skip_space_and_comments(Cursor& input) {
    while (true) {
        input.take_while(is_space);
        if (input.skip("//")) {
            input.take_until(is_line_break);
        } else if (input.skip("/*")) {
            input.take(input.rest().find("*/"));
            if (!input.skip("*/")) return false;
        } else {
            return true;
        }
    }
}

// The digits after "\u". If there are fewer than four, it takes those and gives nothing.
std::optional<std::uint32_t> take_code_unit(Cursor& input) {
    const std::string_view digits = Cursor(input.rest().substr(0, 4)).take_while(is_hex_digit);
    input.take(digits.size());
    if (digits.size() < 4) return std::nullopt;
    return parse_integer<std::uint32_t>(digits, 16);
}

// The code point that `unit` makes with a low surrogate's escape, if it is a high surrogate and one
// comes next; otherwise `unit` itself.
std::uint32_t join_surrogates(std::uint32_t unit, Cursor& input) {
    Cursor ahead = input;
    if (unit < 0xD800 || unit > 0xDBFF || !ahead.skip("\\u")) return unit;
    // 0 lies outside the low range, so a second escape that lacks digits is not joined here and is
    // rejected when its own turn comes.
    const std::uint32_t low = take_code_unit(ahead).value_or(0);
    if (low < 0xDC00 || low > 0xDFFF) return unit;
    input = ahead;
    // Each half gives ten bits. For D83D and DE00 that is 0x10000 + (0x3D << 10) + 0x200 =
    // 0x1F600.
    return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
}

// What follows a backslash. False for a "\u" that lacks digits.
bool take_escape(Cursor& input, std::string& text) {
    // The two strings run in parallel: a letter's place in the first is its meaning's place in the
    // second. Keep them in step.
    constexpr std::string_view letters = "\"'\\/bfnrtv";
    constexpr std::string_view meanings = "\"'\\/\b\f\n\r\t\v";
    if (input.skip("u")) {
        const std::optional<std::uint32_t> unit = take_code_unit(input);
        if (!unit) return false;
        append_utf8(text, join_surrogates(*unit, input));
    } else if (is_one_of(input.peek(), letters)) {
        text += meanings[letters.find(input.take(1))];
    } else {
        text += '\\';  // It escapes nothing, so it stays, and what follows is read as usual.
    }
    return true;
}

// A line feed does not stop it, so a raw one stays in the text as it is.
std::string_view take_plain_bytes(Cursor& input) {
    return input.take_until([](char c) { return c == '"' || c == '\\' || c == '\r'; });
}

// What follows an opening quote.
JsonToken take_string(Cursor& input, Arena& arena) {
    const std::string_view plain = take_plain_bytes(input);
    // If the first stop is the closing quote, there was nothing to decode and no copy is made.
    if (input.skip("\"")) return scalar(plain);

    std::string text(plain);
    while (!input.skip("\"")) {
        if (input.skip("\r\n") || input.skip("\r")) {
            text += '\r';
        } else if (!input.skip("\\") || !take_escape(input, text)) {
            // The end of the input matches none of the skips, so a text that is never closed ends
            // here too.
            return {JsonTokenKind::Rejected};
        }
        text += take_plain_bytes(input);
    }
    return scalar(arena.keep_text(text));
}

// Unlike std::from_chars, strtod gives an infinity or zero for a number beyond its range.
std::optional<double> parse_float(std::string_view number) {
    // A locale of its own keeps "." the decimal point whatever the process has set. It is made
    // once and never freed.
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", nullptr);
    std::string text(number);
    const std::size_t first_digit = text.starts_with('-') ? 1 : 0;
    // With the zero, even a lone "." converts, as "0.", to 0; strtod takes no number without a
    // digit.
    if (text[first_digit] == '.') text.insert(first_digit, 1, '0');

    char* end = nullptr;
    const double value = strtod_l(text.c_str(), &end, c_locale);
    // Anything left over means that the number as a whole did not convert: for "1e", strtod stops
    // at the "e".
    if (*end != '\0') return std::nullopt;
    return value;
}

// Every part is optional and nothing is rejected here, so what is malformed, such as "1e", becomes
// a RawNumber.
JsonToken take_number(Cursor& input) {
    const Cursor start = input;
    input.skip("-");
    input.take_while(is_digit);
    const bool has_point = input.skip(".");
    input.take_while(is_digit);
    const bool has_exponent = input.skip("e") || input.skip("E");
    if (has_exponent && !input.skip("+")) input.skip("-");
    input.take_while(is_digit);

    const std::string_view number = input.taken_since(start);
    // The spelling decides the type, not the value: 100 is an integer, 1e2 and 100.0 are
    // floating-point.
    if (has_point || has_exponent) {
        if (const std::optional<double> value = parse_float(number)) return scalar(*value);
    } else if (const std::optional<std::int64_t> value = parse_integer<std::int64_t>(number)) {
        return scalar(*value);
    }
    // 9223372036854775808, one above the largest 64-bit integer, ends up here with its digits
    // intact.
    return scalar(RawNumber{number});
}

// The whole word is taken before it is compared, so "nullx" is rejected rather than read as null
// with a rest.
JsonToken take_word(Cursor& input) {
    const std::string_view word = input.take_while(is_identifier_byte);
    if (word == "true") return scalar(true);
    if (word == "false") return scalar(false);
    if (word == "null") return scalar(nullptr);
    return {JsonTokenKind::Rejected};
}

}  // namespace

JsonToken take_json_token(Cursor& input, Arena& arena) {
    // An open comment has used up the input, so without this check it would pass for a proper end.
    if (!skip_space_and_comments(input)) return {JsonTokenKind::Rejected};
    if (input.at_end()) return {JsonTokenKind::End};

    const char first = input.peek();
    if (is_digit(first) || first == '-' || first == '.') return take_number(input);
    if (is_identifier_byte(first)) return take_word(input);
    // Stray bytes are taken as well, so the position in an error lies just after them.
    input.take(1);
    switch (first) {
        case '"': return take_string(input, arena);
        case '{': return {JsonTokenKind::OpenBrace};
        case '}': return {JsonTokenKind::CloseBrace};
        case '[': return {JsonTokenKind::OpenBracket};
        case ']': return {JsonTokenKind::CloseBracket};
        case ':': return {JsonTokenKind::Colon};
        case ',': return {JsonTokenKind::Comma};
        default: return {JsonTokenKind::Rejected};
    }
}
