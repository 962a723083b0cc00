#pragma once

#include <cstddef>
#include <vector>

#include "hydrology/model_tables.h"

// The hydrograph model behind the hydrograph tables: a 24-hour rainfall distribution, the
// runoff equation, the dimensionless unit hydrograph, the subarea storage and the routing
// over the travel time to the outlet, all at one fine step. Flows are cfs per square mile
// per inch of runoff (csm/in).

namespace hydrology {

/// Computation step, hours. The distributions are given at 0.1 h and every table time is
/// a multiple of 0.1 h, so table times fall on the step.
constexpr double step = 0.005;
/// Hydrographs are computed to this hour: past every table time and the longest recession.
constexpr double lastHour = 36.0;
/// Volume of one inch of runoff on one square mile, cfs-hours.
constexpr double inchOnSquareMile = 5280.0 * 5280.0 / 12.0 / 3600.0;

/// The step nearest to hour.
std::size_t stepOf(double hour);
/// Number of steps from 0 to lastHour, both included.
std::size_t modelLength();

/// One row of the subarea fit: at this time of concentration the unit-hydrograph response
/// is delayed by delay x Tc hours and passed through a linear reservoir of storage x Tc
/// hours.
struct SubareaFit {
  double tc;
  double delay;
  double storage;
};

/// One row of the reach fit: over this travel time T the hydrograph is delayed by
/// (1 - storage) x T hours and passed through a linear reservoir of storage x T hours.
struct ReachFit {
  double travelTime;
  double storage;
};

/// The fits of the standard tables: the subarea fit one row per Tc of the standard grids,
/// the reach fit a few rows of travel time, both ascending.
std::vector<SubareaFit> standardSubareaFit();
std::vector<ReachFit> standardReachFit();

/// The storage elements between the unit-hydrograph response and the outlet: the subarea
/// element by the subarea fit at its Tc, the reach element by the reach fit at its travel
/// time. Each fit is read linearly between its rows and held at its end rows beyond them.
/// A reservoir lowers and widens the peak; every element moves the centroid by its delay
/// plus its storage constant and keeps the volume.
struct Routing {
  std::vector<SubareaFit> subarea = standardSubareaFit();
  std::vector<ReachFit> reach = standardReachFit();
};

/// The subarea element at tc and the reach element at travelTime, read from the fits.
/// Each throws std::runtime_error when its fit has no rows.
SubareaFit subareaFitAt(const Routing& routing, double tc);
ReachFit reachFitAt(const Routing& routing, double travelTime);

/// Cumulative runoff per inch of 24-hour runoff, Q(t)/Q(24), at the points of the
/// cumulative rainfall fractions rain (P(t)/P), for Ia/P = iaP: with Ia = 0.2 S the runoff
/// equation reads Q = (p - r)^2 / (p + 4 r) in units of P while p > r. Throws
/// std::runtime_error when the whole rain gives no runoff.
std::vector<double> runoffFraction(const std::vector<double>& rain, double iaP);

/// Cumulative rainfall fractions at every step from 0 to 24 h, read between the 0.1 h values
/// by a monotone cubic (piecewise cubic Hermite with Fritsch-Carlson slopes): it passes
/// through every tabulated value, never falls, and gives the intensity no jumps at the
/// 0.1 h points. Throws std::runtime_error unless given 241 values.
std::vector<double> fineRainfall(const std::vector<double>& tenthHour);

/// Response of one square mile to the cumulative runoff fractions runoff (at every step),
/// csm/in at every step from 0 h: each step's runoff drives the unit hydrograph of one
/// step's duration (peak 484 / Tp at Tp = step/2 + 0.6 Tc after the start of the step).
/// The kernel is scaled so that it carries exactly one inch. The result has length steps.
std::vector<double> unitResponse(const std::vector<double>& runoff, double tc,
                                 const UnitHydrograph& unit, std::size_t length);

/// hydrograph (at every step) delayed by delay hours, linear between steps, then passed
/// through a linear reservoir with storage = storage hours x outflow (trapezoidal rule).
/// Zero delay and storage return it unchanged; the length stays.
std::vector<double> delayAndStore(const std::vector<double>& hydrograph, double delay,
                                  double storage);

/// The subarea hydrograph at its own outlet: unitResponse through the subarea's storage.
std::vector<double> subareaHydrograph(const std::vector<double>& runoff, double tc,
                                      const UnitHydrograph& unit, const Routing& routing,
                                      std::size_t length);

/// The subarea hydrograph routed over travelTime hours to the watershed outlet.
std::vector<double> routeToOutlet(const std::vector<double>& hydrograph, double travelTime,
                                  const Routing& routing);

}  // namespace hydrology
