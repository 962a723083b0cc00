#pragma once

#include <string>
#include <vector>

// Time of concentration (segments 1-6) and travel time through the subarea
// (segments 7-10) of a subarea, with their marks, method states and warnings.

/// Sum of times rounded to 2 decimals as INT(100 x sum + 0.5) / 100 in single precision, hours.
float roundedTotal(const float* times, int count);

/// Recomputes `shared.subareaTc`(s) from `segTime`(1..6, s) and sets character 4s-1 of
/// `computedMarks` ("*" when above 0). `graphicState` > 0 becomes 1 (with a warning
/// when Tc > 10), else `tabularState` > 0 becomes 1 (warning when Tc > 2); then a
/// warning when 0 < Tt and Tc < Tt. Returns the warnings in the order they are shown.
std::vector<std::string> computeTcTotal(int s);
/// Recomputes `shared.subareaTt`(s) from `segTime`(7..10, s) and character 4s of
/// `computedMarks`; `tabularState` > 0 becomes 1; a warning when 0 < Tc and Tt > Tc.
std::vector<std::string> computeTtTotal(int s);
