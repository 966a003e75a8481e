#pragma once

#include <string_view>

#include "base/arena.h"
#include "html/node.h"

// The element tree of `page`, valid for as long as `page` and `arena` are. Its root is the only
// top-level node, or else an element "document" that holds them all.
//
// The rules are far simpler than a browser's: no tag is implied and no element moved. Malformed
// markup is no failure. The only one is `CallDepthLimit`, as each open element counts for two
// nested calls, so a tree is always shallow enough to recurse over.
HtmlNode parse_html(std::string_view page, Arena& arena);
