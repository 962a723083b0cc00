/*
 * Searches for the delay and storage, as fractions of Tc, that make computed table peaks match
 * known ones. responsesAt prepares the unit responses of one Tc once; each trial pair then only
 * passes them through delayAndStore and reads the peaks with tablePeak, rounded as in the tables.
 * searchSubareaFit ranks pairs by their distance from the unit peaks and takes the first that
 * passes keepsPeakOrder, while searchExampleFit keeps every combination that meets the worked
 * example. fitSearchReport runs both and sets the results beside the committed rows. The responses
 * point into a vector of grids, which must outlive them.
 */
#include "tablegen/fit_search.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "hydrology/unit_peak.h"

namespace tablegen {

using namespace hydrology;

namespace {

// The first target: every table peak at travel time 0 within 5 % of the unit peak.
constexpr double unitPeakLimit = 0.05;
// Differences closer than this count as equal, so that floating-point noise does not decide
// between candidates that the ordering rules treat as ties.
constexpr double tie = 1e-12;
constexpr const char* typeNames[] = {"I", "IA", "II", "III"};  // unit-peak types 1 to 4

// The published worked example: type II, Tc 0.5 h, Ia/P .10; subareas 1 and 2 0.2 h from
// the outlet, subarea 3 at it.
constexpr double exampleTc = 0.5;
constexpr double exampleTravelTime = 0.2;
constexpr double exampleHours[] = {11.0, 12.0, 12.2, 12.4, 12.5, 12.6,
                                   12.8, 13.0, 14.0, 16.0, 20.0};
// Composite flows of the three subareas, entry by entry at the hours of exampleHours; both arrays
// must keep the same length and order. The largest, 2008, stands at 12.5 h.
constexpr double exampleTotals[] = {66, 317, 972, 1893, 2008, 1815, 1203, 753, 207, 111, 58};
constexpr double exampleUpstreamPeak = 473;  // csm/in, 0.2 h from the outlet
constexpr double exampleCompositeLimit = 0.018;
constexpr double exampleUpstreamLimit = 0.013;
constexpr double exampleUnitPeakLimit = 0.028;

// Returns a reference into grids, so the caller has to keep that vector alive and unchanged while
// using it.
const TableGrid& gridOf(const std::vector<TableGrid>& grids, const std::string& name) {
  for (const TableGrid& grid : grids)
    if (grid.name == name) return grid;
  throw std::runtime_error("no standard grid of type " + name);
}

// The peak read at the table times in whole csm/in, and the latest time index holding it.
struct TablePeak {
  // Below every real ordinate, so that even a first flow of 0 replaces it.
  int flow = -1;
  std::size_t latest = 0;
};

TablePeak tablePeak(const std::vector<double>& hydrograph, const std::vector<double>& times) {
  TablePeak peak;
  for (std::size_t t = 0; t < times.size(); ++t) {
    const int q = static_cast<int>(std::floor(hydrograph[stepOf(times[t])] + 0.5));
    // The >= moves the index along a flat top: flows of 99.6, 100.4 and 100.2 all round to 100 and
    // give index 2. With > the index would stay at the first of them.
    if (q >= peak.flow) peak = {q, t};
  }
  return peak;
}

// The unit responses at one Tc of every type and Ia/P column, and the unit peaks the
// columns .10 and .30 are measured against.
struct Responses {
  struct One {
    // Not owned: points into the vector of grids handed to responsesAt.
    const TableGrid* grid;
    std::vector<double> response;
    double unitPeak;  // 0 for a column not measured
  };
  std::vector<One> all;
};

// Holds the part of the model that does not depend on delay or storage, so a search computes it
// once per Tc. The result has one entry per type and Ia/P column; with the standard grids that is
// 4 x 3 = 12, of which 8 carry a unit peak.
Responses responsesAt(double tc, const Distributions& distributions, const UnitHydrograph& unit,
                      const std::vector<TableGrid>& grids) {
  UnitPeakTable unitPeaks;
  if (parseStandardTypes(builtInUnitPeakText, unitPeaks) != 0)
    throw std::runtime_error("the unit-peak coefficients do not parse");
  Responses responses;
  for (int type = 1; type <= 4; ++type) {
    const TableGrid& grid = gridOf(grids, typeNames[type - 1]);
    const std::vector<double> rain = fineRainfall(distributions.at(grid.name));
    for (double iaP : grid.iaPValues) {
      const bool measured = iaP < 0.4;  // .10 and .30: at .50 I and IA are flat, not a burst
      responses.all.push_back(
          {&grid, unitResponse(runoffFraction(rain, iaP), tc, unit, modelLength()),
           measured
               ? unitPeakDischarge(unitPeaks, type, static_cast<float>(tc), static_cast<float>(iaP))
                     .unitPeak
               : 0.0});
    }
  }
  return responses;
}

// The peak is the highest value at the table times, not of the whole hydrograph, so the spacing of
// the time list enters the result. A table peak of 515 against a unit peak of 500 counts as 0.03,
// and so does one of 485.
double unitPeakDifference(const Responses& responses, double tc, double delay, double storage) {
  double largest = 0;
  for (const Responses::One& one : responses.all) {
    // Leaves out the columns marked with 0, which would also divide by zero below.
    if (one.unitPeak <= 0) continue;
    const TablePeak peak =
        tablePeak(delayAndStore(one.response, delay * tc, storage * tc), one.grid->times);
    largest = std::max(largest, std::fabs(peak.flow / one.unitPeak - 1));
  }
  return largest;
}

// The storages of one delay that bring the peaks closest to the unit peaks, ascending.
struct Closest {
  // Infinite, so that the first storage tried always replaces it.
  double difference = INFINITY;
  std::vector<double> storages;
};

Closest closestStorages(const Responses& responses, double tc, double delay,
                        const FitSearchGrid& grid) {
  Closest closest;
  for (double storage : grid.storage.values()) {
    const double difference = unitPeakDifference(responses, tc, delay, storage);
    // A clear improvement drops the storages gathered so far, and the next line then adds the
    // current one. Differences of .04, .03, .03 and .05 thus leave the second and third storage.
    if (difference < closest.difference - tie) closest = {difference, {}};
    if (difference <= closest.difference + tie) closest.storages.push_back(storage);
  }
  return closest;
}

// Every table peak of every type and Ia/P column neither rises nor comes earlier from one
// travel time of the grid to the next.
bool keepsPeakOrder(const Responses& responses, double tc, double delay, double storage,
                    const Routing& routing) {
  for (const Responses::One& one : responses.all) {
    const std::vector<double> subarea = delayAndStore(one.response, delay * tc, storage * tc);
    // The first travel time has nothing to be compared with: against the initial flow of -1 any
    // peak would count as a rise, hence the flag.
    TablePeak last;
    bool first = true;
    for (double travel : one.grid->travelTimes) {
      // Each travel time is routed from the same subarea hydrograph, not from the previous outlet.
      const TablePeak peak = tablePeak(routeToOutlet(subarea, travel, routing), one.grid->times);
      if (!first && (peak.flow > last.flow || peak.latest < last.latest)) return false;
      last = peak;
      first = false;
    }
  }
  return true;
}

// The delays of grid, nearest to the example's first, the lower one first at equal distance.
std::vector<double> delaysFromTheExample(const FitSearchGrid& grid) {
  std::vector<double> delays = grid.delay.values();
  // Delays of 0.28 and 0.30 lie equally far from 0.29 but for rounding. The tie margin makes them
  // equal and the stable sort keeps their ascending order, giving 0.29, 0.28, 0.30, 0.27 and so
  // on.
  std::stable_sort(delays.begin(), delays.end(), [](double a, double b) {
    return std::fabs(a - exampleDelay) < std::fabs(b - exampleDelay) - tie;
  });
  return delays;
}

}  // namespace

std::vector<double> SearchRange::values() const {
  std::vector<double> values;
  // Rounded, not truncated, because the quotient may fall just below a whole number and the
  // highest value would be lost. Both ends are included: 0 to 0.4 by 0.005 gives 80 steps and 81
  // values.
  const auto count = static_cast<long>(std::lround((highest - lowest) / step));
  // Rounded to millionths, so that 0.29 is the number the fit rows write as 0.29.
  for (long i = 0; i <= count; ++i)
    values.push_back(std::round((lowest + static_cast<double>(i) * step) * 1e6) / 1e6);
  return values;
}

SubareaFitFound searchSubareaFit(double tc, const Distributions& distributions,
                                 const UnitHydrograph& unit, const Routing& routing,
                                 const FitSearchGrid& grid) {
  const std::vector<TableGrid> grids = standardGrids();  // the responses point into it
  const Responses responses = responsesAt(tc, distributions, unit, grids);
  const Closest atExample = closestStorages(responses, tc, exampleDelay, grid);
  // The result at the example's delay picks the branch. Here nearness to that delay decides and
  // the first delay with an orderly storage wins; in the other branch the size of the difference
  // decides first.
  if (atExample.difference <= unitPeakLimit) {
    for (double delay : delaysFromTheExample(grid)) {
      const Closest closest = closestStorages(responses, tc, delay, grid);
      for (double storage : closest.storages)
        if (keepsPeakOrder(responses, tc, delay, storage, routing))
          return {{tc, delay, storage}, closest.difference};
    }
  } else {
    struct Candidate {
      double delay;
      Closest closest;
    };
    std::vector<Candidate> candidates;
    for (double delay : delaysFromTheExample(grid))
      candidates.push_back({delay, closestStorages(responses, tc, delay, grid)});
    // The candidates arrive nearest to the example's delay first, and the stable sort keeps that
    // order among equal differences.
    std::stable_sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
      return a.closest.difference < b.closest.difference - tie;
    });
    for (const Candidate& candidate : candidates)
      for (double storage : candidate.closest.storages)
        if (keepsPeakOrder(responses, tc, candidate.delay, storage, routing))
          return {{tc, candidate.delay, storage}, candidate.closest.difference};
  }
  throw std::runtime_error("no subarea fit keeps the peaks in order at this Tc");
}

