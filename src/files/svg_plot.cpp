#include "files/svg_plot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Subarea colours that stay apart from each other and from the black of the outlet.
constexpr const char* palette[] = {"#1f77b4", "#ff7f0e", "#2ca02c", "#d62728", "#9467bd",
                                   "#8c564b", "#e377c2", "#7f7f7f", "#bcbd22", "#17becf"};
constexpr int paletteSize = sizeof palette / sizeof palette[0];

// Return periods (years) engineers read a frequency axis by.
constexpr double logTickValues[] = {1, 2, 5, 10, 25, 50, 100, 200, 500, 1000, 2000, 5000, 10000};

std::string escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string pixel(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

std::string tickText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", value);
  return text;
}

struct Axis {
  double lo = 0;
  double hi = 1;
  bool log = false;
  std::vector<double> ticks;
  double toUnit(double v) const {
    if (!log) return (v - lo) / (hi - lo);
    return (std::log10(v) - std::log10(lo)) / (std::log10(hi) - std::log10(lo));
  }
};

Axis valueAxis(double lo, double hi, bool fromZero) {
  if (fromZero) lo = std::min(lo, 0.0);
  if (!(hi > lo)) hi = lo + 1;
  Axis axis;
  axis.ticks = linearTicks(lo, hi, 8);
  axis.lo = lo;
  axis.hi = hi;
  return axis;
}

// Ticks at the usual return periods; where fewer than two of them fall in the range
// (storms close together), at the plotted values themselves.
Axis logAxis(double lo, double hi, const Plot& plot) {
  Axis axis;
  axis.log = true;
  axis.lo = lo / 1.5;
  axis.hi = hi * 1.5;
  for (double tick : logTickValues)
    if (tick >= axis.lo && tick <= axis.hi) axis.ticks.push_back(tick);
  if (axis.ticks.size() >= 2) return axis;
  axis.ticks.clear();
  for (const PlotSeries& series : plot.series)
    for (const auto& point : series.points) axis.ticks.push_back(point.first);
  std::sort(axis.ticks.begin(), axis.ticks.end());
  axis.ticks.erase(std::unique(axis.ticks.begin(), axis.ticks.end()), axis.ticks.end());
  return axis;
}

double xPixel(const Axis& axis, double x) {
  return plotLeft + axis.toUnit(x) * (plotRight - plotLeft);
}

double yPixel(const Axis& axis, double y) {
  return plotBottom - axis.toUnit(y) * (plotBottom - plotTop);
}

std::string text(double x, double y, const std::string& content, const char* extra) {
  return "<text x=\"" + pixel(x) + "\" y=\"" + pixel(y) + "\" " + extra + ">" + escaped(content) +
         "</text>\n";
}

std::string line(double x1, double y1, double x2, double y2, const char* style) {
  return "<line x1=\"" + pixel(x1) + "\" y1=\"" + pixel(y1) + "\" x2=\"" + pixel(x2) + "\" y2=\"" +
         pixel(y2) + "\" " + style + "/>\n";
}

std::string axes(const Plot& plot, const Axis& x, const Axis& y) {
  std::string svg;
  for (double tick : x.ticks) {
    const double px = xPixel(x, tick);
    svg += line(px, plotTop, px, plotBottom, "stroke=\"#dddddd\" stroke-width=\"1\"");
    svg += line(px, plotBottom, px, plotBottom + 6, "stroke=\"black\" stroke-width=\"1\"");
    svg += text(px, plotBottom + 20, tickText(tick), "text-anchor=\"middle\"");
  }
  for (double tick : y.ticks) {
    const double py = yPixel(y, tick);
    svg += line(plotLeft, py, plotRight, py, "stroke=\"#dddddd\" stroke-width=\"1\"");
    svg += line(plotLeft - 6, py, plotLeft, py, "stroke=\"black\" stroke-width=\"1\"");
    svg += text(plotLeft - 10, py + 4, tickText(tick), "text-anchor=\"end\"");
  }
  svg += "<rect x=\"" + pixel(plotLeft) + "\" y=\"" + pixel(plotTop) + "\" width=\"" +
         pixel(plotRight - plotLeft) + "\" height=\"" + pixel(plotBottom - plotTop) +
         "\" fill=\"none\" stroke=\"black\" stroke-width=\"1\"/>\n";
  svg += text((plotLeft + plotRight) / 2.0, plotBottom + 45, plot.xLabel,
              "text-anchor=\"middle\" font-size=\"14\"");
  const double middle = (plotTop + plotBottom) / 2.0;
  svg += "<text x=\"22\" y=\"" + pixel(middle) + "\" text-anchor=\"middle\" font-size=\"14\" " +
         "transform=\"rotate(-90 22 " + pixel(middle) + ")\">" + escaped(plot.yLabel) + "</text>\n";
  return svg;
}

std::string dashStyle(const PlotSeries& series) {
  return series.dashed ? " stroke-dasharray=\"8 5\"" : "";
}

