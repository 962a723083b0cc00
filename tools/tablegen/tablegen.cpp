#include "tablegen/tablegen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tablegen {

namespace {

constexpr int tenthsPerDay = 240;
constexpr int stepsPerTenth = 20;  // 0.1 h / step
constexpr int stepsPerDay = tenthsPerDay * stepsPerTenth;
// Hydrographs are computed to this hour: past every table time and the longest recession.
constexpr double lastHour = 36.0;

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what); }

// The data lines of a table: comment lines and blank lines left out, fields split at
// tabs or blanks.
std::vector<std::vector<std::string>> dataLines(std::string_view text) {
  std::vector<std::vector<std::string>> lines;
  std::istringstream in{std::string(text)};
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::vector<std::string> row;
    for (std::string field; fields >> field;) row.push_back(field);
    if (!row.empty()) lines.push_back(row);
  }
  return lines;
}

double number(const std::string& text) {
  std::size_t used = 0;
  double value = 0;
  try {
    value = std::stod(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used != text.size()) fail("not a number: " + text);
  return value;
}

std::size_t stepOf(double hour) { return static_cast<std::size_t>(std::llround(hour / step)); }

// Rate q/qp of the dimensionless unit hydrograph at t/Tp = x, linear between its points
// and 0 outside them.
double unitRate(const UnitHydrograph& unit, double x) {
  if (x <= unit.time.front() || x >= unit.time.back()) return 0;
  const auto upper = std::upper_bound(unit.time.begin(), unit.time.end(), x);
  const std::size_t i = static_cast<std::size_t>(upper - unit.time.begin());
  const double share = (x - unit.time[i - 1]) / (unit.time[i] - unit.time[i - 1]);
  return unit.rate[i - 1] + share * (unit.rate[i] - unit.rate[i - 1]);
}

// Checks that value has at most `decimals` decimals and fits width characters as
// "%width.decimals f"; returns that text.
std::string fixedField(double value, int width, int decimals, const char* what) {
  const double scaled = value * std::pow(10.0, decimals);
  if (std::fabs(scaled - std::round(scaled)) > 1e-6 || value < 0)
    fail(std::string(what) + " value does not fit its field");
  char text[32];
  std::snprintf(text, sizeof text, "%*.*f", width, decimals, value);
  if (static_cast<int>(std::string_view(text).size()) != width)
    fail(std::string(what) + " value does not fit its field");
  return text;
}

std::string listRecord(const std::vector<double>& values, int bound, const char* what) {
  if (values.empty() || static_cast<int>(values.size()) > bound)
    fail(std::string(what) + " list is empty or too long");
  std::string record;
  for (double value : values) record += fixedField(value, 4, 2, what) + ",";
  record.resize(128, ' ');
  return record;
}

std::string countField(std::size_t count) {
  char text[8];
  std::snprintf(text, sizeof text, "%2zu", count);
  return text;
}

// Where x falls in a fit of rows with ascending keys: the rows below and above it and the
// share of the way between them; beyond the first or last row, that row alone.
struct FitReading {
  std::size_t lower;
  std::size_t upper;
  double share;
};

template <typename Row>
FitReading readFit(const std::vector<Row>& rows, double x, double Row::*key, const char* what) {
  if (rows.empty()) fail(std::string("the ") + what + " fit has no rows");
  std::size_t r = 0;
  while (r < rows.size() && rows[r].*key < x) ++r;
  if (r == 0) return {0, 0, 0.0};
  if (r == rows.size()) return {r - 1, r - 1, 0.0};
  return {r - 1, r, (x - rows[r - 1].*key) / (rows[r].*key - rows[r - 1].*key)};
}

}  // namespace

Distributions parseDistributions(std::string_view text) {
  const auto lines = dataLines(text);
  if (lines.empty() || lines[0].size() < 2) fail("distribution table without a header");
  const std::vector<std::string>& header = lines[0];
  Distributions result;
  for (std::size_t c = 1; c < header.size(); ++c) result[header[c]] = {};
  if (lines.size() != tenthsPerDay + 2) fail("distribution table does not run from 0 to 24 h");
  for (std::size_t r = 1; r < lines.size(); ++r) {
    const auto& row = lines[r];
    if (row.size() != header.size()) fail("distribution row with a wrong number of columns");
    if (std::fabs(number(row[0]) - 0.1 * static_cast<double>(r - 1)) > 1e-9)
      fail("distribution rows are not at 0.1 h steps");
    for (std::size_t c = 1; c < header.size(); ++c) {
      std::vector<double>& column = result[header[c]];
      const double fraction = number(row[c]) / 100.0;
      if (!column.empty() && fraction < column.back()) fail("distribution " + header[c] + " falls");
      column.push_back(fraction);
    }
  }
  for (const auto& [name, column] : result)
    if (column.front() != 0.0 || std::fabs(column.back() - 1.0) > 1e-9)
      fail("distribution " + name + " does not rise from 0 to 100");
  return result;
}

