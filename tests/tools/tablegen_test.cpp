#include "tablegen/tablegen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace hydrology;
using namespace tablegen;

const Distributions& distributions() {
  static const Distributions d =
      parseDistributions(readFile(QW40_TABLEGEN_DIR "/rainfall-distributions.tsv"));
  return d;
}

const UnitHydrograph& unitHydrograph() {
  static const UnitHydrograph u =
      parseUnitHydrograph(readFile(QW40_TABLEGEN_DIR "/unit-hydrograph.tsv"));
  return u;
}

double volume(const std::vector<double>& flow) {
  return std::accumulate(flow.begin(), flow.end(), 0.0) * step;
}

std::size_t peakStep(const std::vector<double>& flow) {
  return static_cast<std::size_t>(std::max_element(flow.begin(), flow.end()) - flow.begin());
}

// The standard fits cover every Tc of the grids with a row of its own, in order.
TEST(TablegenHydrograph, StandardFitsHaveARowForEveryTcOfTheGrids) {
  const std::vector<SubareaFit> standard = standardSubareaFit();
  const std::vector<double> tc = standardGrids().front().tcValues;
  ASSERT_EQ(standard.size(), tc.size());
  for (std::size_t i = 0; i < tc.size(); ++i) EXPECT_EQ(standard[i].tc, tc[i]);
  const std::vector<ReachFit> reach = standardReachFit();
  EXPECT_TRUE(std::is_sorted(reach.begin(), reach.end(), [](const ReachFit& a, const ReachFit& b) {
    return a.travelTime < b.travelTime;
  }));
}

// Over every grid point of every type, the generator's own hydrograph at the outlet, before
// it is sampled at the table times, carries one inch of runoff within 1 %, and its peak falls
// and comes later as the travel time grows.
TEST(TablegenHydrograph, EveryGridHydrographCarriesOneInchAndRoutingDelaysAndLowersIt) {
  const std::size_t length = modelLength();
  for (const TableGrid& grid : standardGrids()) {
    const std::vector<double> rain = fineRainfall(distributions().at(grid.name));
    for (double iaP : grid.iaPValues) {
      const std::vector<double> runoff = runoffFraction(rain, iaP);
      for (double tc : grid.tcValues) {
        SCOPED_TRACE(testing::Message() << grid.name << " Ia/P " << iaP << " Tc " << tc);
        const std::vector<double> subarea =
            subareaHydrograph(runoff, tc, unitHydrograph(), Routing{}, length);
        double lastPeak = 0;
        std::size_t lastPeakStep = 0;
        for (double travel : grid.travelTimes) {
          const std::vector<double> outlet = routeToOutlet(subarea, travel, Routing{});
          EXPECT_NEAR(volume(outlet), inchOnSquareMile, 0.01 * inchOnSquareMile) << travel;
          const std::size_t at = peakStep(outlet);
          if (travel > 0) {
            EXPECT_LT(outlet[at], lastPeak) << travel;
            EXPECT_GE(at, lastPeakStep) << travel;
          }
          lastPeak = outlet[at];
          lastPeakStep = at;
        }
      }
    }
  }
}

// The published worked example read as table ordinates (csm/in) of type II, Tc .5 h,
// Ia/P .10: flows of subarea 3 (travel time 0) over 0.927 x 2.72 and of subarea 1 (travel
// time .2 h) over 0.386 x 3.2. Each reading may be off by 3 % of the peak (16 csm/in):
// the published flows are rounded to whole cfs from tables of whole csm/in, and our
// routing is a two-element fit, not the published computation.
TEST(TablegenHydrograph, ReproducesThePublishedWorkedExample) {
  TableGrid grid{"II",
                 {0.0, 0.2},
                 {0.5},
                 {11.0, 12.0, 12.2, 12.4, 12.5, 12.6, 12.8, 13.0, 14.0, 16.0, 20.0},
                 {0.1}};
  const std::vector<double> outlet{43, 238, 778, 1337, 1281, 1016, 571, 354, 119, 66, 35};
  const std::vector<double> upstream{17, 58, 143, 410, 536, 584, 466, 294, 65, 33, 17};
  const auto ordinates =
      tableOrdinates(grid, distributions().at("II"), unitHydrograph(), Routing{});
  ASSERT_EQ(ordinates.size(), 2u);
  const double tolerance = 16;
  for (std::size_t t = 0; t < grid.times.size(); ++t) {
    SCOPED_TRACE(grid.times[t]);
    EXPECT_NEAR(ordinates[0][t], outlet[t] / (0.927 * 2.72), tolerance);
    EXPECT_NEAR(ordinates[1][t], upstream[t] / (0.386 * 3.2), tolerance);
  }
  // The peaks: about 530 at 12.4 h at the outlet, about 473 at 12.6 h 0.2 h upstream.
  auto peak = [&](const std::vector<int>& row) {
    return std::max_element(row.begin(), row.end()) - row.begin();
  };
  EXPECT_EQ(grid.times[static_cast<std::size_t>(peak(ordinates[0]))], 12.4);
  EXPECT_EQ(grid.times[static_cast<std::size_t>(peak(ordinates[1]))], 12.6);
  EXPECT_NEAR(ordinates[0][3], 530, 0.02 * 530);
  EXPECT_NEAR(ordinates[1][5], 473, 0.02 * 473);
  EXPECT_NEAR(ordinates[1][1], 47, 3);
}

