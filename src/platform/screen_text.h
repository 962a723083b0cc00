#pragma once

#include <string>

#include "platform/console.h"

// The console grid as plain text, for tests and headless output. Three grids
// of 25 lines of 80 characters, each line ended by "\n":
//   screenText        the CP437 characters as they are (bytes, not UTF-8);
//   foregroundGrid    the foreground colour of each cell as a hex digit "0".."F";
//   backgroundGrid    the background colour as "0".."7", or "A".."H" for
//                     background 0..7 with the blink bit set.
// So a row painted yellow on blue reads "EEEE" in the foreground grid and
// "1111" in the background grid; a blinking cursor cell on black reads "A".

/// Row 1-25 as its 80 CP437 characters (no line end); "" for a row outside the screen.
std::string screenRowText(const ScreenBuffer& screen, int row);
/// All 25 rows, each followed by "\n".
std::string screenText(const ScreenBuffer& screen);
std::string foregroundGrid(const ScreenBuffer& screen);
std::string backgroundGrid(const ScreenBuffer& screen);

/// All 25 rows as UTF-8 (CP437 glyphs as their Unicode characters), trailing blanks removed,
/// each followed by "\n": what `--headless` prints.
std::string screenTextUtf8(const ScreenBuffer& screen);