UnitHydrograph parseUnitHydrograph(std::string_view text) {
  const auto lines = dataLines(text);
  UnitHydrograph unit;
  for (std::size_t r = 1; r < lines.size(); ++r) {
    if (lines[r].size() < 2) fail("unit-hydrograph row with too few columns");
    const double time = number(lines[r][0]);
    if (!unit.time.empty() && !(time > unit.time.back())) fail("unit-hydrograph times do not rise");
    unit.time.push_back(time);
    unit.rate.push_back(number(lines[r][1]));
  }
  if (unit.time.size() < 3 || unit.time.front() != 0.0) fail("unit-hydrograph table too short");
  return unit;
}

std::vector<double> runoffFraction(const std::vector<double>& rain, double iaP) {
  auto runoff = [iaP](double p) { return p > iaP ? (p - iaP) * (p - iaP) / (p + 4 * iaP) : 0.0; };
  const double total = runoff(rain.back());
  if (!(total > 0)) fail("no runoff at this Ia/P");
  std::vector<double> result;
  result.reserve(rain.size());
  for (double p : rain) result.push_back(runoff(p) / total);
  return result;
}

std::vector<double> fineRainfall(const std::vector<double>& tenthHour) {
  if (tenthHour.size() != tenthsPerDay + 1) fail("distribution does not run from 0 to 24 h");
  // Slopes of the 0.1 h intervals (fraction per interval) and the slope at each point:
  // the harmonic mean of the neighbouring interval slopes, zero where the curve
  // is flat on either side, so that the cubic between two points never falls.
  std::vector<double> interval(tenthsPerDay);
  for (std::size_t k = 0; k < interval.size(); ++k) interval[k] = tenthHour[k + 1] - tenthHour[k];
  std::vector<double> slope(tenthsPerDay + 1, 0.0);
  for (std::size_t k = 1; k < tenthsPerDay; ++k)
    if (interval[k - 1] > 0 && interval[k] > 0)
      slope[k] = 2 * interval[k - 1] * interval[k] / (interval[k - 1] + interval[k]);
  // End points: the one-sided three-point slope, kept between 0 and three interval slopes.
  auto endSlope = [](double near, double far) {
    const double s = (3 * near - far) / 2;
    if (s <= 0) return 0.0;
    return std::min(s, 3 * near);
  };
  slope.front() = endSlope(interval.front(), interval[1]);
  slope.back() = endSlope(interval.back(), interval[interval.size() - 2]);

  std::vector<double> fine(stepsPerDay + 1);
  for (int i = 0; i <= stepsPerDay; ++i) {
    const auto tenth = static_cast<std::size_t>(std::min(i / stepsPerTenth, tenthsPerDay - 1));
    const double u =
        static_cast<double>(i - static_cast<int>(tenth) * stepsPerTenth) / stepsPerTenth;
    // Hermite cubic written from the lower value, so that a flat interval stays exactly flat.
    const double rise = u * u * (3 - 2 * u);
    const double fromLower = u * (1 - u) * (1 - u);
    const double fromUpper = u * u * (u - 1);
    fine[static_cast<std::size_t>(i)] = tenthHour[tenth] + rise * interval[tenth] +
                                        fromLower * slope[tenth] + fromUpper * slope[tenth + 1];
  }
  return fine;
}

std::vector<double> unitResponse(const std::vector<double>& runoff, double tc,
                                 const UnitHydrograph& unit, std::size_t length) {
  // The runoff of one step is a burst of one step's duration, so the unit hydrograph is the
  // one of that duration: Tp = step / 2 + 0.6 Tc. kernel[m]: response m steps after the
  // start of the burst.
  const double peakTime = step / 2 + 0.6 * tc;
  std::vector<double> kernel;
  for (std::size_t m = 0;; ++m) {
    const double x = static_cast<double>(m) * step / peakTime;
    if (x >= unit.time.back()) break;
    kernel.push_back(484.0 / peakTime * unitRate(unit, x));
  }
  double volume = 0;
  for (double q : kernel) volume += q * step;
  for (double& q : kernel) q *= inchOnSquareMile / volume;

  std::vector<double> flow(length, 0.0);
  for (std::size_t i = 0; i + 1 < runoff.size(); ++i) {
    const double increment = runoff[i + 1] - runoff[i];
    if (increment == 0) continue;
    for (std::size_t m = 0; m < kernel.size() && i + m < length; ++m)
      flow[i + m] += increment * kernel[m];
  }
  return flow;
}

