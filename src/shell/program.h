#pragma once

// The program's outer loop: start-up with the title screen, the menu entry
// point that every procedure returns to, and the full re-initialization.

/// Builds the shared record (reading the configuration), shows the title screen
/// until a key, then runs the menu until the user leaves (ProgramExit).
void runProgram();

/// Installs the curve-number and Tc/Tt procedures as the hand-overs of F9 and F10.
void installHandOvers();

/// The menu entry point: takes up the requests a procedure left in `message`
/// ("LOAD su" selects the loaded method's item, "reinit" re-initializes), sets
/// `returnLabel` = "Menu", draws the menu and runs its loop until an item or
/// key hands control back here.
void menuEntryPoint();

/// A new shared record with the configuration file read; a configuration that
/// cannot be used shows its message and ends the program (ProgramExit, status 1).
void startSharedData();

/// Full re-initialization: the shared record is built anew (the configuration
/// file read again), then "Reinitializing ..." is shown for 3 seconds.
/// `menuSelection` is 1 afterwards.
void reinitializeProgram();
