#include "tabular/hydrograph_plot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "record/shared_data.h"

namespace {

std::string rowText(const PlotGrid& grid, int row) {
  std::string text;
  for (int column = 1; column <= plotColumns; ++column)
    text += static_cast<char>(grid.at(row, column).character);
  return text;
}

// A results table of two subareas over 11 to 26 hours: A peaks at 12.5 h, B with it, lower and
// wider; the composite is their sum (1995 cfs at 12.5 h).
void fillResults() {
  shared.subareaName[1] = "A";
  shared.subareaName[2] = "B";
  shared.hydroTimeCount = 31;
  for (int t = 1; t <= 31; ++t) {
    const double hours = 10.5 + 0.5 * t;
    shared.hydroTime[t] = static_cast<float>(hours);
    const auto a = static_cast<int16_t>(std::lround(1495 * std::exp(-std::pow(hours - 12.5, 2))));
    const auto b =
        static_cast<int16_t>(std::lround(500 * std::exp(-std::pow(hours - 12.5, 2) / 4)));
    shared.hydroFlow[1][t] = a;
    shared.hydroFlow[2][t] = b;
    shared.hydroFlow[11][t] = static_cast<int16_t>(a + b);
  }
}

TEST(HydrographPlot, TheResultsTableGivesTheOutletWithItsPeakAndEverySubarea) {
  fillResults();
  const HydrographPlot plot = tableHydrographs();
  ASSERT_EQ(plot.outlet.size(), 1u);
  ASSERT_EQ(plot.subareas.size(), 2u);
  EXPECT_TRUE(plot.outlet[0].markPeak);
  EXPECT_EQ(plot.outlet[0].points.front(), std::make_pair(11.0, 0.0 + shared.hydroFlow[11][1]));
  EXPECT_EQ(plot.outlet[0].points.size(), 31u);
  EXPECT_EQ(plot.subareas[1].label, "Subarea B");
  EXPECT_EQ(plot.subareas[1].mark, 'o');
  EXPECT_NE(plot.subareas[0].ink, plot.subareas[1].ink);

  const Chart chart = hydrographChart(plot, 1);
  EXPECT_EQ(chart.x.lo, 11);
  EXPECT_EQ(chart.x.hi, 26);
  EXPECT_EQ(chart.y.hi, 2500);  // headroom above 1995 for the label
  EXPECT_EQ(chart.series[0].peakLabel, "1995 cfs at 12.5 h");
  // The chosen subarea is drawn over the outlet, the other one under it.
  EXPECT_GT(chart.series[2].layer, chart.series[0].layer);
  EXPECT_LT(chart.series[1].layer, chart.series[0].layer);
  EXPECT_TRUE(chart.series[2].emphasised);
  EXPECT_FALSE(chart.series[1].emphasised);
}

// A second outlet curve is one more entry of the outlet list: drawn, named in the legend and
// its peak labelled apart from the first.
TEST(HydrographPlot, ASecondOutletCurveGetsItsOwnPeakLabelAndLegendEntry) {
  fillResults();
  HydrographPlot plot = tableHydrographs();
  HydrographCurve second = plot.outlet[0];
  second.label = "Second";
  second.ink = PlotInk::secondary;
  second.mark = 249;
  for (auto& point : second.points) point.second *= 0.9;
  plot.outlet.push_back(second);
  const PlotGrid grid = drawChart(hydrographChart(plot, 0), false);
  std::string screen;
  for (int row = 1; row <= plotRows; ++row) screen += rowText(grid, row) + "\n";
  EXPECT_NE(screen.find("1995 cfs at 12.5 h"), std::string::npos) << screen;
  EXPECT_NE(screen.find("1796 cfs at 12.5 h"), std::string::npos) << screen;
  EXPECT_NE(screen.find("\xF9 Second"), std::string::npos) << screen;
  EXPECT_NE(screen.find("\xDB Outlet"), std::string::npos) << screen;
}

}  // namespace
