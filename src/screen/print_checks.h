#pragma once

#include <string>

// Whether printing may start from the screen where F2 was pressed.

/// The refusal message for F2 pressed on the screens of methodTitle(method) (1 the main
/// menu, 2 curve number, 3 Tc/Tt, 4 graphical, 5 tabular, 6 storage); "" when the print
/// dialog may open. `message` is left as it was.
std::string printRefusal(int method);
