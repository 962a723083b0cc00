#include "hydrology/exact_hydrograph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "hydrology/hydrograph_table.h"
#include "record/shared_data.h"
#include "support/bundled_data_test.h"

namespace {

using hydrology::ExactSubarea;
using hydrology::RainfallModel;

const RainfallModel& model(const char* type) {
  const RainfallModel* found = hydrology::bundledRainfallModel(type);
  if (!found) throw std::runtime_error(std::string("no model of type ") + type);
  return *found;
}

double peakOf(const RainfallModel& m, const ExactSubarea& s) {
  return hydrology::peakOf(hydrology::exactSubareaFlow(m, s)).flow;
}

// The bundled tables in data/, read through the program's own reader.
using ExactAgainstTablesTest = BundledDataTest;

// On a grid point the exact hydrograph at the table's times is the table's ordinate times
// area times runoff, within the rounding of the table to whole csm/in: every Tc, Ia/P and
// travel time of all four types.
TEST_F(ExactAgainstTablesTest, OnGridPointsTheExactHydrographIsTheTableScaled) {
  const double area = 0.37;
  const double runoff = 2.6;
  for (const char* type : {"I", "IA", "II", "III"}) {
    ASSERT_EQ(openHydrographTable(table, type, 0), 0) << shared.message;
    const TableGrids grids = table.grids;
    for (int c = 1; c <= grids.tcCount; ++c) {
      for (int a = 1; a <= grids.iaPCount; ++a) {
        for (int r = 1; r <= grids.travelCount; ++r) {
          // The grid values as typed, not as the singles the file holds.
          const auto typed = [](float value) { return std::round(double{value} * 100) / 100; };
          const ExactSubarea subarea{area, runoff, typed(grids.tableTcValues[c]),
                                     typed(grids.tableTravelValues[r]),
                                     typed(grids.tableIaPValues[a])};
          SCOPED_TRACE(testing::Message() << type << " Tc " << subarea.tc << " Ia/P " << subarea.iaP
                                          << " travel time " << subarea.travelTime);
          const std::vector<double> flow = hydrology::exactSubareaFlow(model(type), subarea);
          ASSERT_EQ(openHydrographTable(table, type, tableRecordIndex(grids, c, a, r)), 0);
          for (int t = 1; t <= shared.hydroTimeCount; ++t) {
            const double perInch =
                hydrology::flowAtHour(flow, shared.hydroTime[t]) / (area * runoff);
            ASSERT_NEAR(perInch, recordOrdinate(table.recordBuffer, t), 0.5 + 1e-6)
                << "at " << shared.hydroTime[t] << " h";
          }
        }
      }
    }
  }
}

// Between the grid points the exact peak changes smoothly: it falls with every step of 2 %
// in Tc (0.1 to 2 h) and of 0.02 h in travel time (0 to 3 h), and no such step changes it
// by more than 5 %, while the grid's steps of 0.1 h in Tc change the table peaks by 15 %
// and more. All four types, at and between the Ia/P columns.
TEST(ExactHydrograph, PeaksFallSmoothlyAsTcOrTravelTimeGrows) {
  std::vector<double> tcs;
  for (double tc = 0.1; tc <= 2.0; tc *= 1.02) tcs.push_back(tc);
  std::vector<double> travelTimes;
  for (int i = 0; i <= 150; ++i) travelTimes.push_back(i * 0.02);
  struct Sweep {
    const char* what;
    const std::vector<double>& values;
    double tc, travelTime;  // the one swept is set from values
    bool sweepsTc;
  };
  const std::vector<Sweep> sweeps{{"Tc at the outlet", tcs, 0, 0.0, true},
                                  {"Tc 1 h upstream", tcs, 0, 1.0, true},
                                  {"travel time, Tc .35 h", travelTimes, 0.35, 0, false},
                                  {"travel time, Tc 1.1 h", travelTimes, 1.1, 0, false}};
  for (const char* type : {"I", "IA", "II", "III"}) {
    for (double iaP : {0.1, 0.25, 0.45}) {
      for (const Sweep& sweep : sweeps) {
        SCOPED_TRACE(testing::Message() << type << " Ia/P " << iaP << " " << sweep.what);
        double last = 0;
        double largestChange = 0;
        for (const double x : sweep.values) {
          const ExactSubarea subarea{1.0, 1.0, sweep.sweepsTc ? x : sweep.tc,
                                     sweep.sweepsTc ? sweep.travelTime : x, iaP};
          const double peak = peakOf(model(type), subarea);
          if (last > 0) {
            ASSERT_LT(peak, last) << "at " << x;
            largestChange = std::max(largestChange, 1 - peak / last);
          }
          last = peak;
        }
        EXPECT_LT(largestChange, 0.05) << largestChange;
      }
    }
  }
}

// Only the four distributions of ours have a model; a user's own type has none. A subarea
// without runoff gives no flow, and the composite is the sum of its subareas.
TEST(ExactHydrograph, ModelsSubareasWithoutRunoffAndTheComposite) {
  for (const char* type : {"I", "IA", "II", "III"})
    EXPECT_NE(hydrology::bundledRainfallModel(type), nullptr) << type;
  for (const char* type : {"", "USER", "IV", "ii"})
    EXPECT_EQ(hydrology::bundledRainfallModel(type), nullptr) << type;

  const RainfallModel& ii = model("II");
  const std::vector<double> none(hydrology::modelLength(), 0.0);
  EXPECT_EQ(hydrology::exactSubareaFlow(ii, {0.5, 0.0, 0.5, 0.0, 0.2}), none);
  EXPECT_EQ(hydrology::exactSubareaFlow(ii, {0.0, 1.0, 0.5, 0.0, 0.2}), none);
  EXPECT_EQ(hydrology::exactSubareaFlow(ii, {0.5, 1.0, 0.5, 0.0, 1.0}), none);

  const ExactSubarea upstream{0.386, 3.2, 0.5, 0.2, 0.1};
  const ExactSubarea outlet{0.927, 2.72, 0.5, 0.0, 0.1};
  const std::vector<double> a = hydrology::exactSubareaFlow(ii, upstream);
  const std::vector<double> b = hydrology::exactSubareaFlow(ii, outlet);
  const std::vector<double> sum = hydrology::exactCompositeFlow(ii, {upstream, outlet});
  ASSERT_EQ(sum.size(), hydrology::modelLength());
  for (std::size_t i = 0; i < sum.size(); i += 97) EXPECT_DOUBLE_EQ(sum[i], a[i] + b[i]) << i;
  EXPECT_EQ(hydrology::exactCompositeFlow(ii, {}), none);
}

// Between steps a hydrograph reads linearly; a time that comes as a single reads its step.
TEST(ExactHydrograph, FlowsReadAtAnyHour) {
  std::vector<double> flow(hydrology::modelLength(), 0.0);
  for (std::size_t i = 0; i < flow.size(); ++i) flow[i] = static_cast<double>(i);
  struct Case {
    double hour, flow;
  };
  for (const Case c : {Case{-1.0, 0.0}, Case{0.0, 0.0}, Case{0.0025, 0.5}, Case{12.5, 2500.0},
                       Case{double{30.0f}, 6000.0}, Case{double{12.7f}, 2540.0}, Case{36.0, 7200.0},
                       Case{40.0, 7200.0}})
    EXPECT_NEAR(hydrology::flowAtHour(flow, c.hour), c.flow, 1e-9) << c.hour;
  const hydrology::ExactPeak peak = hydrology::peakOf({1.0, 3.0, 3.0, 2.0});
  EXPECT_EQ(peak.flow, 3.0);
  EXPECT_NEAR(peak.hour, hydrology::step, 1e-12);
}

}  // namespace