std::vector<ExampleFitFound> searchExampleFit(const Distributions& distributions,
                                              const UnitHydrograph& unit,
                                              const FitSearchGrid& grid) {
  const std::vector<TableGrid> grids = standardGrids();
  const Responses responses = responsesAt(exampleTc, distributions, unit, grids);
  // Refers into grids, which lives to the end of the function.
  const std::vector<double>& times = gridOf(grids, "II").times;
  const std::vector<double> response = unitResponse(
      runoffFraction(fineRainfall(distributions.at("II")), 0.1), exampleTc, unit, modelLength());
  // Areas (sq mi) and runoffs (in) of the published subareas, the first two upstream.
  struct Subarea {
    double area, runoff;
    bool upstream;
  };
  constexpr Subarea subareas[] = {{0.386, 3.2, true}, {0.193, 2.28, true}, {0.927, 2.72, false}};

  std::vector<ExampleFitFound> found;
  for (double delay : grid.delay.values()) {
    for (double storage : grid.storage.values()) {
      const double unitDifference = unitPeakDifference(responses, exampleTc, delay, storage);
      // Tested before the loop over reach shares, since the unit peaks at travel time 0 do not
      // depend on the share.
      if (unitDifference > exampleUnitPeakLimit) continue;
      const std::vector<double> outlet =
          delayAndStore(response, delay * exampleTc, storage * exampleTc);
      for (double share : grid.reachShare.values()) {
        // The share splits the travel time between storage and pure delay, which always add up to
        // it: a share of 0.25 gives 0.15 h of delay and 0.05 h of storage.
        const std::vector<double> upstream =
            delayAndStore(outlet, (1 - share) * exampleTravelTime, share * exampleTravelTime);
        double composite = 0;
        double highest = -1;
        double peakHour = 0;
        for (std::size_t t = 0; t < std::size(exampleHours); ++t) {
          const std::size_t at = stepOf(exampleHours[t]);
          double total = 0;
          for (const Subarea& s : subareas) {
            const double ordinate = std::floor((s.upstream ? upstream : outlet)[at] + 0.5);
            // Each subarea's flow is rounded to whole cfs before it is added. At 12.4 h, ordinates
            // of 530 at the outlet and 332 upstream give 1336 + 410 + 146 = 1892 against the
            // published 1893.
            total += std::nearbyint(ordinate * s.area * s.runoff);
          }
          composite = std::max(composite, std::fabs(total / exampleTotals[t] - 1));
          // On equal totals the earliest hour stays, unlike in tablePeak, which keeps the latest.
          if (total > highest) {
            highest = total;
            peakHour = exampleHours[t];
          }
        }
        // Read over the full type II time list, not just the example's hours. The limit of 1.3 %
        // admits whole flows from 467 to 479.
        const double upstreamDifference =
            std::fabs(tablePeak(upstream, times).flow / exampleUpstreamPeak - 1);
        // The exact comparison holds because peakHour is copied from exampleHours, and 12.5 has an
        // exact binary form.
        if (peakHour == 12.5 && composite <= exampleCompositeLimit &&
            upstreamDifference <= exampleUpstreamLimit)
          found.push_back({delay, storage, share, composite, upstreamDifference, unitDifference});
      }
    }
  }
  return found;
}

