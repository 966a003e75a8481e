// The element tree of a page, and the questions that can be asked of it. A node owns nothing: it
// refers to the page and to the arena with which it was parsed.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class HtmlKind { Element, Text, CData, Comment };

struct Attribute {
    std::string_view key;    // the name, in the letter case of the page
    std::string_view value;  // decoded
};

struct HtmlNode {
    HtmlKind kind = HtmlKind::Element;
    std::string_view text{};                  // of an element, its tag name in lower case
    std::span<const Attribute> attributes{};  // each name once; none without an attribute table
    std::span<const HtmlNode> children{};
};

// References into a tree, which must outlive them.
using Elements = std::vector<const HtmlNode*>;

// The elements named `tag` below `element`, in document order, those inside other matches included.
// Fails with `AssertionError` if `element` is a node of another kind.
Elements find_descendants(const HtmlNode& element, std::string_view tag);

// The value of the attribute called exactly `name`, if `element` has one.
std::optional<std::string_view> find_attribute(const HtmlNode& element, std::string_view name);

// All texts at and below `node`, joined in document order. Comments and CDATA sections are no text.
std::string inner_text(const HtmlNode& node);
