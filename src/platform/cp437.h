#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Code page 437, the PC character set of the console grid, and its Unicode
// equivalents. Codes 0x00-0x1F and 0x7F are the PC's glyphs (faces, arrows,
// the house), not control characters.

/// The Unicode character shown for a CP437 code (0 is shown as a blank, 255 as no-break space).
char32_t cp437ToUnicode(uint8_t code);
/// The CP437 code showing character c, or -1 when code page 437 has none.
/// Plain ASCII 0x20-0x7E maps to itself; control characters have no code.
int unicodeToCp437(char32_t c);
/// CP437 text as UTF-8.
std::string cp437ToUtf8(std::string_view cp437);
/// Appends the UTF-8 bytes of c to text.
void appendUtf8(std::string& text, char32_t c);
/// A plain ASCII stand-in for a CP437 code, for output that cannot show Unicode:
/// boxes become + - | =, shades #, arrows < > ^ v, accented letters their base letter.
char cp437ToAscii(uint8_t code);