TEST(TablegenFile, RecordsHoldTheCountsListsAndOrdinatesInTheirColumns) {
  const TableGrid grid{"IA", {0.0, 1.5}, {0.25}, {8.0, 12.5, 26.0}, {0.1, 0.5}};
  const std::vector<std::vector<int>> ordinates{
      {1, 22, 333}, {4444, 5, 0}, {7, 8, 9}, {10, 11, 12}};
  const std::string file = tableFile(grid, ordinates);
  ASSERT_EQ(file.size(), 9u * 128);
  auto record = [&](int n) { return file.substr(static_cast<std::size_t>(n - 1) * 128, 128); };
  auto padded = [](std::string text) { return text.append(128 - text.size(), ' '); };
  EXPECT_EQ(record(1), padded("IA  , 2, 1, 3, 2"));
  EXPECT_EQ(record(2), padded("0.00,1.50,"));
  EXPECT_EQ(record(3), padded("0.25,"));
  EXPECT_EQ(record(4), padded(" 8.012.526.0"));
  EXPECT_EQ(record(5), padded("0.10,0.50,"));
  EXPECT_EQ(record(6), padded("   1  22 333"));
  EXPECT_EQ(record(7), padded("4444   5   0"));
  EXPECT_EQ(record(9), padded("  10  11  12"));
}

TEST(TablegenFile, GridsAndValuesBeyondTheFieldsAreRefused) {
  const TableGrid good{"II", {0.0}, {0.5}, {12.0}, {0.1}};
  const std::vector<std::vector<int>> one{{5}};
  ASSERT_NO_THROW(tableFile(good, one));
  struct Case {
    const char* what;
    TableGrid grid;
    std::vector<std::vector<int>> ordinates;
  };
  const std::vector<Case> cases{
      {"a name of five characters", {"IIIII", {0.0}, {0.5}, {12.0}, {0.1}}, one},
      {"an empty name", {"", {0.0}, {0.5}, {12.0}, {0.1}}, one},
      {"a Tc of three decimals", {"II", {0.0}, {0.125}, {12.0}, {0.1}}, one},
      {"a travel time of five characters", {"II", {10.0}, {0.5}, {12.0}, {0.1}}, one},
      {"a time of two decimals", {"II", {0.0}, {0.5}, {12.25}, {0.1}}, one},
      {"six Ia/P values",
       {"II", {0.0}, {0.5}, {12.0}, {0.1, 0.2, 0.3, 0.4, 0.5, 0.6}},
       std::vector<std::vector<int>>(6, {5})},
      {"33 times",
       {"II", {0.0}, {0.5}, std::vector<double>(33, 12.0), {0.1}},
       {std::vector<int>(33, 5)}},
      {"an ordinate of five digits", good, {{10000}}},
      {"a negative ordinate", good, {{-1}}},
      {"too few ordinate rows", {"II", {0.0, 0.1}, {0.5}, {12.0}, {0.1}}, one},
      {"a row of the wrong length", good, {{5, 6}}},
  };
  for (const Case& c : cases)
    EXPECT_THROW(tableFile(c.grid, c.ordinates), std::runtime_error) << c.what;
}

// Every standard grid stays within the file bounds and its time list covers the rise,
// the peak and the recession of every hydrograph: the peak is neither the first nor the
// last time, the first lies well below the peak and the last below it.
TEST(TablegenFile, StandardTimeListsCoverEveryHydrograph) {
  for (const TableGrid& grid : standardGrids()) {
    SCOPED_TRACE(grid.name);
    ASSERT_LE(grid.times.size(), 32u);
    ASSERT_LE(grid.tcValues.size(), 20u);
    ASSERT_LE(grid.travelTimes.size(), 20u);
    ASSERT_LE(grid.iaPValues.size(), 5u);
    EXPECT_TRUE(std::is_sorted(grid.times.begin(), grid.times.end()));
    EXPECT_EQ(grid.tcValues.back(), 2.0);
    EXPECT_EQ(grid.travelTimes.back(), 3.0);
    const auto rows =
        tableOrdinates(grid, distributions().at(grid.name), unitHydrograph(), Routing{});
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const std::vector<int>& row = rows[i];
      const auto peak = std::max_element(row.begin(), row.end());
      SCOPED_TRACE(i);
      EXPECT_NE(peak, row.begin());
      EXPECT_NE(peak, row.end() - 1);
      EXPECT_LT(row.front(), *peak / 3);
      EXPECT_LT(row.back(), *peak);
    }
  }
}

}  // namespace
