#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

// Generator of the hydrograph-table files (TYPEI.TBL ...): for every grid point of Tc,
// Ia/P and travel time, the flow in cfs per square mile per inch of runoff at the table
// times, built from a 24-hour rainfall distribution, the runoff equation and the
// dimensionless unit hydrograph, and routed over the travel time to the outlet.

namespace tablegen {

/// Computation step, hours. The distributions are given at 0.1 h and every table time is
/// a multiple of 0.1 h, so table times fall on the step.
constexpr double step = 0.005;
/// Volume of one inch of runoff on one square mile, cfs-hours.
constexpr double inchOnSquareMile = 5280.0 * 5280.0 / 12.0 / 3600.0;

/// Cumulative fractions of the 24-hour depth, one per 0.1 h from 0 to 24 h, by type name.
using Distributions = std::map<std::string, std::vector<double>>;

/// Reads the distribution table: '#' comment lines, a header "hour<TAB>name...", then rows
/// of the hour and the cumulative percent of each type. Throws std::runtime_error on a
/// malformed table (rows not at 0.1 h steps from 0 to 24, a column that falls or does not
/// end at 100).
Distributions parseDistributions(std::string_view text);

/// The dimensionless unit hydrograph: rate q/qp at times t/Tp, t/Tp rising from 0.
struct UnitHydrograph {
  std::vector<double> time;  // t/Tp
  std::vector<double> rate;  // q/qp
};

/// Reads the unit-hydrograph table: '#' comment lines, a header line, rows of t/Tp, q/qp
/// and Qa/Q (the last column is not needed). Throws std::runtime_error when malformed.
UnitHydrograph parseUnitHydrograph(std::string_view text);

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

/// The fits of the standard tables (README.md): the subarea fit one row per Tc of the
/// standard grids, the reach fit a few rows of travel time, both ascending.
std::vector<SubareaFit> standardSubareaFit();
std::vector<ReachFit> standardReachFit();

/// The storage elements between the unit-hydrograph response and the table: the subarea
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
/// equation reads Q = (p - r)^2 / (p + 4 r) in units of P while p > r.
std::vector<double> runoffFraction(const std::vector<double>& rain, double iaP);

/// Cumulative rainfall fractions at every step from 0 to 24 h, read between the 0.1 h values
/// by a monotone cubic (piecewise cubic Hermite with Fritsch-Carlson slopes): it passes
/// through every tabulated value, never falls, and gives the intensity no jumps at the
/// 0.1 h points.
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

/// The grids of one table file.
struct TableGrid {
  std::string name;                 // distribution name, as in the file name (TYPE + name + .TBL)
  std::vector<double> travelTimes;  // hours, at most 20
  std::vector<double> tcValues;     // hours, at most 20
  std::vector<double> times;        // hours, multiples of 0.1, at most 32
  std::vector<double> iaPValues;    // at most 5
};

/// The grid of each standard distribution: the published one for type II; for I, IA and
/// III the same Tc, travel-time and Ia/P lists with times that cover their rise, peak and
/// recession.
std::vector<TableGrid> standardGrids();

/// Ordinates of every grid point in file order (travel time fastest, then Ia/P, then Tc),
/// each a list of whole csm/in at the grid times. Throws std::runtime_error when an
/// ordinate does not fit its four columns.
std::vector<std::vector<int>> tableOrdinates(const TableGrid& grid,
                                             const std::vector<double>& distribution,
                                             const UnitHydrograph& unit, const Routing& routing);

/// The file: 128-byte records without line ends. Record 1 holds the name padded with
/// blanks to a comma in column 5 and the counts nTt, nTc, nT, nIaP in columns 6-7, 9-10,
/// 12-13 and 15-16; records 2, 3 and 5 the travel times, Tc values and Ia/P values in
/// five-column fields (four for the value, one separator); record 4 the times in four
/// columns each; then one record of ordinates in four columns each per grid point.
/// Throws std::runtime_error when the grid exceeds the file's bounds or a value its field.
std::string tableFile(const TableGrid& grid, const std::vector<std::vector<int>>& ordinates);

/// The whole file of one grid, from the distribution table of its type.
std::string generateTable(const TableGrid& grid, const Distributions& distributions,
                          const UnitHydrograph& unit, const Routing& routing);

/// The whole content of a file; throws std::runtime_error when it cannot be read.
std::string readFile(const std::string& path);

/// File name of a grid's table: "TYPE" + name + ".TBL".
std::string fileNameOf(const TableGrid& grid);

}  // namespace tablegen
