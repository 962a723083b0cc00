#pragma once

#include <cstdint>
#include <span>
#include <string>

// The area-weighted curve number of a subarea and what follows from it in the
// shared record: its total, its marks in `computedMarks` and the states of the
// methods that take it.

/// Total area (rounded to 3 decimals) and weighted curve number of land-use lines.
struct SubareaTotal {
  float area = 0;
  int16_t curveNumber = 0;  // 0 when the total is 0
};

/// Sums areas weighted by curveNumbers (same length): the total is rounded to 3
/// decimals, the weighted number to a whole one with halves to even.
SubareaTotal weightedCurveNumber(std::span<const float> areas,
                                 std::span<const int16_t> curveNumbers);

/// Recomputes subarea 1..11 of the shared record from the precise areas of its land uses
/// (landUseAreaValue): total, curve number, its area and curve-number marks (the area mark
/// blank in Percent), and state 1 for a method with data that takes the subarea. Returns
/// the refusal of a Percent total above 100 beyond the rounding of its texts, else "".
std::string updateSubareaTotal(int subarea);

/// The leave checks: every subarea whose curve number is outside 40..98 loses its
/// curve-number mark, and the notice naming callerLabel is returned ("" when none is).
std::string outOfRangeNotice(const std::string& callerLabel);
