/*
 * Searches a parsed tree and gathers its text, by recursion in document order. Found elements and
 * attribute values refer to the tree itself, so it has to outlive them, while `inner_text` returns
 * a string of its own.
 */
#include "html/node.h"

#include <algorithm>

#include "base/failure.h"

namespace {

std::string kind_in_words(HtmlKind kind) {
    switch (kind) {
        case HtmlKind::Element: return "an element";
        case HtmlKind::Text: return "a text";
        case HtmlKind::CData: return "a CDATA section";
        case HtmlKind::Comment: return "a comment";
    }
    return {};
}

void append_descendants(Elements& found, const HtmlNode& element, std::string_view tag) {
    for (const HtmlNode& child : element.children) {
        if (child.kind != HtmlKind::Element) continue;
        // An element is added before its descendants are searched, so matches nested in a match
        // are found too and follow it. The starting element is never tested.
        if (child.text == tag) found.push_back(&child);
        append_descendants(found, child, tag);
    }
}

void append_inner_text(std::string& out, const HtmlNode& node) {
    // The kind has to be checked because `text` holds the tag name in an element. Comments and
    // CDATA sections add nothing.
    if (node.kind == HtmlKind::Text) out += node.text;
    for (const HtmlNode& child : node.children) append_inner_text(out, child);
}

}  // namespace

Elements find_descendants(const HtmlNode& element, std::string_view tag) {
    if (element.kind != HtmlKind::Element) {
        fail(FailureKind::AssertionError,
             "check failed: the node is an element (it is " + kind_in_words(element.kind) + ")");
    }
    Elements found;
    append_descendants(found, element, tag);
    return found;
}

std::optional<std::string_view> find_attribute(const HtmlNode& element, std::string_view name) {
    // Names are compared exactly, letter case included, and the first match wins. An absent
    // attribute gives nothing, which differs from one with an empty value.
    const auto found = std::ranges::find(element.attributes, name, &Attribute::key);
    if (found == element.attributes.end()) return std::nullopt;
    return found->value;
}

std::string inner_text(const HtmlNode& node) {
    std::string text;
    append_inner_text(text, node);
    return text;
}
