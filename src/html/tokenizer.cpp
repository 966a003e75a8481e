#include "html/tokenizer.h"

#include <string_view>
#include <utility>

#include "base/ascii.h"
#include "base/repeated_keys.h"
#include "base/text.h"
#include "html/character_reference.h"
#include "html/name.h"

namespace {

std::string with_line_feeds(std::string_view text) {
    Cursor input(text);
    std::string result(input.take(text.find('\r')));
    while (input.skip("\r")) {
        input.skip("\n");
        result += '\n';
        result += input.take(input.rest().find('\r'));
    }
    return result;
}

HtmlToken text_token(HtmlTokenKind kind, std::string_view text) {
    return {kind, with_line_feeds(text)};
}

// Each run of white space becomes one blank, and one at the end is dropped.
std::string take_quoted_value(Cursor& input) {
    const std::string_view quote = input.take(1);
    Cursor written(without_trailing_space(input.take_terminated_by(quote)));
    std::string value;
    while (!written.at_end()) {
        value += written.take_until([](char c) { return is_space(c) || c == '&'; });
        if (!written.take_while(is_space).empty()) value += ' ';
        if (written.peek() == '&') value += take_character_reference(written);
    }
    return value;
}

std::string take_unquoted_value(Cursor& input) {
    Cursor written(input.take_until([](char c) { return is_one_of(c, " \t\n\f\"'<=>`"); }));
    std::string value;
    while (!written.at_end()) {
        value += written.take_until([](char c) { return c == '&'; });
        if (written.peek() == '&') value += take_character_reference(written);
    }
    return value;
}

Attribute take_attribute(Cursor& input) {
    std::string name(take_name(input));
    input.take_while(is_space);
    if (!input.skip("=")) return {std::move(name), ""};
    input.take_while(is_space);
    const bool quoted = input.peek() == '"' || input.peek() == '\'';
    return {std::move(name), quoted ? take_quoted_value(input) : take_unquoted_value(input)};
}

HtmlToken take_start_tag(Cursor& input) {
    HtmlToken tag{HtmlTokenKind::StartTag, lower_case(take_name(input))};
    input.take_while(is_space);
    // <p "x" id="a>b"> has no attribute table, yet its attributes decide where the tag ends.
    const bool has_attribute_table = begins_name(input.peek());

    while (!input.at_end() && !input.skip(">")) {
        if (begins_name(input.peek())) {
            Attribute attribute = take_attribute(input);
            if (has_attribute_table) tag.attributes.push_back(std::move(attribute));
        } else {
            tag.self_closing = input.take(1) == "/" && input.peek() == '>';
        }
    }
    merge_repeated_keys(tag.attributes);
    return tag;
}

HtmlToken take_end_tag(Cursor& input) {
    HtmlToken tag{HtmlTokenKind::EndTag, lower_case(take_name(input))};
    input.take_terminated_by(">");
    return tag;
}

bool begins_raw_text(const HtmlToken& tag) {
    return (tag.text == "script" || tag.text == "style") && !tag.self_closing;
}

bool is_at_end_tag(Cursor input, std::string_view name) {
    return input.skip("</") && equals_ignoring_case(input.take(name.size()), name) &&
           (is_space(input.peek()) || input.peek() == '/' || input.peek() == '>');
}

std::string_view take_raw_text(Cursor& input, std::string_view tag_name) {
    const Cursor start = input;
    while (!input.at_end() && !is_at_end_tag(input, tag_name)) {
        input.take(input.rest().find('<', 1));
    }
    return input.taken_since(start);
}

// What follows a "<". Nothing for a declaration or a processing instruction.
std::optional<HtmlToken> take_markup(HtmlTokenizer& tokenizer) {
    Cursor& input = tokenizer.input;
    if (begins_name(input.peek())) {
        HtmlToken tag = take_start_tag(input);
        if (begins_raw_text(tag)) tokenizer.raw_text = Cursor(take_raw_text(input, tag.text));
        return tag;
    }
    if (input.skip("/")) return take_end_tag(input);
    if (input.skip("!--"))
        return text_token(HtmlTokenKind::Comment, input.take_terminated_by("-->"));
    if (input.skip("![CDATA[")) {
        return text_token(HtmlTokenKind::CData, input.take_terminated_by("]]>"));
    }
    if (input.skip("!") || input.skip("?")) {
        input.take_terminated_by(">");
        return std::nullopt;
    }
    return HtmlToken{HtmlTokenKind::Text, "<"};
}

// Nothing for a reference that stands for nothing.
std::optional<HtmlToken> take_text(Cursor& input) {
    if (is_space(input.peek())) return text_token(HtmlTokenKind::Space, input.take_while(is_space));
    if (input.peek() != '&') {
        return text_token(HtmlTokenKind::Text,
                          input.take_until([](char c) { return c == '<' || c == '&'; }));
    }
    std::string text = take_character_reference(input);
    if (text.empty()) return std::nullopt;
    return HtmlToken{HtmlTokenKind::Text, std::move(text)};
}

HtmlToken take_raw_token(Cursor& raw_text) {
    const std::string_view space = raw_text.take_while(is_space);
    if (!space.empty()) return text_token(HtmlTokenKind::Space, space);
    return text_token(HtmlTokenKind::Text, raw_text.take(raw_text.rest().size()));
}

}  // namespace

std::optional<HtmlToken> next_token(HtmlTokenizer& tokenizer) {
    if (!tokenizer.raw_text.at_end()) return take_raw_token(tokenizer.raw_text);
    Cursor& input = tokenizer.input;
    while (!input.at_end()) {
        std::optional<HtmlToken> token =
            input.skip("<") ? take_markup(tokenizer) : take_text(input);
        if (token) return token;
    }
    return std::nullopt;
}
