#pragma once

#include <cstdint>

// The curve-number runoff equation, shared by the graphical, tabular and
// storage procedures.

/// Result of the runoff equation for one rainfall depth and curve number.
struct RunoffResult {
  float retention = 0;  // potential maximum retention S, inches
  float runoff = 0;     // direct runoff depth Q, inches (0 when P <= Ia)
  float iaRatio = 0;    // Ia/P, dimensionless (1 or more when Q is 0)
};

/// Runoff for 24-hour rainfall `rain` (inches) and `curveNumber`, in single
/// precision: S = 1000/CN - 10, Ia = 0.2 S, Q = (P - 0.2 S)^2 / (P + 0.8 S) when
/// P > Ia, else 0; Ia/P = 0.2 S / P. A curve number of 0 or less gives all
/// three fields 0 (no retention is defined); a rainfall of 0 or less gives the
/// retention, runoff 0 and Ia/P 0. Nothing is ever divided by zero.
RunoffResult computeRunoff(float rain, int16_t curveNumber);
