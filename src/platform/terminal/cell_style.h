#pragma once

#include <cstdint>

#include "platform/colour_scheme.h"

// How a PC text attribute is shown on a terminal. Terminal colours are numbered
// in the ANSI order (0 black, 1 red, 2 green, 3 yellow, 4 blue, 5 magenta,
// 6 cyan, 7 white, 8-15 bright), the numbers curses uses.

struct CellStyle {
  int foreground = 7;  // terminal colour; -1 in monochrome
  int background = 0;  // terminal colour 0-7; -1 in monochrome
  bool bold = false;
  bool reverse = false;
  bool blink = false;
  bool underline = false;
};

/// Terminal colour of PC colour 0-15 (PC 1 blue is terminal 4, PC 4 red is terminal 1).
int terminalColor(int pcColor);
/// The style of attribute on a terminal with colorCount colours. Bright foregrounds use
/// colours 8-15 where there are 16, else bold; blinking cells are also underlined so they
/// stay visible where nothing blinks. Monochrome (or below 8 colours) uses attributes only:
/// the colours of roles, when given, show as their role (highlight reverse, key names bold,
/// messages bold and reverse, normal text plain), other colours by their brightness.
CellStyle cellStyle(uint8_t attribute, int colorCount, bool monochrome,
                    const ColourScheme* roles = nullptr);
