#pragma once

#include <string>
#include <string_view>

// Upper case for the program's text, which is CP437: only 'a'-'z' change, so that
// codes above 127 keep their glyph whatever locale the terminal runs in.

/// c with 'a'-'z' made 'A'-'Z'; every other character as it is.
char upperCasedLetter(char c);
/// text with 'a'-'z' made 'A'-'Z'; every other character as it is.
std::string upperCased(std::string_view text);
