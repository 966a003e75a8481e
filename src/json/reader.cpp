/*
 * Builds a JSON tree by recursive descent. A value is chosen by its first token, which the caller
 * has already taken and passes along, so no token is ever put back. Objects and arrays gather
 * their items in a local vector, one level deeper per nesting, and copy them to the arena once
 * closed. The first error ends the reading through a call that does not return, so no step checks
 * the result of another.
 */
#include "json/reader.h"

#include <string>
#include <vector>

#include "base/ascii.h"
#include "base/call_chain.h"
#include "base/cursor.h"
#include "base/failure.h"
#include "base/repeated_keys.h"
#include "json/tokenizer.h"

namespace {

using enum JsonTokenKind;

// The root has level 1, so 1001 nested arrays pass and one more fails. Scalars are not checked.
constexpr int deepest_level = 1001;

struct Reader {
    Arena& arena;
    // Stays in place so that an error can measure how far `input` has come.
    Cursor start;
    Cursor input = start;
};

// "line, column" of the end of `text`.
std::string position_after(std::string_view text) {
    // Columns count bytes, and "\r\n" is one line break. "a\nbc" gives "2, 2".
    Cursor input(text);
    for (std::size_t line = 1;; ++line) {
        const std::size_t column = input.take_until(is_line_break).size();
        if (input.at_end()) return std::to_string(line) + ", " + std::to_string(column);
        if (!input.skip("\r\n")) input.take(1);
    }
}

// `input` is already past the offending token: "[1 2]" fails with "input(1, 4) Error: ] expected".
[[noreturn]] void fail_expecting(const Reader& reader, const std::string& what) {
    const std::string position = position_after(reader.input.taken_since(reader.start));
    fail(FailureKind::JsonParsingError, "input(" + position + ") Error: " + what + " expected");
}

JsonToken next(Reader& reader) {
    return take_json_token(reader.input, reader.arena);
}

// After an entry or an element: the token that begins the next one, or else `closer`.
JsonToken after_item(Reader& reader, JsonTokenKind closer, const char* spelling) {
    const JsonToken token = next(reader);
    // The token after a comma is not checked here. If it is the closer, the caller's loop ends,
    // which is how "[1,]" passes; in "[1,,]" the second comma fails as a value.
    if (token.kind == Comma) return next(reader);
    if (token.kind != closer) fail_expecting(reader, spelling);
    return token;
}

JsonValue read_value(Reader& reader, const JsonToken& first, int level);

JsonEntry read_entry(Reader& reader, const JsonToken& key, int level) {
    // Tokens other than scalars carry a null here, so this one check also refuses punctuation and
    // the end of the text.
    if (!holds<std::string_view>(key.scalar)) fail_expecting(reader, "string literal as key");
    if (next(reader).kind != Colon) fail_expecting(reader, ":");
    return {string_value(key.scalar), read_value(reader, next(reader), level)};
}

JsonObject read_object(Reader& reader, int level) {
    // Checked before any entry is read, which bounds the recursion.
    if (level > deepest_level) fail_expecting(reader, "}");
    std::vector<JsonEntry> entries;
    for (JsonToken token = next(reader); token.kind != CloseBrace;
         token = after_item(reader, CloseBrace, "}")) {
        entries.push_back(read_entry(reader, token, level + 1));
    }
    merge_repeated_keys(entries);
    return reader.arena.keep<JsonEntry>(entries);
}

JsonArray read_array(Reader& reader, int level) {
    if (level > deepest_level) fail_expecting(reader, "]");
    std::vector<JsonValue> elements;
    for (JsonToken token = next(reader); token.kind != CloseBracket;
         token = after_item(reader, CloseBracket, "]")) {
        elements.push_back(read_value(reader, token, level + 1));
    }
    return reader.arena.keep<JsonValue>(elements);
}

JsonValue read_value(Reader& reader, const JsonToken& first, int level) {
    switch (first.kind) {
        case Scalar: return first.scalar;
        case OpenBrace: return {read_object(reader, level)};
        case OpenBracket: return {read_array(reader, level)};
        // Also reached at the end of the text: an empty one fails at "1, 0".
        default: fail_expecting(reader, "{");
    }
}

}  // namespace

JsonValue decode_json(std::string_view text, Arena& arena) {
    const CallFrame frame(__func__);
    Cursor start(text.substr(0, text.find('\0')));
    // Skipped before `start` is handed over, so the mark does not count in columns.
    start.skip("\xEF\xBB\xBF");

    Reader reader{arena, start};
    const JsonValue root = read_value(reader, next(reader), 1);
    // Trailing space and comments are passed over, but a comment left open gives Rejected and
    // fails here.
    if (next(reader).kind != End) fail_expecting(reader, "EOF");
    return root;
}
