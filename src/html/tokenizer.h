// Bytes to tokens. Any input is taken: a construct that the end of the page cuts off ends there.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "base/arena.h"
#include "base/cursor.h"
#include "html/node.h"

enum class HtmlTokenKind { StartTag, EndTag, Space, Text, CData, Comment };

struct HtmlToken {
    HtmlTokenKind kind;
    std::string_view text;  // decoded, with LF for line breaks; of a tag, its name in lower case
    std::span<const Attribute> attributes{};
    bool self_closing = false;
};

struct HtmlTokenizer {
    Cursor input;
    Arena& arena;       // for whatever a token holds that does not stand in the page as it is
    Cursor raw_text{};  // what is still to be handed out of the content of a "script" or "style"
};

// The next token; nothing at the end of the page. Declarations, processing instructions and
// references that stand for nothing are skipped.
//
// Text comes in parts: white space that it begins with, each "&" with its reference, and each "<"
// that begins no markup. So " a &lt; b" is " ", "a ", "<", " " and "b". The content of "script" and
// "style" is never decoded, and only parted from its leading white space.
std::optional<HtmlToken> next_token(HtmlTokenizer& tokenizer);
