/*
 * Splits a page into tokens, one per call, choosing by the next byte: "<" leads to markup, "&" to
 * a character reference, and all else to white space or text. What lasts between calls is the
 * place of the cursor and the content of a "script" or "style" element, which is cut out whole
 * when its start tag is read and handed out before the cursor is used again. Bytes that serve as
 * written are passed on as views into the page, and changed ones go to the arena.
 */
#include "html/tokenizer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/ascii.h"
#include "base/repeated_keys.h"
#include "base/text.h"
#include "html/character_reference.h"
#include "html/name.h"

namespace {

using enum HtmlTokenKind;

// Most of a page needs no decoding, and so no copy.
std::string_view kept(Arena& arena, const std::string& decoded, std::string_view written) {
    // `decoded` is a local string of the caller, so a text that differs has to move to the arena
    // to outlive the call.
    return decoded == written ? written : arena.keep_text(decoded);
}

std::string_view with_line_feeds(std::string_view written, Arena& arena) {
    if (!contains(written, "\r")) return written;
    std::string text;
    for (Cursor input(written); !input.at_end();) {
        text += input.take(input.rest().find('\r'));
        // The pair is tried first, or its "\n" would stay behind as a second line break:
        // "a\r\nb\rc" becomes "a\nb\nc".
        if (input.skip("\r\n") || input.skip("\r")) text += '\n';
    }
    return arena.keep_text(text);
}

// Later comparisons with names such as "script" are exact, so upper case has to go here.
std::string_view take_tag_name(Cursor& input, Arena& arena) {
    const std::string_view written = take_name(input);
    return std::ranges::any_of(written, is_upper) ? arena.keep_text(lower_case(written)) : written;
}

// Each run of white space becomes one blank, and one at the end is dropped.
std::string_view take_quoted_value(Cursor& input, Arena& arena) {
    const std::string_view quote = input.take(1);
    // Trimming and folding work on the written bytes, before decoding, so white space that comes
    // out of a reference is neither dropped nor merged.
    const std::string_view written = without_trailing_space(input.take_terminated_by(quote));
    std::string value;
    // Each pass takes plain bytes, then a run of white space, then a reference. So " a \n b &lt; "
    // becomes " a b <", with the leading blank kept.
    for (Cursor rest(written); !rest.at_end();) {
        value += rest.take_until([](char c) { return is_space(c) || c == '&'; });
        if (!rest.take_while(is_space).empty()) value += ' ';
        if (rest.peek() == '&') value += take_character_reference(rest);
    }
    return kept(arena, value, written);
}

// A "/" does not end the value: <a href=x/> gives "x/", and the tag is not self-closing.
std::string_view take_unquoted_value(Cursor& input, Arena& arena) {
    const std::string_view written =
        input.take_until([](char c) { return is_one_of(c, " \t\n\f\"'<=>`"); });
    std::string value;
    for (Cursor rest(written); !rest.at_end();) {
        value += rest.take_until([](char c) { return c == '&'; });
        if (rest.peek() == '&') value += take_character_reference(rest);
    }
    return kept(arena, value, written);
}

// Expects a byte that begins a name, so that it moves forward. Without a "=", the value is empty.
Attribute take_attribute(Cursor& input, Arena& arena) {
    const std::string_view name = take_name(input);
    input.take_while(is_space);
    if (!input.skip("=")) return {name, ""};
    input.take_while(is_space);
    const bool quoted = input.peek() == '"' || input.peek() == '\'';
    return {name, quoted ? take_quoted_value(input, arena) : take_unquoted_value(input, arena)};
}

HtmlToken take_start_tag(Cursor& input, Arena& arena) {
    HtmlToken tag{StartTag, take_tag_name(input, arena)};
    input.take_while(is_space);
    // <p "x" id="a>b"> has no attribute table, yet its attributes decide where the tag ends.
    const bool has_attribute_table = begins_name(input.peek());

    std::vector<Attribute> attributes;
    while (!input.at_end() && !input.skip(">")) {
        if (begins_name(input.peek())) {
            attributes.push_back(take_attribute(input, arena));
        } else {
            // Every stray byte sets this anew, so only a "/" directly before the closing ">"
            // counts: <a/b> is not self-closing.
            tag.self_closing = input.take(1) == "/" && input.peek() == '>';
        }
    }
    // Has to precede the copy to the arena, which the token sees as constant.
    merge_repeated_keys(attributes);
    if (has_attribute_table) tag.attributes = arena.keep<Attribute>(attributes);
    return tag;
}

// Whatever follows the name is dropped up to the first ">", even one within quotes.
HtmlToken take_end_tag(Cursor& input, Arena& arena) {
    const HtmlToken tag{EndTag, take_tag_name(input, arena)};
    input.take_terminated_by(">");
    return tag;
}

bool begins_raw_text(const HtmlToken& tag) {
    return (tag.text == "script" || tag.text == "style") && !tag.self_closing;
}

// Works on a copy of the cursor, so looking ahead takes nothing. The byte after the name must end
// it: "</scripts>" does not close "script".
bool is_at_end_tag(Cursor input, std::string_view name) {
    return input.skip("</") && equals_ignoring_case(input.take(name.size()), name) &&
           (is_space(input.peek()) || input.peek() == '/' || input.peek() == '>');
}

std::string_view take_raw_text(Cursor& input, std::string_view tag_name) {
    const Cursor start = input;
    while (!input.at_end() && !is_at_end_tag(input, tag_name)) {
        // The search starts at 1 because the current byte may be a "<" that was just turned down;
        // from 0 it would be found again without end. "a<b</script>" is passed in the steps "a"
        // and "<b".
        input.take(input.rest().find('<', 1));
    }
    return input.taken_since(start);
}

// What follows a "<". Nothing for a declaration or a processing instruction.
std::optional<HtmlToken> take_markup(HtmlTokenizer& tokenizer) {
    auto& [input, arena, raw_text] = tokenizer;
    if (begins_name(input.peek())) {
        const HtmlToken tag = take_start_tag(input, arena);
        // `input` now stands at the end tag, which is read as an ordinary one once the content has
        // been handed out.
        if (begins_raw_text(tag)) raw_text = Cursor(take_raw_text(input, tag.text));
        return tag;
    }
    if (input.skip("/")) return take_end_tag(input, arena);
    if (input.skip("!--")) {
        return HtmlToken{Comment, with_line_feeds(input.take_terminated_by("-->"), arena)};
    }
    if (input.skip("![CDATA[")) {
        return HtmlToken{CData, with_line_feeds(input.take_terminated_by("]]>"), arena)};
    }
    // Comes after the two longer forms, which also begin with "!".
    if (input.skip("!") || input.skip("?")) {
        input.take_terminated_by(">");
        return std::nullopt;
    }
    return HtmlToken{Text, "<"};
}

// Nothing for a reference that stands for nothing.
std::optional<HtmlToken> take_reference(Cursor& input, Arena& arena) {
    const std::string text = take_character_reference(input);
    if (text.empty()) return std::nullopt;
    // The kind is Text even if the reference gives white space, so it stops the parser's search
    // through end tags, which written white space does not.
    return HtmlToken{Text, arena.keep_text(text)};
}

// The white space that comes next, or else the text up to a byte that `ends` it.
HtmlToken take_text(Cursor& input, Arena& arena, std::predicate<char> auto ends) {
    // Needs a first byte that does not end the text, or the token would be empty and the cursor
    // stuck. Only leading white space is parted: "a b " stays whole.
    if (is_space(input.peek())) return {Space, with_line_feeds(input.take_while(is_space), arena)};
    return {Text, with_line_feeds(input.take_until(ends), arena)};
}

}  // namespace

std::optional<HtmlToken> next_token(HtmlTokenizer& tokenizer) {
    auto& [input, arena, raw_text] = tokenizer;
    // Nothing ends raw text, so it gives at most two tokens: "\n x < y" is "\n " and "x < y".
    if (!raw_text.at_end()) return take_text(raw_text, arena, [](char) { return false; });

    std::optional<HtmlToken> token;
    // Declarations and empty references give no token, so the search goes on until there is one or
    // the page ends.
    while (!token && !input.at_end()) {
        if (input.skip("<")) {
            token = take_markup(tokenizer);
        } else if (input.peek() == '&') {
            token = take_reference(input, arena);
        } else {
            token = take_text(input, arena, [](char c) { return c == '<' || c == '&'; });
        }
    }
    return token;
}