std::vector<double> delayAndStore(const std::vector<double>& hydrograph, double delay,
                                  double storage) {
  const std::size_t n = hydrograph.size();
  const double delaySteps = delay / step;
  const auto whole = static_cast<std::size_t>(std::floor(delaySteps));
  const double part = delaySteps - static_cast<double>(whole);
  std::vector<double> delayed(n, 0.0);
  for (std::size_t i = whole; i < n; ++i) {
    const double later = hydrograph[i - whole];
    const double earlier = i > whole ? hydrograph[i - whole - 1] : 0.0;
    delayed[i] = (1 - part) * later + part * earlier;
  }
  if (storage <= 0) return delayed;
  const double inflowWeight = step / (2 * storage + step);
  const double outflowWeight = (2 * storage - step) / (2 * storage + step);
  std::vector<double> stored(n, 0.0);
  if (n > 0) stored[0] = delayed[0];
  for (std::size_t i = 1; i < n; ++i)
    stored[i] = inflowWeight * (delayed[i - 1] + delayed[i]) + outflowWeight * stored[i - 1];
  return stored;
}

// The fitted rows; what they were fitted to and how is in README.md.
std::vector<SubareaFit> standardSubareaFit() {
  return {{0.1, 0.81, 0.10}, {0.2, 0.29, 0.29},   {0.3, 0.29, 0.25},  {0.4, 0.29, 0.235},
          {0.5, 0.29, 0.19}, {0.75, 0.29, 0.145}, {1.0, 0.26, 0.105}, {1.25, 0.25, 0.075},
          {1.5, 0.28, 0.03}, {2.0, 0.25, 0.0}};
}

std::vector<ReachFit> standardReachFit() { return {{0.1, 0.75}, {0.2, 0.62}}; }

SubareaFit subareaFitAt(const Routing& routing, double tc) {
  const FitReading reading = readFit(routing.subarea, tc, &SubareaFit::tc, "subarea");
  const SubareaFit& lower = routing.subarea[reading.lower];
  const SubareaFit& upper = routing.subarea[reading.upper];
  return {tc, lower.delay + reading.share * (upper.delay - lower.delay),
          lower.storage + reading.share * (upper.storage - lower.storage)};
}

ReachFit reachFitAt(const Routing& routing, double travelTime) {
  const FitReading reading = readFit(routing.reach, travelTime, &ReachFit::travelTime, "reach");
  const ReachFit& lower = routing.reach[reading.lower];
  const ReachFit& upper = routing.reach[reading.upper];
  return {travelTime, lower.storage + reading.share * (upper.storage - lower.storage)};
}

std::vector<double> subareaHydrograph(const std::vector<double>& runoff, double tc,
                                      const UnitHydrograph& unit, const Routing& routing,
                                      std::size_t length) {
  const SubareaFit fit = subareaFitAt(routing, tc);
  return delayAndStore(unitResponse(runoff, tc, unit, length), fit.delay * tc, fit.storage * tc);
}

std::vector<double> routeToOutlet(const std::vector<double>& hydrograph, double travelTime,
                                  const Routing& routing) {
  const ReachFit fit = reachFitAt(routing, travelTime);
  return delayAndStore(hydrograph, (1 - fit.storage) * travelTime, fit.storage * travelTime);
}

