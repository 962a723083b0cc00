#pragma once

// The six configured colours by what they mean. A monochrome terminal cannot
// show the numbers, so it shows each role with attributes of its own instead.

struct ColourRoles {
  int normalFg = 7;
  int background = 0;
  int highlightFg = 15;
  int keyFg = 14;
  int messageFg = 0;
  int messageBg = 7;
};

/// The roles now configured (the defaults above until the configuration is read).
const ColourRoles& colourRoles();
/// Sets the roles; every later screen shows them.
void setColourRoles(const ColourRoles& roles);
/// Counts the changes of the roles, so that a terminal knows when to draw everything again.
int colourRolesVersion();
