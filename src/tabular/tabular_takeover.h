#pragma once

#include <string>

// Take-over of the values that the curve-number and Tc/Tt procedures leave for
// the ten subarea slots: drainage area, curve number, Tc and travel time, each
// taken only where its mark in `computedMarks` is '*', and only within the
// tabular method's limits.

/// Takes the marked values of slots 1..10 into `tabArea`, `tabCN`, `tabTc` and `tabTt`:
/// the area in square miles (acres / 640; any other unit, or 10000 and more, is dropped:
/// area 0, mark cleared); a Tc or travel time above 2 hours, or a travel time above a Tc
/// already held, is not taken and its mark is cleared; a taken Tc below the travel time
/// held is dropped with both time marks. Returns the message of the last refusal, "" none.
std::string takeOverSubareaValues();