// Each mark: a ring on its point and its text above it, to the right (to the left near the
// right edge), kept below the top of the plot area.
std::string marks(const Plot& plot, const Axis& x, const Axis& y) {
  std::string svg;
  for (const PlotMark& mark : plot.marks) {
    const double px = xPixel(x, mark.x);
    const double py = yPixel(y, mark.y);
    svg += "<circle cx=\"" + pixel(px) + "\" cy=\"" + pixel(py) +
           "\" r=\"5\" fill=\"none\" stroke=\"black\" stroke-width=\"1.5\"/>\n";
    const bool nearRight = px > plotRight - 170;
    svg += text(nearRight ? px - 8 : px + 8, std::max(py - 8, plotTop + 14.0), mark.text,
                nearRight ? "text-anchor=\"end\"" : "");
  }
  return svg;
}

const char* seriesColour(const PlotSeries& series, int index) {
  return series.emphasised ? "black" : palette[index % paletteSize];
}

std::string seriesLines(const Plot& plot, const Axis& x, const Axis& y) {
  std::string svg = "<g clip-path=\"url(#plot-area)\" fill=\"none\">\n";
  int colourIndex = 0;
  for (const PlotSeries& series : plot.series) {
    const char* colour = seriesColour(series, colourIndex);
    if (!series.emphasised) ++colourIndex;
    svg += "<polyline stroke=\"" + std::string(colour) + "\" stroke-width=\"" +
           (series.emphasised ? "3" : "1.5") + "\" stroke-linejoin=\"round\"" + dashStyle(series) +
           " points=\"";
    for (size_t i = 0; i < series.points.size(); ++i) {
      if (i > 0) svg += ' ';
      svg += pixel(xPixel(x, series.points[i].first)) + "," +
             pixel(yPixel(y, series.points[i].second));
    }
    svg += "\"/>\n";
    if (!series.markers) continue;
    for (const auto& [px, py] : series.points)
      svg += "<circle cx=\"" + pixel(xPixel(x, px)) + "\" cy=\"" + pixel(yPixel(y, py)) +
             "\" r=\"4\" fill=\"" + colour + "\"/>\n";
  }
  return svg + "</g>\n";
}

std::string legend(const Plot& plot) {
  std::string svg;
  const double left = plotRight + 20;
  double top = plotTop + 10;
  int colourIndex = 0;
  for (const PlotSeries& series : plot.series) {
    const char* colour = seriesColour(series, colourIndex);
    if (!series.emphasised) ++colourIndex;
    const std::string style = "stroke=\"" + std::string(colour) + "\" stroke-width=\"" +
                              (series.emphasised ? "3" : "2") + "\"" + dashStyle(series);
    svg += line(left, top, left + 28, top, style.c_str());
    svg += text(left + 36, top + 4, series.label, "");
    top += 20;
  }
  return svg;
}

}  // namespace

std::vector<double> linearTicks(double& lo, double& hi, int maxTicks) {
  const double span = hi - lo;
  double step = std::pow(10.0, std::floor(std::log10(span / maxTicks)));
  for (double factor : {1.0, 2.0, 5.0, 10.0}) {
    if (span / (step * factor) <= maxTicks) {
      step *= factor;
      break;
    }
  }
  lo = std::floor(lo / step + 1e-9) * step;
  hi = std::ceil(hi / step - 1e-9) * step;
  std::vector<double> ticks;
  for (int i = 0; lo + i * step <= hi + step * 1e-9; ++i) ticks.push_back(lo + i * step);
  return ticks;
}

std::string plotSvg(const Plot& plot) {
  double xLo = INFINITY, xHi = -INFINITY, yLo = INFINITY, yHi = -INFINITY;
  for (const PlotSeries& series : plot.series) {
    for (const auto& [x, y] : series.points) {
      xLo = std::min(xLo, x);
      xHi = std::max(xHi, x);
      yLo = std::min(yLo, y);
      yHi = std::max(yHi, y);
    }
  }
  if (!(xLo <= xHi)) xLo = xHi = plot.logX ? 1 : 0;
  if (!(yLo <= yHi)) yLo = yHi = 0;
  const Axis x = plot.logX ? logAxis(xLo, xHi, plot) : valueAxis(xLo, xHi, false);
  const Axis y = valueAxis(yLo, yHi, true);

  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(plotWidth) +
         "\" height=\"" + std::to_string(plotHeight) + "\" viewBox=\"0 0 " +
         std::to_string(plotWidth) + " " + std::to_string(plotHeight) +
         "\" font-family=\"DejaVu Sans, Arial, Helvetica, sans-serif\" font-size=\"12\">\n";
  svg += "<title>" + escaped(plot.title) + "</title>\n";
  svg += "<defs><clipPath id=\"plot-area\"><rect x=\"" + pixel(plotLeft) + "\" y=\"" +
         pixel(plotTop) + "\" width=\"" + pixel(plotRight - plotLeft) + "\" height=\"" +
         pixel(plotBottom - plotTop) + "\"/></clipPath></defs>\n";
  svg += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
  svg += text(plotWidth / 2.0, 28, plot.title, "text-anchor=\"middle\" font-size=\"16\"");
  svg += text(plotWidth / 2.0, 50, plot.subtitle, "text-anchor=\"middle\"");
  svg += axes(plot, x, y);
  svg += seriesLines(plot, x, y);
  svg += marks(plot, x, y);
  svg += legend(plot);
  return svg + "</svg>\n";
}