std::vector<TableGrid> standardGrids() {
  const std::vector<double> tc{0.1, 0.2, 0.3, 0.4, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0};
  const std::vector<double> travel{0.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.75, 1.0, 1.5, 2.0, 2.5, 3.0};
  const std::vector<double> iaP{0.1, 0.3, 0.5};
  const std::vector<double> typeII{11.0, 11.3, 11.6, 11.9, 12.0, 12.1, 12.2, 12.3, 12.4, 12.5, 12.6,
                                   12.7, 12.8, 13.0, 13.2, 13.4, 13.6, 13.8, 14.0, 14.3, 14.6, 15.0,
                                   15.5, 16.0, 16.5, 17.0, 17.5, 18.0, 19.0, 20.0, 22.0, 26.0};
  // Type I is most intense two hours before type II: its list is dense from 10.0 to 10.8 h
  // around its peaks, then runs on in whole hours to 28 h, so that the runoff of the even
  // rain until 24 h, routed over the longest travel times, stays inside it.
  const std::vector<double> typeI{9.0,  9.5,  9.8,  10.0, 10.1, 10.2, 10.3, 10.4, 10.5, 10.6, 10.7,
                                  10.8, 11.0, 11.2, 11.4, 11.6, 11.8, 12.0, 12.3, 12.6, 13.0, 13.5,
                                  14.0, 14.5, 15.0, 16.0, 18.0, 20.0, 22.0, 24.0, 26.0, 28.0};
  // Type IA is most intense about 7.8 h, but after it the rain goes on so evenly that at
  // high Ia/P the runoff rises until the rain ends at 24 h: its list runs on to 30 h.
  const std::vector<double> typeIA{7.0,  7.3,  7.6,  7.8,  7.9,  8.0,  8.1,  8.2,  8.3,  8.4,  8.5,
                                   8.6,  8.8,  9.0,  9.3,  9.6,  10.0, 10.5, 11.0, 12.0, 13.0, 14.0,
                                   15.0, 16.0, 18.0, 20.0, 22.0, 24.0, 25.0, 26.0, 28.0, 30.0};
  return {{"I", travel, tc, typeI, iaP},
          {"IA", travel, tc, typeIA, iaP},
          {"II", travel, tc, typeII, iaP},
          {"III", travel, tc, typeII, iaP}};
}

std::vector<std::vector<int>> tableOrdinates(const TableGrid& grid,
                                             const std::vector<double>& distribution,
                                             const UnitHydrograph& unit, const Routing& routing) {
  const std::vector<double> rain = fineRainfall(distribution);
  const std::size_t length = stepOf(lastHour) + 1;
  for (double t : grid.times)
    if (stepOf(t) >= length) fail("a table time lies past the computed hydrographs");
  std::vector<std::vector<int>> result;
  for (double tc : grid.tcValues) {
    for (double iaP : grid.iaPValues) {
      const std::vector<double> subarea =
          subareaHydrograph(runoffFraction(rain, iaP), tc, unit, routing, length);
      for (double travel : grid.travelTimes) {
        const std::vector<double> outlet = routeToOutlet(subarea, travel, routing);
        std::vector<int> ordinates;
        for (double t : grid.times) {
          const double q = std::floor(outlet[stepOf(t)] + 0.5);
          if (q < 0 || q > 9999) fail("an ordinate does not fit four columns");
          ordinates.push_back(static_cast<int>(q));
        }
        result.push_back(ordinates);
      }
    }
  }
  return result;
}

std::string tableFile(const TableGrid& grid, const std::vector<std::vector<int>>& ordinates) {
  if (grid.name.empty() || grid.name.size() > 4 || grid.name.find(' ') != std::string::npos)
    fail("a distribution name needs 1 to 4 characters without blanks");
  if (grid.times.empty() || grid.times.size() > 32) fail("time list is empty or too long");
  const std::size_t points = grid.tcValues.size() * grid.iaPValues.size() * grid.travelTimes.size();
  if (ordinates.size() != points) fail("ordinates do not match the grid");

  std::string first = grid.name;
  first.resize(4, ' ');
  first += "," + countField(grid.travelTimes.size()) + "," + countField(grid.tcValues.size()) +
           "," + countField(grid.times.size()) + "," + countField(grid.iaPValues.size());
  first.resize(128, ' ');

  std::string times;
  for (double t : grid.times) times += fixedField(t, 4, 1, "time");
  times.resize(128, ' ');

  std::string file = first + listRecord(grid.travelTimes, 20, "travel-time") +
                     listRecord(grid.tcValues, 20, "Tc") + times +
                     listRecord(grid.iaPValues, 5, "Ia/P");
  for (const std::vector<int>& row : ordinates) {
    if (row.size() != grid.times.size()) fail("ordinates do not match the grid");
    std::string record;
    for (int q : row) {
      if (q < 0 || q > 9999) fail("an ordinate does not fit four columns");
      char text[8];
      std::snprintf(text, sizeof text, "%4d", q);
      record += text;
    }
    record.resize(128, ' ');
    file += record;
  }
  return file;
}

std::string generateTable(const TableGrid& grid, const Distributions& distributions,
                          const UnitHydrograph& unit, const Routing& routing) {
  const auto found = distributions.find(grid.name);
  if (found == distributions.end()) fail("no distribution " + grid.name);
  return tableFile(grid, tableOrdinates(grid, found->second, unit, routing));
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) fail("cannot read " + path);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

std::string fileNameOf(const TableGrid& grid) { return "TYPE" + grid.name + ".TBL"; }

}  // namespace tablegen
