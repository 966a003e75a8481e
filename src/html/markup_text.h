#pragma once

#include <string>

#include "html/node.h"

// `node` written out as markup, with attributes in slot order. Child elements stand on indented
// lines of their own, except at and below an element that holds text.
std::string markup_text(const HtmlNode& node);
