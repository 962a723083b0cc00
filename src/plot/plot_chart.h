#pragma once

#include <string>
#include <utility>
#include <vector>

#include "plot/plot_grid.h"

// A chart as plain data, and its drawing on a whole screen: the title on row 1,
// the value axis titled on row 2, the plot area on rows 3 to 21 with two points
// per cell (half blocks), the time or frequency axis on row 22 with its numbers
// on row 23 and its title on row 24, the keys on row 25. A legend in the upper
// corner away from the curves names the series.

struct PlotAxis {
  std::string title;  // with its unit: "Discharge (cfs)"
  double lo = 0;
  double hi = 1;
  bool logarithmic = false;  // lo and hi above 0
  std::vector<double> ticks;
  std::vector<std::string> tickLabels;  // one per tick; empty: the tick values as numbers
};

struct PlotSeries {
  std::string label;                              // in the legend; empty: not listed
  std::vector<std::pair<double, double>> points;  // (x, y) in rising x
  PlotInk ink = PlotInk::primary;
  bool joined = true;  // a curve through the points; else each point on its own
  // Without colour a curve is drawn as half blocks when mark is 0, else as this
  // character in every cell it passes; a point on its own is always this character.
  uint8_t mark = 0;
  int layer = 0;            // series of a higher layer are drawn over those of a lower one
  bool emphasised = false;  // its legend entry stands out
  std::string peakLabel;    // non-empty: the highest point marked and labelled with it
  std::vector<std::string> pointLabels;  // one per point, written beside it
};

struct PlotKey {
  std::string name;  // "Esc"
  std::string what;  // "Return"
};

struct Chart {
  std::string title;
  PlotAxis x;
  PlotAxis y;
  std::vector<PlotSeries> series;  // in legend order; drawn by layer, then in this order
  std::vector<PlotKey> keys;
};

/// Rows and columns of the plot area.
constexpr int plotTopRow = 3;
constexpr int plotBottomRow = 21;
constexpr int xAxisRow = 22;
constexpr int plotRightColumn = 79;

/// Character of a marked peak, written in the cell above it, and of a point on its own.
constexpr uint8_t peakMarker = 31;
constexpr uint8_t pointMarker = 254;

/// The chart on a whole screen; colour false tells the series apart by their marks alone.
PlotGrid drawChart(const Chart& chart, bool colour);

/// A step of 1, 2 or 5 times a power of ten that cuts span into at most maxTicks parts.
double roundStep(double span, int maxTicks);
/// The whole multiples of step from lo to hi.
std::vector<double> ticksWithin(double lo, double hi, double step);
/// The value axis from 0 to a whole step at or above top, with its ticks.
PlotAxis valueAxis(std::string title, double top, int maxTicks);

/// A tick or label number: at most decimals places, without trailing zeros, "0.5" not ".5".
std::string plotNumber(double value, int decimals);
