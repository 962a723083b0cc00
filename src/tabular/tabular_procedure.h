#pragma once

// The tabular hydrograph procedure (menu item 5): description screen, input
// screen 1 with the basic watershed data, input screen 2 with up to ten
// subarea rows, the take-over of areas, CNs and times from the curve-number
// and Tc/Tt procedures, and the compute (F7) ending on the results screen or,
// when it fails, on the flow-path screen.

/// Runs the procedure until the user leaves it; `message` then holds the request for the
/// menu entry point ("2" after Esc, "reinit" after a confirmed reset).
void runTabular();
