#pragma once

#include <span>
#include <vector>

#include "html/node.h"

// `attributes` in the order in which markup text lists them: that of their slots in a hash table
// into which they are entered one by one. The table has 64 slots at first, doubles when it is over
// two thirds full, hashes names with the 32-bit MurmurHash3, and probes linearly.
std::vector<const Attribute*> in_slot_order(std::span<const Attribute> attributes);
