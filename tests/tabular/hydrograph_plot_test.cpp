#include "tabular/hydrograph_plot.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// The exact outlet joins the outlet curves over the table's times, 11 to 26 h, every 0.02 h
// and at its own peak between them, its peak in its label; without exact hydrographs a
// legend line alone says there is none.
TEST(HydrographPlot, TheExactOutletCurveSpansTheTableTimesWithItsPeak) {
  fillResults();
  shared.tabRainType = "II";
  ExactOutlet exact;
  exact.available = true;
  exact.outlet.assign(hydrology::modelLength(), 0.0);
  for (std::size_t i = 0; i < exact.outlet.size(); ++i)
    exact.outlet[i] =
        1900 * std::exp(-std::pow(static_cast<double>(i) * hydrology::step - 12.47, 2));
  exact.peak = hydrology::peakOf(exact.outlet);
  HydrographPlot plot = tableHydrographs();
  addExactOutlet(plot, exact);
  ASSERT_EQ(plot.outlet.size(), 2u);
  const HydrographCurve& curve = plot.outlet[1];
  EXPECT_EQ(curve.label, "Outlet, exact: 1900 cfs at 12.47 h");
  EXPECT_TRUE(curve.beneath);
  ASSERT_EQ(curve.points.size(), 750u + 1 + 1);  // 11 to 26 h by 0.02 h, and the peak
  EXPECT_DOUBLE_EQ(curve.points.front().first, 11.0);
  EXPECT_DOUBLE_EQ(curve.points.back().first, 26.0);
  EXPECT_TRUE(std::is_sorted(curve.points.begin(), curve.points.end()));
  EXPECT_NE(std::find(curve.points.begin(), curve.points.end(),
                      std::pair<double, double>{exact.peak.hour, exact.peak.flow}),
            curve.points.end());

  HydrographPlot none = tableHydrographs();
  addExactOutlet(none, ExactOutlet{});
  ASSERT_EQ(none.outlet.size(), 2u);
  EXPECT_EQ(none.outlet[1].label, "No exact hydrograph for type II");
  EXPECT_TRUE(none.outlet[1].points.empty());
  const std::string legend = rowText(drawChart(hydrographChart(none, 0), true), 4);
  EXPECT_NE(legend.find("  No exact hydrograph for type II"), std::string::npos) << legend;
}

}  // namespace
