#pragma once

#include <string>

#include "base/cursor.h"

// Takes the "&" that comes next, with the reference that it begins, and gives the text for it:
//
//     &eacute;  &#233;  &#xE9     the character in UTF-8; U+FFFD for a number that is none
//     &unknown;                   nothing
//     &name  &                    the same, as written
std::string take_character_reference(Cursor& input);
