#pragma once

#include <string>

#include "hydrology/unit_peak.h"

// The checks before the graphical compute and before printing, and the result
// columns shown beside the storms.

/// Why the storms cannot be computed, "" when they can. Checked in this order,
/// a later failure replacing an earlier one: no complete storm, a storm with
/// only frequency or rainfall, a frequency outside 1 to 100 years, no rainfall type, a type not
/// available in table, no Tc, no CN, no drainage area. The text goes to message 20 (" - compute
/// aborted ").
std::string graphicComputeRefusal(const UnitPeakTable& table);

/// The refusal when computeGraphicStorms finds a result that is not finite (for message 20).
constexpr const char* graphicOverflowRefusal = " Drainage area or rainfall too large";

/// Result text of storm 1..7 for row 8 + 2 storm from column 58: "|   ", the
/// peak discharge (cfs) in "#####", five blanks and the runoff (in) in
/// "####.#".
std::string graphicResultText(int storm);
