/*
 * Draws whole charts into a character grid with drawChart and reads the cells back, then checks
 * the helpers that choose steps, ticks and number texts. Rows and columns count from 1, and each
 * plot row holds two points, one per half cell, so curves are compared in points and labels in
 * characters. rowText and textAt recover the text, pointsOf and highestPoint the curve of one ink.
 * Most expected positions follow from scaling a value onto 37 point steps or onto the columns
 * right of the axis.
 */
#include "plot/plot_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The string starts at index 0 with column 1, which is why textAt takes one off its column.
std::string rowText(const PlotGrid& grid, int row) {
  std::string text;
  for (int column = 1; column <= plotColumns; ++column)
    text += static_cast<char>(grid.at(row, column).character);
  return text;
}

std::string textAt(const PlotGrid& grid, int row, int column, int length) {
  return rowText(grid, row).substr(static_cast<std::size_t>(column - 1),
                                   static_cast<std::size_t>(length));
}

// Point rows (0 = lower half of row 21) of column covered by ink.
std::vector<int> pointsOf(const PlotGrid& grid, int column, PlotInk ink) {
  // Row 21 gives points 0 and 1, row 5 points 32 and 33. An upper half block shows its ink above
  // and its back colour below, so one cell can hold a point of each of two series. The rows are
  // walked from the top, hence the sort before callers use front and back.
  std::vector<int> points;
  for (int row = plotTopRow; row <= plotBottomRow; ++row) {
    const PlotCell& cell = grid.at(row, column);
    const int lower = 2 * (plotBottomRow - row);
    const bool upperInk =
        cell.ink == ink && (cell.character == upperHalf || cell.character == fullBlock);
    const bool lowerInk = (cell.character == lowerHalf && cell.ink == ink) ||
                          (cell.character == fullBlock && cell.ink == ink) ||
                          (cell.character == upperHalf && cell.back == ink);
    if (lowerInk) points.push_back(lower);
    if (upperInk) points.push_back(lower + 1);
  }
  std::sort(points.begin(), points.end());
  return points;
}

// A column without this ink gives -1, lower than any real point, so a loop waiting for a height
// goes on into a gap instead of stopping there.
int highestPoint(const PlotGrid& grid, int column, PlotInk ink) {
  const std::vector<int> points = pointsOf(grid, column, ink);
  return points.empty() ? -1 : points.back();
}

// A hydrograph-like rise to 1800 at 12.5 h and a fall, with a small second series.
Chart hydrograph() {
  Chart chart;
  chart.title = "A HYDROGRAPH";
  chart.x.title = "Time (hours)";
  chart.x.lo = 10;
  chart.x.hi = 20;
  chart.x.ticks = ticksWithin(10, 20, 2);
  chart.y = valueAxis("Discharge (cfs)", 2000, 4);
  // The outlet keeps the default ink, which the tests look for as PlotInk::primary. The second
  // series gets an ink and a mark of its own, so it can be told apart with and without colour.
  PlotSeries outlet;
  outlet.label = "Outlet";
  outlet.points = {{10, 0}, {11, 200}, {12, 900}, {12.5, 1800}, {13, 1200}, {16, 300}, {20, 50}};
  outlet.peakLabel = "1800 cfs at 12.5 h";
  outlet.layer = 1;
  PlotSeries part;
  part.label = "Part";
  part.points = {{10, 0}, {12, 300}, {14, 400}, {20, 0}};
  part.ink = seriesInk(1);
  part.mark = '+';
  chart.series = {outlet, part};
  chart.keys = {{"Esc", "Return"}};
  return chart;
}

TEST(PlotChart, PeakIsMarkedAboveItsCellAndLabelledBesideIt) {
  const PlotGrid grid = drawChart(hydrograph(), true);
  // y from 0 to 2000 over 38 points: 1800 is point 33, the upper half of row 5.
  int peakColumn = 0;
  // The marker is expected in row 4, directly above the peak's cell in row 5. Column 0 does not
  // exist in the grid and so stands for not found.
  for (int column = 1; column <= plotColumns; ++column)
    if (grid.at(4, column).character == peakMarker) peakColumn = column;
  ASSERT_NE(peakColumn, 0) << rowText(grid, 4);
  EXPECT_EQ(grid.at(4, peakColumn).ink, PlotInk::marker);
  EXPECT_EQ(highestPoint(grid, peakColumn, PlotInk::primary), 33);
  EXPECT_EQ(textAt(grid, 4, peakColumn + 2, 18), "1800 cfs at 12.5 h");
  // Nothing of the curve stands higher than its peak (the legend stands from column 60).
  for (int column = 1; column < 60; ++column)
    EXPECT_LE(highestPoint(grid, column, PlotInk::primary), 33) << column;
}

