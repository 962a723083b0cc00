/*
 * Computes the hydrograph tables and lays them out as records of 128 characters with no line
 * breaks between them. generateTable looks up the rainfall distribution by the grid's name, has
 * tableOrdinates run the model and passes the rows to tableFile. The two share a row order that
 * the file does not state: Tc outermost, then Ia/P, then travel time. tableFile can check the
 * number of rows but not their order, so a change to the loops changes the meaning of the file.
 * Bad input and values too large for their columns end in std::runtime_error.
 */
#include "tablegen/tablegen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tablegen {

using namespace hydrology;

namespace {

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what); }

// Checks that value has at most `decimals` decimals and fits width characters as
// "%width.decimals f"; returns that text.
std::string fixedField(double value, int width, int decimals, const char* what) {
  const double scaled = value * std::pow(10.0, decimals);
  // The tolerance lets through values such as 0.29, whose product with 100 is not exactly 29,
  // while 0.125 gives 12.5 and is refused.
  if (std::fabs(scaled - std::round(scaled)) > 1e-6 || value < 0)
    fail(std::string(what) + " value does not fit its field");
  char text[32];
  std::snprintf(text, sizeof text, "%*.*f", width, decimals, value);
  // The width given to snprintf is only a minimum: 10.0 with two decimals becomes the five
  // characters 10.00 and would shift all fields after it.
  if (static_cast<int>(std::string_view(text).size()) != width)
    fail(std::string(what) + " value does not fit its field");
  return text;
}

std::string listRecord(const std::vector<double>& values, int bound, const char* what) {
  if (values.empty() || static_cast<int>(values.size()) > bound)
    fail(std::string(what) + " list is empty or too long");
  std::string record;
  for (double value : values) record += fixedField(value, 4, 2, what) + ",";
  // Only pads: each value takes five characters with its comma, so the largest bound in use, 20,
  // fills 100 of the 128.
  record.resize(128, ' ');
  return record;
}

std::string countField(std::size_t count) {
  char text[8];
  std::snprintf(text, sizeof text, "%2zu", count);
  return text;
}

}  // namespace

// Each time list holds 32 values, the most tableFile accepts, so a new time has to replace
// another. Each grid yields 10 x 3 x 12 = 360 hydrographs.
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
  // Travel times come before Tc values; both are vectors of double, so swapping them would still
  // compile.
  return {{"I", travel, tc, typeI, iaP},
          {"IA", travel, tc, typeIA, iaP},
          {"II", travel, tc, typeII, iaP},
          {"III", travel, tc, typeII, iaP}};
}

std::vector<std::vector<int>> tableOrdinates(const TableGrid& grid,
                                             const std::vector<double>& distribution,
                                             const UnitHydrograph& unit, const Routing& routing) {
  const std::vector<double> rain = fineRainfall(distribution);
  const std::size_t length = modelLength();
  // Checked before any hydrograph is computed, because the sampling below indexes without a bounds
  // check.
  for (double t : grid.times)
    if (stepOf(t) >= length) fail("a table time lies past the computed hydrographs");
  std::vector<std::vector<int>> result;
  for (double tc : grid.tcValues) {
    for (double iaP : grid.iaPValues) {
      // Does not depend on the travel time, so one subarea hydrograph serves the whole inner loop.
      const std::vector<double> subarea =
          subareaHydrograph(runoffFraction(rain, iaP), tc, unit, routing, length);
      for (double travel : grid.travelTimes) {
        const std::vector<double> outlet = routeToOutlet(subarea, travel, routing);
        std::vector<int> ordinates;
        for (double t : grid.times) {
          // Rounds halves up to whole csm/in, the same rule the fit search uses to read its peaks.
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

// Five header records come first, then one record per ordinate row, so a standard grid gives 365
// records.
std::string tableFile(const TableGrid& grid, const std::vector<std::vector<int>>& ordinates) {
  if (grid.name.empty() || grid.name.size() > 4 || grid.name.find(' ') != std::string::npos)
    fail("a distribution name needs 1 to 4 characters without blanks");
  if (grid.times.empty() || grid.times.size() > 32) fail("time list is empty or too long");
  const std::size_t points = grid.tcValues.size() * grid.iaPValues.size() * grid.travelTimes.size();
  if (ordinates.size() != points) fail("ordinates do not match the grid");

  std::string first = grid.name;
  first.resize(4, ' ');
  // Order of the counts: travel times, Tc values, times, Ia/P values. The standard type II grid
  // starts with "II  ,12,10,32, 3".
  first += "," + countField(grid.travelTimes.size()) + "," + countField(grid.tcValues.size()) +
           "," + countField(grid.times.size()) + "," + countField(grid.iaPValues.size());
  first.resize(128, ' ');

  std::string times;
  // Times have no commas between them: 32 fields of four characters fill the record exactly, and
  // the check above keeps resize from cutting any off.
  for (double t : grid.times) times += fixedField(t, 4, 1, "time");
  times.resize(128, ' ');

  std::string file = first + listRecord(grid.travelTimes, 20, "travel-time") +
                     listRecord(grid.tcValues, 20, "Tc") + times +
                     listRecord(grid.iaPValues, 5, "Ia/P");
  for (const std::vector<int>& row : ordinates) {
    // Equal length also bounds the record, since 32 times of four columns make 128 characters.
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
  // Binary mode keeps the bytes as they are, without line-end translation.
  std::ifstream in(path, std::ios::binary);
  if (!in) fail("cannot read " + path);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

std::string fileNameOf(const TableGrid& grid) { return "TYPE" + grid.name + ".TBL"; }

}  // namespace tablegen
