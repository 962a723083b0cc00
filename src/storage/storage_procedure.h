#pragma once

// The detention-basin storage procedure (menu item 6): description screen, one
// input screen of 18 fields, the take-over of the watershed from the graphical,
// tabular or curve-number procedure, and the compute of the storage volume from
// a peak outflow or of the peak outflow from a storage volume (F7).

/// Runs the procedure until the user leaves it; `message` then holds the request
/// for the menu entry point ("2" after Esc, "reinit" after a confirmed reset, the
/// load dialog's success text after a load).
void runStorage();
