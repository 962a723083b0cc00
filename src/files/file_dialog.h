#pragma once

#include <string>

// The load, save and print dialog of F3, F4 and F2 on the menu and on every
// procedure screen.

/// Runs the dialog in mode "LOAD" (F3), "SAVE" (F4) or "PRINT" (F2, any other text):
/// chooses the drive, directory and file (or the printer), asks before overwriting, offers
/// retries, loads, saves or prints, and leaves the outcome in `message`: "1" + mode +
/// " successful ", " unsuccessful, err code = N ", " cancelled " or " failed ". Characters 2
/// to 8 of `message` read "LOAD su" after a project was loaded. F1 shows the dialog's help
/// while it waits for a key. The caller repaints its screen afterwards.
void fileDialog(const std::string& mode);