TEST(PlotChart, CurveRisesWithoutGapsUpToThePeak) {
  const PlotGrid grid = drawChart(hydrograph(), true);
  int previous = -1;
  int column = 0;
  for (int c = 1; c <= plotColumns; ++c)
    if (!pointsOf(grid, c, PlotInk::primary).empty()) {
      column = c;
      break;
    }
  ASSERT_NE(column, 0);
  // Walks right from the first inked column until the curve reaches the peak's point 33. A gap on
  // the way yields -1, keeps the loop running and fails the assertion on empty points.
  for (; highestPoint(grid, column, PlotInk::primary) < 33; ++column) {
    const std::vector<int> points = pointsOf(grid, column, PlotInk::primary);
    ASSERT_FALSE(points.empty()) << column;
    EXPECT_GE(points.back(), previous) << column;
    // Joined: this column reaches down to the point above the previous one.
    if (previous >= 0) {
      EXPECT_LE(points.front(), previous + 1) << column;
    }
    previous = points.back();
  }
}

TEST(PlotChart, AxesCarryTheirNumbersAndTitles) {
  const PlotGrid grid = drawChart(hydrograph(), true);
  EXPECT_EQ(textAt(grid, 1, 35, 12), "A HYDROGRAPH");
  EXPECT_EQ(textAt(grid, 2, 1, 15), "Discharge (cfs)");
  // Numbers right-aligned before the axis in column 6; ticks every 500 cfs.
  struct Tick {
    int row;
    const char* text;
  };
  // A value lands on point value / 2000 * 37, rounded, and two points share a row. 500 gives 9.25,
  // so point 9 and row 21 - 4 = 17; 1500 gives 27.75, so point 28 and row 21 - 14 = 7.
  for (const Tick& tick :
       {Tick{3, "2000"}, Tick{7, "1500"}, Tick{12, "1000"}, Tick{17, " 500"}, Tick{21, "   0"}}) {
    EXPECT_EQ(textAt(grid, tick.row, 1, 4), tick.text) << tick.row;
    if (tick.row != 21) {
      EXPECT_EQ(grid.at(tick.row, 6).character, 180) << tick.row;
    }
  }
  EXPECT_EQ(grid.at(22, 6).character, 192);
  // The time axis: 10 at its first column, 20 at column 79, ticks on the axis above them.
  EXPECT_EQ(textAt(grid, 23, 7, 2), "10");
  EXPECT_EQ(grid.at(22, 7).character, 194);
  EXPECT_EQ(grid.at(22, 79).character, 194);
  EXPECT_EQ(textAt(grid, 23, 79, 2), "20");
  EXPECT_NE(rowText(grid, 24).find("Time (hours)"), std::string::npos);
  EXPECT_EQ(textAt(grid, 25, 2, 10), "Esc Return");
  EXPECT_EQ(grid.at(25, 2).ink, PlotInk::key);
}

TEST(PlotChart, WithoutColourASeriesWithAMarkIsDrawnInItsMark) {
  const PlotGrid colour = drawChart(hydrograph(), true);
  const PlotGrid mono = drawChart(hydrograph(), false);
  // Counting starts at column 8, to the right of the axis and its numbers. The legend adds one '+'
  // without colour, so a count above 20 can only come from the curve itself.
  int plusInColour = 0;
  int plusInMono = 0;
  for (int row = plotTopRow; row <= plotBottomRow; ++row)
    for (int column = 8; column <= plotRightColumn; ++column) {
      plusInColour += colour.at(row, column).character == '+';
      plusInMono += mono.at(row, column).character == '+';
    }
  EXPECT_EQ(plusInColour, 0);
  EXPECT_GT(plusInMono, 20);
  // The main curve keeps its half blocks and its peak; the legend shows each sample.
  EXPECT_EQ(highestPoint(mono, 27, PlotInk::primary), highestPoint(colour, 27, PlotInk::primary));
  const std::string legendMono = rowText(mono, 4);
  EXPECT_NE(legendMono.find("+ Part"), std::string::npos) << legendMono;
  EXPECT_NE(rowText(colour, 4).find("\xDB Part"), std::string::npos);
}

TEST(PlotChart, TwoSeriesInOneCellShareItByHalves) {
  Chart chart;
  chart.x.lo = 0;
  chart.x.hi = 10;
  // On this axis 1.1 lies at 1.1 / 40 * 37 = 1.02, so point 1, the upper half of row 21, while 0
  // is point 0, the lower half. The single character shows the second series as its ink and the
  // first as its back colour.
  chart.y = valueAxis("y", 37, 4);  // 0 to 40: points fall on whole point rows
  PlotSeries low;
  low.points = {{0, 0}, {10, 0}};
  PlotSeries high;
  high.points = {{0, 1.1}, {10, 1.1}};
  high.ink = seriesInk(2);
  chart.series = {low, high};
  const PlotGrid grid = drawChart(chart, true);
  const PlotCell& cell = grid.at(plotBottomRow, 40);
  EXPECT_EQ(cell.character, upperHalf);
  EXPECT_EQ(cell.ink, seriesInk(2));
  EXPECT_EQ(cell.back, PlotInk::primary);
}

