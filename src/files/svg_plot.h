#pragma once

#include <string>
#include <utility>
#include <vector>

// A line plot as a standalone SVG picture: a white page with a title and caption lines, a
// framed plot area with ticks, grid lines and numbered axes with their labels, one polyline
// per series (clipped to the plot area), a legend beside it when there is more than one
// series, and notes below. Texts are UTF-8.

struct PlotSeries {
  std::string label;
  std::vector<std::pair<double, double>> points;  // (x, y), drawn in this order
  bool emphasised = false;                        // drawn thicker and in black
  bool markers = false;                           // a dot on every point
  std::vector<std::string> pointLabels{};         // a text beside each point, or none
  bool dashed = false;                            // drawn dashed, in the legend too
};

// A point singled out on the plot: a ring and its label beside it.
struct PlotMark {
  double x = 0;
  double y = 0;
  std::string label;
  bool labelBelow = false;  // the label under the point, clear of a mark above it
};

struct Plot {
  std::string title;
  std::vector<std::string> caption;  // lines under the title
  std::string xLabel;                // with its unit, "Time (h)"
  std::string yLabel;
  bool logX = false;  // x on a logarithmic scale (all x above 0)
  // Numbered x ticks of a logarithmic axis; between them unnumbered ticks at every whole
  // multiple of a power of ten.
  std::vector<double> xTicks;
  std::vector<PlotSeries> series;
  std::vector<PlotMark> marks;
  std::vector<std::string> notes;  // lines under the axes
};

/// Where a plot's parts go, in pixels: the picture's size and its plot area.
struct PlotFrame {
  int width = 800;
  int height = 500;
  int left = 80;
  int right = 590;
  int top = 70;
  int bottom = 430;
};

/// The frame of plot: taller for more caption lines and notes, the plot area wider
/// without a legend.
PlotFrame plotFrame(const Plot& plot);

/// Tick values from lo to hi at a step of 1, 2 or 5 times a power of ten, at most about
/// maxTicks of them; lo and hi are rounded out to whole steps first.
std::vector<double> linearTicks(double& lo, double& hi, int maxTicks);

/// The text of a number on a plot: at most 7 significant digits, a zero before the point
/// ("0.75", "12.5", "2000").
std::string svgNumber(double value);

/// The SVG text of plot.
std::string plotSvg(const Plot& plot);
