/*
 * Writes a tree as markup by recursion: a node dispatches on its kind, an element writes its tags
 * and attributes, and its children go back through the node step. A `Layout` is passed down by
 * value, so a change made for one subtree does not leak into its surroundings. All output is
 * appended to one string.
 */
#include "html/markup_text.h"

#include <algorithm>
#include <string_view>

#include "html/slot_order.h"

namespace {

struct Layout {
    std::size_t indent = 0;
    bool line_feeds = true;
    bool after_text = false;
};

// Only the apostrophe differs between callers: it is written as a reference in text but left plain
// in attribute values, which stand between double quotes.
void append_escaped(std::string& out, std::string_view text, std::string_view apostrophe) {
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += apostrophe; break;
            default: out += c;
        }
    }
}

void append_text(std::string& out, std::string_view text) {
    append_escaped(out, text, "&apos;");
}

void append_attributes(std::string& out, const HtmlNode& element) {
    for (const Attribute* attribute : in_slot_order(element.attributes)) {
        out.append(" ").append(attribute->key).append("=\"");
        append_escaped(out, attribute->value, "'");
        out += '"';
    }
}

void append_indent(std::string& out, Layout layout) {
    // Without line feeds the indent is still written, as blanks on the same line.
    if (layout.line_feeds) out += '\n';
    out.append(layout.indent, ' ');
}

bool is_text(const HtmlNode& node) {
    return node.kind == HtmlKind::Text;
}

void append_node(std::string& out, const HtmlNode& node, Layout layout);

void append_children(std::string& out, const HtmlNode& element, Layout layout) {
    // One direct text child is enough to keep all the children on the line, as added line breaks
    // would change the text.
    const bool mixed = std::ranges::any_of(element.children, is_text);
    // Once off, line feeds stay off for the whole subtree. A div holding a p with text puts the p
    // on a new line with two blanks, while the p's own content follows its tag directly.
    Layout inner{.indent = mixed ? layout.indent : layout.indent + 2,
                 .line_feeds = layout.line_feeds && !mixed};
    for (const HtmlNode& child : element.children) {
        append_node(out, child, inner);
        // Tells the next sibling whether it directly follows text, in which case it gets no
        // indent.
        inner.after_text = is_text(child);
    }
    // Places the end tag, so it takes the element's own layout and not that of its children.
    if (!mixed) append_indent(out, layout);
}

void append_element(std::string& out, const HtmlNode& element, Layout layout) {
    // The outermost element has indent 0, so the markup does not begin with a line feed.
    if (layout.indent > 0 && !layout.after_text) append_indent(out, layout);
    out.append("<").append(element.text);
    append_attributes(out, element);
    if (element.children.empty()) {
        out += " />";
        return;
    }
    out += '>';
    append_children(out, element, layout);
    out.append("</").append(element.text).append(">");
}

void append_node(std::string& out, const HtmlNode& node, Layout layout) {
    switch (node.kind) {
        case HtmlKind::Element: append_element(out, node, layout); break;
        case HtmlKind::Text: append_text(out, node.text); break;
        // The content of a CDATA section is written raw, as references are not decoded inside one.
        case HtmlKind::CData: out.append("<![CDATA[").append(node.text).append("]]>"); break;
        case HtmlKind::Comment:
            out += "<!-- ";
            append_text(out, node.text);
            out += " -->";
    }
}

}  // namespace

std::string markup_text(const HtmlNode& node) {
    std::string markup;
    append_node(markup, node, Layout());
    return markup;
}
