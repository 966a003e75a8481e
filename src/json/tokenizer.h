#pragma once

#include "base/arena.h"
#include "base/cursor.h"
#include "json/value.h"

enum class JsonTokenKind {
    Scalar,
    OpenBrace,
    CloseBrace,
    OpenBracket,
    CloseBracket,
    Colon,
    Comma,
    End,
    Rejected,  // a stray byte, an unknown word, a malformed text or a comment left open
};

struct JsonToken {
    JsonTokenKind kind;
    JsonValue scalar{};
};

// Passes over white space and comments, takes one token and leaves `input` right after it. A text
// that had to be decoded is kept in `arena`.
JsonToken take_json_token(Cursor& input, Arena& arena);
