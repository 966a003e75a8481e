#pragma once

#include <cstdint>
#include <string_view>

#include "json/value.h"

// Walks all of `current` and prints an indented trace of it, beginning at `level` and `path`. Every
// entry and every element has a line, which is printed if `filter` occurs in the path that leads to
// it, in its key, or in the text that the element is. An empty filter prints all.
//
// Fails with `IOError` when a plain write does, and with `CallDepthLimit` on arrays nested about a
// thousand deep.
void main_loop(const JsonValue& current, std::int64_t level, std::string_view filter,
               std::string_view path);
