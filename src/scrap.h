// The extraction: records that say which texts to take from a page, and the pass that takes them.
#pragma once

#include <string>
#include <vector>

#include "html/node.h"

// One rule, with the texts that it has found. The rule picks context elements from the whole page,
// then target elements below each of them. An empty text leaves its part of the rule unset, and
// every comparison is byte for byte.
struct Entry {
    std::string name{};                // a label, only printed
    std::string html_tag{};            // the targets' tag; unset, each context is taken whole
    std::string html_context_tag{};    // the contexts' tag
    std::string html_context_attrs{};  // an attribute that a context must carry
    std::string html_context_key{};    // what that attribute's value must contain
    std::string contains_string{};     // what a target's inner text must contain
    std::string aattrs{};              // an attribute that a target must carry
    std::string attrs_key{};  // what its value must contain, unless `contains_string` is set
    std::vector<std::string> content{};  // the texts found, in order
    bool getInline = false;              // only printed
};

// All ten fields on one line: (name: "test", ..., content: @["a", "b"], getInline: false)
std::string text_form(const Entry& record);

// Runs the records' rules over the tree, in order, appends to each record's `content` and prints an
// account of the matching. The first record without an `html_tag` is the last to be run.
//
// A target gives its inner text; or the value of its `aattrs` attribute, if neither
// `contains_string` nor `attrs_key` is set; or nothing, if neither `contains_string` nor `aattrs`
// is.
//
// Fails with `AssertionError` if `root` is no element.
void getEntryFromHtml(std::vector<Entry>& records, const HtmlNode& root);
