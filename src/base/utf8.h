#pragma once

#include <cstdint>
#include <string>

constexpr std::uint32_t replacement_character = 0xFFFD;

// Appends `code_point` in UTF-8. A surrogate or a value above U+10FFFF has no such form and gives
// the replacement character.
void append_utf8(std::string& out, std::uint32_t code_point);
