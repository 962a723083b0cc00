#pragma once

// The six configured colours by what they mean. A monochrome terminal cannot
// show the numbers, so it shows each role with attributes of its own instead.

struct ColourScheme {
  int normalFg = 7;
  int background = 0;
  int highlightFg = 15;
  int keyFg = 14;
  int messageFg = 0;
  int messageBg = 7;
};

/// The colours now configured (the defaults above until the configuration is read).
const ColourScheme& colourScheme();
/// Sets the colours; every later screen shows their roles.
void setColourScheme(const ColourScheme& scheme);
/// Counts the changes of the scheme, so that a terminal knows when to draw everything again.
int colourSchemeVersion();
