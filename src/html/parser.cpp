#include "html/parser.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "base/call_chain.h"
#include "html/tokenizer.h"

namespace {

constexpr std::size_t calls_per_open_element = 2;

bool is_among(std::string_view tag, std::initializer_list<std::string_view> tags) {
    return std::ranges::find(tags, tag) != tags.end();
}

bool is_void(std::string_view tag) {
    return is_among(tag, {"area", "base", "basefont", "br", "col", "frame", "hr", "img", "isindex",
                          "link", "meta", "param", "source", "wbr"});
}

bool cannot_hold(std::string_view open, std::string_view next) {
    if (is_among(open, {"dd", "dt", "li"})) {
        return is_among(next, {"li", "dt", "dd", "input", "option"});
    }
    if (is_among(open, {"p", "input", "option"})) {
        return is_among(next, {"li", "p", "dt", "dd", "input", "option"});
    }
    if (open == "optgroup") return is_among(next, {"option", "optgroup"});
    if (is_among(open, {"td", "th"})) return is_among(next, {"tr", "td", "th", "tfoot", "thead"});
    return open == "tr" && next == "tr";
}

struct Parser {
    HtmlTokenizer tokenizer;
    std::optional<HtmlToken> token{};  // the next one to deal with

    // The nodes that have no parent yet. An open element is followed by its children, and takes
    // them over when it closes.
    std::vector<HtmlNode> nodes{};
    std::vector<std::size_t> open{};  // the open elements' places in `nodes`, outermost first
};

bool next_is(const Parser& parser, HtmlTokenKind kind) {
    return parser.token && parser.token->kind == kind;
}

HtmlToken take_token(Parser& parser) {
    return *std::exchange(parser.token, next_token(parser.tokenizer));
}

bool skip_end_tag(Parser& parser, std::string_view name) {
    if (!next_is(parser, HtmlTokenKind::EndTag) || parser.token->text != name) return false;
    take_token(parser);
    return true;
}

std::string_view innermost_tag(const Parser& parser) {
    return parser.nodes[parser.open.back()].text;
}

void close_innermost(Parser& parser) {
    const std::size_t place = parser.open.back();
    parser.nodes[place].children =
        parser.tokenizer.arena.keep<HtmlNode>(std::span(parser.nodes).subspan(place + 1));
    parser.nodes.resize(place + 1);
    parser.open.pop_back();
}

// Closes the innermost open element called `name`, if there is one, with all that is open in it.
void close_named(Parser& parser, std::string_view name) {
    for (std::size_t depth = parser.open.size(); depth-- > 0;) {
        if (parser.nodes[parser.open[depth]].text != name) continue;
        while (parser.open.size() > depth) close_innermost(parser);
        return;
    }
}

void read_start_tag(Parser& parser) {
    const HtmlToken tag = take_token(parser);
    while (!parser.open.empty() && cannot_hold(innermost_tag(parser), tag.text)) {
        close_innermost(parser);
    }
    if (is_void(tag.text)) {
        skip_end_tag(parser, tag.text);
    } else if (!tag.self_closing) {
        parser.open.push_back(parser.nodes.size());
        require_room_for_calls(calls_per_open_element * parser.open.size());
    }
    parser.nodes.push_back({HtmlKind::Element, tag.text, tag.attributes});
}

// Any end tag closes the innermost element. If only white space and other end tags stand before the
// element's own, they are strays, as in <b>x</i></b>. If its own never comes, as in <ul><li>x</ul>,
// they are meant for the elements around it.
void read_end_tags(Parser& parser) {
    if (parser.open.empty()) {
        take_token(parser);
        return;
    }
    const std::string_view closed = innermost_tag(parser);
    close_innermost(parser);

    std::vector<std::string_view> passed_over;
    while (next_is(parser, HtmlTokenKind::EndTag) || next_is(parser, HtmlTokenKind::Space)) {
        if (skip_end_tag(parser, closed)) return;
        const HtmlToken token = take_token(parser);
        if (token.kind == HtmlTokenKind::EndTag) passed_over.push_back(token.text);
    }
    for (const std::string_view name : passed_over) close_named(parser, name);
}

void read_leaf(Parser& parser, HtmlKind kind) {
    parser.nodes.push_back({kind, take_token(parser).text});
}

void read_token(Parser& parser) {
    switch (parser.token->kind) {
        case HtmlTokenKind::StartTag: return read_start_tag(parser);
        case HtmlTokenKind::EndTag: return read_end_tags(parser);
        case HtmlTokenKind::Space:
        case HtmlTokenKind::Text: return read_leaf(parser, HtmlKind::Text);
        case HtmlTokenKind::CData: return read_leaf(parser, HtmlKind::CData);
        case HtmlTokenKind::Comment: return read_leaf(parser, HtmlKind::Comment);
    }
}

}  // namespace

HtmlNode parse_html(std::string_view page, Arena& arena) {
    const CallFrame frame(__func__);
    Parser parser{.tokenizer = {Cursor(page), arena}};
    parser.token = next_token(parser.tokenizer);
    while (parser.token) read_token(parser);
    while (!parser.open.empty()) close_innermost(parser);

    if (parser.nodes.size() == 1) return parser.nodes.front();
    return {.text = "document", .children = arena.keep<HtmlNode>(parser.nodes)};
}
