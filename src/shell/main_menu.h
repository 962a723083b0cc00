#pragma once

// The main menu: six numbered items, one per procedure, and the function keys
// for help, printing, loading, saving, leaving and resetting all data.

/// Clears the screen and draws the framed menu with `menuSelection` highlighted;
/// a pending `message` shows on line 24.
void drawMainMenu();

/// Draws the menu and reads keys until control must go back to the menu entry
/// point: a procedure has run, a dialog has been used or the data were
/// re-initialized. Esc or F5 confirmed with Y end the program (ProgramExit).
void runMainMenu();

/// Runs menu item 1..6 as Enter does. Choosing the graphical method while tabular
/// data exist (or the reverse) first asks whether all data may be discarded.
/// True when control goes to the menu entry point, false when the menu loop goes
/// on (the question was not answered Y).
bool runMenuItem(int item);
