#pragma once

// The graphical peak discharge procedure (menu item 4): description screen, two
// input screens over 30 fields, the compute of up to seven storms (F7) and the
// take-over of area, CN and Tc from the curve-number and Tc/Tt procedures.

/// Runs the procedure until the user leaves it; `message` then holds the
/// request for the menu entry point ("2" after Esc, "reinit" after a confirmed
/// reset).
void runGraphic();
