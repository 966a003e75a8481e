#pragma once

#include <string_view>

#include "base/arena.h"
#include "json/value.h"

// Reads all of `text`, up to a NUL byte if it holds one, as one value nested at most 1001 deep.
// The value is valid for as long as `text` and `arena` are. Beyond standard JSON it accepts:
//
// - a leading byte-order mark, comments of both kinds, and a comma before "]" or "}";
// - numbers such as 007, .5 and 5., and as raw numbers those that do not convert;
// - in texts, control bytes, \' and \v, and a backslash that escapes nothing, which stays.
//
// A surrogate's escape without its partner gives U+FFFD. A repeated key keeps its first place and
// takes its last value.
//
// Fails with `JsonParsingError`, which names the line and the column just after the token at fault.
JsonValue decode_json(std::string_view text, Arena& arena);
