#pragma once

#include <cstdint>

// The six configured colours and the roles they play on every screen: the one
// model of colour. Each role is mapped to the colour numbers in one place, and
// a monochrome terminal, which cannot show the numbers, shows each role with
// attributes of its own instead.

struct ColourScheme {
  int normalFg = 7;
  int background = 0;
  int highlightFg = 15;
  int keyFg = 14;
  int messageFg = 0;
  int messageBg = 7;
};

enum class ColourRole {
  normal,             // labels and blanks: normal on background
  highlight,          // entered values, the selected item: highlight on background
  key,                // key names and help headings: key colour on background
  message,            // the message line: message colours
  keyOnMessage,       // key names inside the message colours
  blinkingNormal,     // the cursor cell on an empty position
  blinkingHighlight,  // the cursor cell on a character, a blinking selection number
  insertCursor,       // the cursor cell in insert mode
};

/// A foreground 0-15 (+16 blinking) on a background 0-7.
struct ColourPair {
  int foreground = 7;
  int background = 0;
};

/// The colours of role in scheme.
ColourPair roleColours(const ColourScheme& scheme, ColourRole role);
/// The PC text attribute of role in scheme.
uint8_t roleAttribute(const ColourScheme& scheme, ColourRole role);

/// The colours now configured (the defaults above until the configuration is read).
const ColourScheme& colourScheme();
/// Sets the colours; every later screen shows their roles.
void setColourScheme(const ColourScheme& scheme);
/// Counts the changes of the scheme, so that a terminal knows when to draw everything again.
int colourSchemeVersion();
