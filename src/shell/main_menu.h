#pragma once

#include "shell/menu_request.h"

// The main menu: six numbered items, one per procedure, and the function keys
// for help, printing, loading, saving, leaving and resetting all data.

/// Clears the screen and draws the framed menu with `menuSelection` highlighted;
/// a pending `message` shows on line 24.
void drawMainMenu();

/// Draws the menu and reads keys until control must go back to the menu entry
/// point: an item was chosen, a dialog has been used or the data are to be
/// re-initialized. Esc or F5 confirmed with Y end the program (ProgramExit).
MenuRequest runMainMenu();

/// The request for menu item 1..6 as Enter makes it. Choosing the graphical method
/// while tabular data exist (or the reverse) first asks whether all data may be
/// discarded: Y asks for the re-initialization, anything else stays in the menu.
MenuRequest requestMenuItem(int item);
