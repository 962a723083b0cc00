#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "hydrology/composite.h"
#include "hydrology/hydrograph_table.h"
#include "hydrology/unit_peak.h"
#include "record/shared_data.h"
#include "support/bundled_data_test.h"
#include "support/worked_examples.h"
#include "tablegen/tablegen.h"

// The hydrograph tables bundled in data/, read through the program's own reader.

namespace {

class BundledTablesTest : public BundledDataTest {
 protected:
  static hydrology::Distributions distributions() {
    return hydrology::parseDistributions(
        tablegen::readFile(QW40_TABLEGEN_DIR "/rainfall-distributions.tsv"));
  }
  static hydrology::UnitHydrograph unitHydrograph() {
    return hydrology::parseUnitHydrograph(
        tablegen::readFile(QW40_TABLEGEN_DIR "/unit-hydrograph.tsv"));
  }

  // The ordinates of one grid point of the open table (1-based indexes), read from its file.
  std::vector<int> hydrograph(const char* type, int tc, int iaP, int travel) {
    std::vector<int> row;
    if (openHydrographTable(table, type, tableRecordIndex(table.grids, tc, iaP, travel)) != 0) {
      ADD_FAILURE() << shared.message;
      return row;
    }
    for (int t = 1; t <= shared.hydroTimeCount; ++t)
      row.push_back(recordOrdinate(table.recordBuffer, t));
    return row;
  }
};

// The committed files are what the generator makes now, byte for byte: run `make tables`
// after changing the generator or its data.
TEST_F(BundledTablesTest, CommittedTablesAreWhatTheGeneratorMakes) {
  const auto d = distributions();
  const auto unit = unitHydrograph();
  for (const tablegen::TableGrid& grid : tablegen::standardGrids()) {
    const std::string path = std::string(QW40_SOURCE_DATA_DIR) + "/" + tablegen::fileNameOf(grid);
    EXPECT_TRUE(tablegen::readFile(path) ==
                tablegen::generateTable(grid, d, unit, hydrology::Routing{}))
        << path << " differs from the generator's output; run make tables";
  }
}

// Counts and lists as the generator's grids, and the ordinates of the first, a middle and
// the last grid point at the record the reader computes for them.
TEST_F(BundledTablesTest, EveryTableReadsWithItsGridsAndOrdinates) {
  const auto d = distributions();
  const auto unit = unitHydrograph();
  for (const tablegen::TableGrid& grid : tablegen::standardGrids()) {
    SCOPED_TRACE(grid.name);
    ASSERT_EQ(openHydrographTable(table, grid.name, 0), 0) << shared.message;
    EXPECT_EQ(table.openTableType, grid.name);
    const TableGrids& read = table.grids;
    ASSERT_EQ(read.travelCount, static_cast<int>(grid.travelTimes.size()));
    ASSERT_EQ(read.tcCount, static_cast<int>(grid.tcValues.size()));
    ASSERT_EQ(read.iaPCount, static_cast<int>(grid.iaPValues.size()));
    ASSERT_EQ(shared.hydroTimeCount, static_cast<int>(grid.times.size()));
    for (int r = 1; r <= read.travelCount; ++r)
      EXPECT_EQ(read.tableTravelValues[r], static_cast<float>(grid.travelTimes[r - 1]));
    for (int r = 1; r <= read.tcCount; ++r)
      EXPECT_EQ(read.tableTcValues[r], static_cast<float>(grid.tcValues[r - 1]));
    for (int r = 1; r <= read.iaPCount; ++r)
      EXPECT_EQ(read.tableIaPValues[r], static_cast<float>(grid.iaPValues[r - 1]));
    for (int t = 1; t <= shared.hydroTimeCount; ++t)
      EXPECT_EQ(shared.hydroTime[t], static_cast<float>(grid.times[t - 1]));

    struct Point {
      int tc, iaP, travel;
    };
    for (const Point p :
         {Point{1, 1, 1}, Point{5, 2, 3}, Point{read.tcCount, read.iaPCount, read.travelCount}}) {
      // The grid point computed on its own, so that a fault in the order of the records
      // shows as a wrong hydrograph.
      const tablegen::TableGrid point{grid.name,
                                      {grid.travelTimes[static_cast<std::size_t>(p.travel - 1)]},
                                      {grid.tcValues[static_cast<std::size_t>(p.tc - 1)]},
                                      grid.times,
                                      {grid.iaPValues[static_cast<std::size_t>(p.iaP - 1)]}};
      const std::vector<int> expected =
          tablegen::tableOrdinates(point, d.at(grid.name), unit, hydrology::Routing{}).at(0);
      const int index = tableRecordIndex(read, p.tc, p.iaP, p.travel);
      ASSERT_EQ(openHydrographTable(table, grid.name, index), 0) << shared.message;
      for (int t = 1; t <= shared.hydroTimeCount; ++t)
        EXPECT_EQ(recordOrdinate(table.recordBuffer, t), expected[t - 1]) << index;
    }
  }
}

// At the outlet (travel time 0) the peak of every table hydrograph at Ia/P .10 and .30
// agrees with the graphical method's unit peak discharge for the same type, Tc and Ia/P, a
// source independent of the generator that covers every Tc and type: each within 5 %, the
// median of all within 2 %. At Ia/P .50 the I and IA hydrographs are flat and their peak is
// not a burst, so that column is left out.
TEST_F(BundledTablesTest, OutletPeaksAgreeWithTheGraphicalUnitPeak) {
  UnitPeakTable unitPeaks;
  ASSERT_EQ(parseStandardTypes(builtInUnitPeakText, unitPeaks), 0);
  std::vector<double> ratios;
  int typeIndex = 0;
  for (const char* type : {"I", "IA", "II", "III"}) {
    ++typeIndex;
    ASSERT_EQ(openHydrographTable(table, type, 0), 0) << shared.message;
    const TableGrids grids = table.grids;
    for (int c = 1; c <= grids.tcCount; ++c) {
      for (int a = 1; a <= 2; ++a) {
        const float tc = grids.tableTcValues[c];
        const float iaP = grids.tableIaPValues[a];
        SCOPED_TRACE(testing::Message() << type << " Tc " << tc << " Ia/P " << iaP);
        const std::vector<int> row = hydrograph(type, c, a, 1);
        ASSERT_FALSE(row.empty());
        const int peak = *std::max_element(row.begin(), row.end());
        const float expected = unitPeakDischarge(unitPeaks, typeIndex, tc, iaP).unitPeak;
        EXPECT_NEAR(peak, expected, 0.05 * expected);
        ratios.push_back(peak / expected);
      }
    }
  }
  ASSERT_EQ(ratios.size(), 80u);
  std::sort(ratios.begin(), ratios.end());
  EXPECT_NEAR((ratios[39] + ratios[40]) / 2, 1.0, 0.02);
}

// Further upstream the hydrograph at the outlet is lower and later: at every type, Tc and
// Ia/P the peak does not rise from one travel time to the next (ordinates are whole csm/in,
// so broad peaks may stay equal) and does not come earlier (the latest time of the peak
// value is not before the previous peak's time: flat hydrographs reach their peak value on
// several times); over the whole range, 0 to 3 h, every peak at Ia/P .10 and .30 falls.
TEST_F(BundledTablesTest, PeaksFallAndComeLaterAsTheTravelTimeGrows) {
  for (const char* type : {"I", "IA", "II", "III"}) {
    ASSERT_EQ(openHydrographTable(table, type, 0), 0) << shared.message;
    const TableGrids grids = table.grids;
    for (int c = 1; c <= grids.tcCount; ++c) {
      for (int a = 1; a <= grids.iaPCount; ++a) {
        SCOPED_TRACE(testing::Message() << type << " Tc " << grids.tableTcValues[c] << " Ia/P "
                                        << grids.tableIaPValues[a]);
        int firstPeak = 0;
        int lastPeak = 0;
        std::ptrdiff_t lastPeakTime = 0;
        for (int r = 1; r <= grids.travelCount; ++r) {
          const std::vector<int> row = hydrograph(type, c, a, r);
          ASSERT_FALSE(row.empty());
          const auto peak = std::max_element(row.begin(), row.end());
          const std::ptrdiff_t latestAtPeak =
              row.rend() - std::find(row.rbegin(), row.rend(), *peak) - 1;
          if (r == 1) {
            firstPeak = *peak;
          } else {
            EXPECT_LE(*peak, lastPeak) << "travel time " << grids.tableTravelValues[r];
            EXPECT_GE(latestAtPeak, lastPeakTime) << "travel time " << grids.tableTravelValues[r];
          }
          lastPeak = *peak;
          lastPeakTime = peak - row.begin();
        }
        if (a <= 2) {
          EXPECT_LT(lastPeak, firstPeak);
        }
      }
    }
  }
}

// The table window holds the runoff that the distribution leaves after the first table
// time: the ordinates integrated over the table times (trapezoidal rule) lie within 10 % of
// the runoff of the distribution after that time, for every grid point. The lag brings
// some runoff from before the first time into the window and the coarse last times of the
// lists round the recession, so the two are not equal. The type II list ends at 26 h, as
// published, and so does the type III one: at Ia/P .50 and travel times of 2.5 h and more up
// to 13 % of the runoff arrives after it.
TEST_F(BundledTablesTest, TableWindowHoldsTheRunoffAfterItsFirstTime) {
  const hydrology::Distributions d = distributions();
  for (const char* type : {"I", "IA", "II", "III"}) {
    ASSERT_EQ(openHydrographTable(table, type, 0), 0) << shared.message;
    const TableGrids grids = table.grids;
    const int times = shared.hydroTimeCount;
    std::vector<double> hours;
    for (int t = 1; t <= times; ++t) hours.push_back(shared.hydroTime[t]);
    const auto firstTenth = static_cast<std::size_t>(std::lround(hours.front() * 10));
    const bool endsAtPublishedTime = std::string(type) == "II" || std::string(type) == "III";
    for (int a = 1; a <= grids.iaPCount; ++a) {
      const float iaP = grids.tableIaPValues[a];
      const double left = 1 - hydrology::runoffFraction(d.at(type), iaP).at(firstTenth);
      for (int c = 1; c <= grids.tcCount; ++c) {
        for (int r = 1; r <= grids.travelCount; ++r) {
          const float travel = grids.tableTravelValues[r];
          SCOPED_TRACE(testing::Message() << type << " Tc " << grids.tableTcValues[c] << " Ia/P "
                                          << iaP << " travel time " << travel);
          const std::vector<int> row = hydrograph(type, c, a, r);
          ASSERT_EQ(row.size(), hours.size());
          double window = 0;
          for (std::size_t t = 1; t < row.size(); ++t)
            window += (row[t] + row[t - 1]) / 2.0 * (hours[t] - hours[t - 1]);
          window /= hydrology::inchOnSquareMile;
          const bool cutOff = endsAtPublishedTime && a == 3 && travel >= 2.5f;
          EXPECT_NEAR(window / left, 1.0, cutOff ? 0.13 : 0.10);
        }
      }
    }
  }
}

// The published worked example through the program's compute: three subareas, type II,
// Tc .5 h, 5.9 in of rain, the Ia/P column .10 for all (the nearest column, answer "N").
// Published composite peak: 2008 cfs at 12.5 h, here within 1 %; every published composite
// flow within 3.5 %, and the subarea peaks within 2 %.
TEST_F(BundledTablesTest, WorkedExampleGivesThePublishedCompositePeak) {
  enterTabularWorkedExample();
  ASSERT_EQ(openHydrographTable(table, "II", 0), 0) << shared.message;
  const CompositeResult result = computeComposite(table);
  ASSERT_EQ(result.computeError, 0) << result.message;
  EXPECT_EQ(shared.tabTimeToOutlet[1], .2f);
  EXPECT_EQ(shared.tabTimeToOutlet[3], 0.f);
  for (int s = 1; s <= 3; ++s) EXPECT_EQ(shared.tabIaPUsed[s], .1f) << s;

  const int peak = shared.hydroPeakIndex[11];
  EXPECT_EQ(shared.hydroTime[peak], 12.5f);
  EXPECT_NEAR(shared.hydroFlow[11][peak], 2008, 0.01 * 2008);
  struct Flow {
    float hour;
    int cfs;
  };
  const Flow published[] = {{11.0f, 66},   {12.0f, 317},  {12.2f, 972},  {12.4f, 1893},
                            {12.5f, 2008}, {12.6f, 1815}, {12.8f, 1203}, {13.0f, 753},
                            {14.0f, 207},  {16.0f, 111},  {20.0f, 58}};
  for (const Flow f : published) {
    int t = 1;
    while (t < shared.hydroTimeCount && shared.hydroTime[t] != f.hour) ++t;
    ASSERT_EQ(shared.hydroTime[t], f.hour);
    EXPECT_NEAR(shared.hydroFlow[11][t], f.cfs, 0.035 * f.cfs) << f.hour;
  }
  // The subarea peaks: 584 cfs at 12.6 h upstream, 1337 cfs at 12.4 h at the outlet.
  EXPECT_EQ(shared.hydroTime[shared.hydroPeakIndex[1]], 12.6f);
  EXPECT_NEAR(shared.hydroFlow[1][shared.hydroPeakIndex[1]], 584, 0.02 * 584);
  EXPECT_EQ(shared.hydroTime[shared.hydroPeakIndex[3]], 12.4f);
  EXPECT_NEAR(shared.hydroFlow[3][shared.hydroPeakIndex[3]], 1337, 0.02 * 1337);
}

}  // namespace