TEST(PlotChart, LogarithmicAxisSpacesDecadesEvenly) {
  Chart chart;
  chart.x.logarithmic = true;
  chart.x.lo = 1;
  chart.x.hi = 1000;
  chart.x.ticks = {1, 10, 100, 1000};
  chart.x.tickLabels = {"1", "10", "100", "1000"};
  chart.y = valueAxis("y", 10, 5);
  const PlotGrid grid = drawChart(chart, true);
  // Axis in column 4 (numbers of two characters); 75 columns from 5 to 79.
  std::vector<int> ticks;
  for (int column = 1; column <= plotColumns; ++column)
    if (grid.at(22, column).character == 194) ticks.push_back(column);
  // From column 5 to 79 there are 74 steps, 24.67 for each of the three decades: 5, 29.67, 54.33
  // and 79, rounded to whole columns.
  ASSERT_EQ(ticks, (std::vector<int>{5, 30, 54, 79}));
  // Each number is centred on its tick; the last one ends at the screen's edge.
  EXPECT_EQ(textAt(grid, 23, 29, 4), " 10 ");
  EXPECT_EQ(textAt(grid, 23, 52, 5), " 100 ");
  EXPECT_EQ(textAt(grid, 23, 77, 4), "1000");
}

TEST(PlotChart, PointLabelsKeepOffOtherLabelsAndCurves) {
  Chart chart;
  chart.x.lo = 0;
  chart.x.hi = 10;
  chart.y = valueAxis("y", 100, 5);
  PlotSeries points;
  points.joined = false;
  // Both points fall on column 43. Numbers of three digits leave columns 6 to 79, 73 steps, so x =
  // 5 lies at 42.5 and x = 5.1 at 43.2. Side by side the labels would overlap, so one is expected
  // above the marker and the other below.
  points.points = {{5, 50}, {5.1, 50}};
  points.pointLabels = {"first", "second"};
  chart.series = {points};
  const PlotGrid grid = drawChart(chart, true);
  // The integer division gives 9, so the row is 12.
  const int row = plotBottomRow - 19 / 2;  // point 19 of 38
  std::string above = rowText(grid, row - 1);
  std::string below = rowText(grid, row + 1);
  EXPECT_NE(above.find("first"), std::string::npos) << above;
  EXPECT_NE(below.find("second"), std::string::npos) << below;
  EXPECT_EQ(grid.at(row, 43).character, pointMarker);
}

TEST(PlotChart, RoundStepsTicksAndNumbers) {
  struct StepCase {
    double span;
    int maxTicks;
    double step;
  };
  // The expected steps are span / maxTicks raised to the next 1, 2 or 5 times a power of ten: 2234
  // / 6 is 372, giving 500, and 15 / 10 is 1.5, giving 2. A span of 0 has no such step and gives
  // 1.
  for (const StepCase& c : {StepCase{2234, 6, 500}, StepCase{15, 10, 2}, StepCase{0.7, 7, 0.1},
                            StepCase{1, 5, 0.2}, StepCase{0, 5, 1}}) {
    EXPECT_DOUBLE_EQ(roundStep(c.span, c.maxTicks), c.step) << c.span;
  }
  // Ticks are multiples of the step, not offsets from the lower end, so 11 to 26 begins at 12.
  EXPECT_EQ(ticksWithin(11, 26, 2), (std::vector<double>{12, 14, 16, 18, 20, 22, 24, 26}));
  // Tenths are not exact in binary, yet the tick at the upper end must not be lost.
  EXPECT_EQ(ticksWithin(0.1, 0.8, 0.1).size(), 8u);
  const PlotAxis axis = valueAxis("cfs", 2234.4, 6);
  // The top is the next multiple of the step: 2234.4 with step 500 gives 2500.
  EXPECT_EQ(axis.hi, 2500);
  EXPECT_EQ(axis.ticks, (std::vector<double>{0, 500, 1000, 1500, 2000, 2500}));
  EXPECT_EQ(valueAxis("cfs", 0, 6).hi, 1);  // no results still give an axis
  struct NumberCase {
    double value;
    int decimals;
    const char* text;
  };
  // Trailing zeros are dropped, so 20 with one decimal stays "20", and a negative value that
  // rounds to zero loses its sign.
  for (const NumberCase& c :
       {NumberCase{12.5, 2, "12.5"}, NumberCase{0.75, 2, "0.75"}, NumberCase{1995.4, 0, "1995"},
        NumberCase{0.3, 1, "0.3"}, NumberCase{-0.0001, 2, "0"}, NumberCase{20, 1, "20"}}) {
    EXPECT_EQ(plotNumber(c.value, c.decimals), c.text) << c.value;
  }
}

}  // namespace
