#pragma once

// The roles the configured colours play on every screen. Each role is mapped
// to the configuration's colour numbers in one place.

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

/// Sets the console colour of role from the configured colours.
void setColour(ColourRole role);
/// The normal role, which every screen returns to.
inline void setNormalColor() { setColour(ColourRole::normal); }