std::string fitSearchReport(const Distributions& distributions, const UnitHydrograph& unit) {
  const FitSearchGrid grid;
  const Routing routing;
  std::string report = "Subarea fit (delay d and storage k as fractions of Tc):\n";
  char line[160];
  for (const SubareaFit& committed : standardSubareaFit()) {
    // The row at 0.5 h is judged by the worked example in the second part of the report.
    if (committed.tc == exampleTc) continue;
    const SubareaFitFound found =
        searchSubareaFit(committed.tc, distributions, unit, routing, grid);
    // The margin absorbs rounding only; it is far below the smallest grid step of 0.005.
    const bool same = std::fabs(found.row.delay - committed.delay) < 1e-9 &&
                      std::fabs(found.row.storage - committed.storage) < 1e-9;
    std::snprintf(line, sizeof line,
                  "  Tc %4.2f h: d %.2f k %.3f, peaks within %.1f %% of the unit peaks; "
                  "committed d %.2f k %.3f%s\n",
                  committed.tc, found.row.delay, found.row.storage, 100 * found.largestDifference,
                  committed.delay, committed.storage, same ? "" : "  (differs)");
    report += line;
  }
  report += "Worked example at Tc 0.5 h (d, k, reach share s at 0.2 h) meeting its conditions:\n";
  const SubareaFit committed = subareaFitAt(routing, exampleTc);
  const double committedShare = reachFitAt(routing, exampleTravelTime).storage;
  for (const ExampleFitFound& f : searchExampleFit(distributions, unit, grid)) {
    const bool isCommitted = std::fabs(f.delay - committed.delay) < 1e-9 &&
                             std::fabs(f.storage - committed.storage) < 1e-9 &&
                             std::fabs(f.reachShare - committedShare) < 1e-9;
    std::snprintf(line, sizeof line,
                  "  d %.2f k %.3f s %.2f: composite within %.2f %%, 0.2 h peak %.2f %%, "
                  "unit peaks %.2f %%%s\n",
                  f.delay, f.storage, f.reachShare, 100 * f.compositeDifference,
                  100 * f.upstreamPeakDifference, 100 * f.unitPeakDifference,
                  isCommitted ? "  (committed)" : "");
    report += line;
  }
  return report;
}

}  // namespace tablegen
