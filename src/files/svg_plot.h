#pragma once

#include <string>
#include <utility>
#include <vector>

// A line plot as a standalone SVG picture: a white page with a title, a framed plot
// area with ticks, grid lines and numbered axes with their labels, one polyline per
// series (clipped to the plot area) and a legend beside it. Texts are UTF-8.

struct PlotSeries {
  std::string label;
  std::vector<std::pair<double, double>> points;  // (x, y), drawn in this order
  bool emphasised = false;                        // drawn thicker and in black
  bool markers = false;                           // a dot on every point
  bool dashed = false;                            // drawn dashed, in the legend too
};

/// A point picked out on the plot: a ring around it and its text beside it.
struct PlotMark {
  double x = 0;
  double y = 0;
  std::string text;
};

struct Plot {
  std::string title;
  std::string subtitle;
  std::string xLabel;  // with its unit, "Time (h)"
  std::string yLabel;
  bool logX = false;  // x on a logarithmic scale (all x above 0)
  std::vector<PlotSeries> series;
  std::vector<PlotMark> marks;
};

/// Size of the picture and of its plot area, in pixels.
constexpr int plotWidth = 800;
constexpr int plotHeight = 500;
constexpr int plotLeft = 80;
constexpr int plotRight = 590;
constexpr int plotTop = 70;
constexpr int plotBottom = 430;

/// Tick values from lo to hi at a step of 1, 2 or 5 times a power of ten, at most about
/// maxTicks of them; lo and hi are rounded out to whole steps first.
std::vector<double> linearTicks(double& lo, double& hi, int maxTicks);

/// The SVG text of plot.
std::string plotSvg(const Plot& plot);
