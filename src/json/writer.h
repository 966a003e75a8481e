#pragma once

#include <string>

#include "json/value.h"

// `value` as JSON with no white space of its own. A floating-point number has up to 16 significant
// digits and never looks like an integer: "0.1", "100000.0", "1e+16", "-inf". In texts only double
// quotes, backslashes and bytes below 32 are escaped.
std::string compact_json(const JsonValue& value);
