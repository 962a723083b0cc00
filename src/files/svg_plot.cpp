/*
 * Turns a Plot into the text of a standalone SVG picture. plotSvg takes the extent of the series'
 * points, builds a Scale from the plot's frame and two axes, and appends one piece of SVG after
 * another. Later pieces paint over earlier ones, so the grid comes first, then the curves, the
 * labels and the marks. The drawing helpers keep no state; they read the plot and the Scale, which
 * turns values into pixels. The frame, the legend and the colours rest on rules repeated in
 * several functions, which must change together.
 */
#include "files/svg_plot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Subarea colours that stay apart from each other and from the black of the outlet.
constexpr const char* palette[] = {"#1f77b4", "#ff7f0e", "#2ca02c", "#d62728", "#9467bd",
                                   "#8c564b", "#e377c2", "#7f7f7f", "#bcbd22", "#17becf"};
constexpr int paletteSize = sizeof palette / sizeof palette[0];

// Room above the highest point, as a share of the value range, for its label.
constexpr double headroom = .08;
// Width of a character of the 12-pixel font, enough for digits and most letters.
constexpr double charWidth = 7.2;
// A white outline behind a text keeps it legible where it crosses a line.
constexpr const char* halo = "stroke=\"white\" stroke-width=\"3\" paint-order=\"stroke\"";

// Works byte by byte, which is sound for UTF-8: the bytes of a longer character are never equal to
// one of the four replaced here. The quote is replaced too, so the result also fits inside a
// double-quoted attribute.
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

// Coordinates are rounded to a tenth of a pixel, which keeps the long point lists of the curves
// short.
std::string pixel(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

// An estimate from the character count, not a measurement: "1250" counts as 4 * 7.2 = 28.8 pixels.
// The placing of tick numbers and labels rests on it.
double textWidth(const std::string& text) {
  // UTF-8 continuation bytes take no room of their own.
  return charWidth * static_cast<double>(std::count_if(text.begin(), text.end(), [](char c) {
           // Continuation bytes have the form 10xxxxxx, so a two-byte letter is counted once, by
           // its first byte.
           return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
         }));
}

// A value range and its ticks. lo and hi are plain values even on a logarithmic axis, where both
// must be above 0, and they must differ, since toUnit divides by their distance. toUnit gives 0 at
// lo and 1 at hi, and goes beyond that range for values outside; on a logarithmic axis from 1 to
// 100 the value 10 lands at 0.5.
struct Axis {
  double lo = 0;
  double hi = 1;
  bool log = false;
  std::vector<double> ticks;
  std::vector<double> minorTicks;
  double toUnit(double v) const {
    if (!log) return (v - lo) / (hi - lo);
    return (std::log10(v) - std::log10(lo)) / (std::log10(hi) - std::log10(lo));
  }
};

Axis valueAxis(double lo, double hi, bool fromZero) {
  if (fromZero) lo = std::min(lo, 0.0);
  // Equal ends get a range of 1, so that neither linearTicks nor toUnit meets a zero span.
  if (!(hi > lo)) hi = lo + 1;
  Axis axis;
  // linearTicks widens lo and hi through its references, so it has to run before they are copied
  // into the axis.
  axis.ticks = linearTicks(lo, hi, 8);
  axis.lo = lo;
  axis.hi = hi;
  return axis;
}

// Numbered ticks at the plot's own x ticks; unnumbered ones at the whole multiples of each
// power of ten between them.
Axis logAxis(double lo, double hi, const Plot& plot) {
  Axis axis;
  axis.log = true;
  // A factor leaves the same margin on both sides of a logarithmic axis. It also opens a range
  // around a single x: 10 alone gives 6.67 to 15.
  axis.lo = lo / 1.5;
  axis.hi = hi * 1.5;
  const auto inRange = [&](double tick) { return tick >= axis.lo && tick <= axis.hi; };
  for (double tick : plot.xTicks)
    if (inRange(tick)) axis.ticks.push_back(tick);
  // The order is needed by unique and by the binary search below, and by xTicks, which places the
  // numbers from left to right.
  std::sort(axis.ticks.begin(), axis.ticks.end());
  axis.ticks.erase(std::unique(axis.ticks.begin(), axis.ticks.end()), axis.ticks.end());
  // Starts at the power of ten at or below the low end: from 0.67 it begins at 0.1, and inRange
  // then drops 0.1 to 0.6.
  for (double decade = std::pow(10.0, std::floor(std::log10(axis.lo))); decade <= axis.hi;
       decade *= 10)
    for (int multiple = 1; multiple <= 9; ++multiple) {
      const double tick = multiple * decade;
      if (inRange(tick) && !std::binary_search(axis.ticks.begin(), axis.ticks.end(), tick))
        axis.minorTicks.push_back(tick);
    }
  return axis;
}

// The axes of a plot within its frame, mapping values to pixels.
struct Scale {
  PlotFrame frame;
  Axis x;
  Axis y;
  double xPixel(double value) const {
    return frame.left + x.toUnit(value) * (frame.right - frame.left);
  }
  // SVG y grows downwards, so the low end of the axis sits at frame.bottom. With top 70 and bottom
  // 430 the middle of the axis falls on 250.
  double yPixel(double value) const {
    return frame.bottom - y.toUnit(value) * (frame.bottom - frame.top);
  }
};

// y is the baseline of the text. content is escaped here, but extra goes in as it is and must
// already be valid attributes.
std::string text(double x, double y, const std::string& content, const std::string& extra) {
  return "<text x=\"" + pixel(x) + "\" y=\"" + pixel(y) + "\" " + extra + ">" + escaped(content) +
         "</text>\n";
}

std::string line(double x1, double y1, double x2, double y2, const std::string& style) {
  return "<line x1=\"" + pixel(x1) + "\" y1=\"" + pixel(y1) + "\" x2=\"" + pixel(x2) + "\" y2=\"" +
         pixel(y2) + "\" " + style + "/>\n";
}

// The numbered x ticks; a number that would run into the one before it goes a line lower.
std::string xTicks(const Scale& scale) {
  const PlotFrame& f = scale.frame;
  std::string svg;
  for (double tick : scale.x.minorTicks) {
    const double px = scale.xPixel(tick);
    svg += line(px, f.top, px, f.bottom, "stroke=\"#eeeeee\" stroke-width=\"1\"");
    svg += line(px, f.bottom, px, f.bottom + 3, "stroke=\"black\" stroke-width=\"1\"");
  }
  // The right edge, in pixels, of the last number in each of the two rows; the far negative start
  // lets the first number fit.
  double rowEnds[2] = {-1e9, -1e9};
  for (double tick : scale.x.ticks) {
    const double px = scale.xPixel(tick);
    const std::string number = svgNumber(tick);
    const double half = textWidth(number) / 2;
    const bool fitsFirst = px - half >= rowEnds[0] + 4;
    // The lower row is taken only when the first is too tight and the lower one has room; when
    // neither has, the number stays in the first. For example "100" at pixel 100 ends at 110.8, so
    // a number starting at 109.2 goes lower, as 4 pixels must stay free.
    const int row = !fitsFirst && px - half >= rowEnds[1] + 4 ? 1 : 0;
    rowEnds[row] = px + half;
    svg += line(px, f.top, px, f.bottom, "stroke=\"#dddddd\" stroke-width=\"1\"");
    svg += line(px, f.bottom, px, f.bottom + 6, "stroke=\"black\" stroke-width=\"1\"");
    svg += text(px, f.bottom + 20 + 14 * row, number, "text-anchor=\"middle\"");
  }
  return svg;
}

std::string axes(const Plot& plot, const Scale& scale) {
  const PlotFrame& f = scale.frame;
  std::string svg = xTicks(scale);
  for (double tick : scale.y.ticks) {
    const double py = scale.yPixel(tick);
    svg += line(f.left, py, f.right, py, "stroke=\"#dddddd\" stroke-width=\"1\"");
    svg += line(f.left - 6, py, f.left, py, "stroke=\"black\" stroke-width=\"1\"");
    svg += text(f.left - 10, py + 4, svgNumber(tick), "text-anchor=\"end\"");
  }
  // Drawn after the grid so that the black frame covers the ends of the grey lines.
  svg += "<rect x=\"" + pixel(f.left) + "\" y=\"" + pixel(f.top) + "\" width=\"" +
         pixel(f.right - f.left) + "\" height=\"" + pixel(f.bottom - f.top) +
         "\" fill=\"none\" stroke=\"black\" stroke-width=\"1\"/>\n";
  // Low enough to clear the second row of tick numbers, whose baseline is at bottom + 34.
  svg += text((f.left + f.right) / 2.0, f.bottom + 52, plot.xLabel,
              "text-anchor=\"middle\" font-size=\"14\"");
  const double middle = (f.top + f.bottom) / 2.0;
  // Turned about its own anchor point, so the label reads upwards and stays centred on the height
  // of the plot area.
  svg += "<text x=\"22\" y=\"" + pixel(middle) + "\" text-anchor=\"middle\" font-size=\"14\" " +
         "transform=\"rotate(-90 22 " + pixel(middle) + ")\">" + escaped(plot.yLabel) + "</text>\n";
  return svg;
}

std::string dashStyle(const PlotSeries& series) {
  return series.dashed ? " stroke-dasharray=\"8 5\"" : "";
}

// index counts only the series that are not emphasised, so a black curve uses up no colour. After
// the tenth the palette starts again. seriesLines and legend must count alike, or the legend would
// show the wrong colours.
const char* seriesColour(const PlotSeries& series, int index) {
  return series.emphasised ? "black" : palette[index % paletteSize];
}

std::string seriesLines(const Plot& plot, const Scale& scale) {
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
      svg += pixel(scale.xPixel(series.points[i].first)) + "," +
             pixel(scale.yPixel(series.points[i].second));
    }
    svg += "\"/>\n";
    // The dots belong to the same clipped group as the lines, so they too are cut at the edge of
    // the plot area.
    if (!series.markers) continue;
    for (const auto& [px, py] : series.points)
      svg += "<circle cx=\"" + pixel(scale.xPixel(px)) + "\" cy=\"" + pixel(scale.yPixel(py)) +
             "\" r=\"4\" fill=\"" + colour + "\"/>\n";
  }
  return svg + "</g>\n";
}

// Each point's label centred above it, or below it where it would run into the label
// before it or out of the top of the plot area.
std::string pointLabels(const Plot& plot, const Scale& scale) {
  std::string svg;
  for (const PlotSeries& series : plot.series) {
    // Reset for each series: labels are compared with the one before them in the same series, not
    // with those of other series.
    double lastRight = -1e9, lastBaseline = 0;
    // Stops at the shorter list, so a series without label texts is passed over.
    for (size_t i = 0; i < series.points.size() && i < series.pointLabels.size(); ++i) {
      const double px = scale.xPixel(series.points[i].first);
      const double py = scale.yPixel(series.points[i].second);
      const std::string& label = series.pointLabels[i];
      const double half = textWidth(label) / 2;
      double baseline = py - 9;
      // Two labels meet only when they overlap sideways and their baselines are less than a text
      // height apart; a steep curve can keep both above.
      const bool meets = px - half < lastRight + 2 && std::abs(baseline - lastBaseline) < 14;
      // A label is taken to reach 12 pixels above its baseline. With the top at 70, a point at 85
      // would put its baseline at 76 and its upper edge at 64, so the label moves down to 105.
      if (meets || baseline - 12 < scale.frame.top) baseline = py + 20;
      svg += text(px, baseline, label, std::string("text-anchor=\"middle\" ") + halo);
      lastRight = px + half;
      lastBaseline = baseline;
    }
  }
  return svg;
}

// Each marked point: a white ring on the curve, its label to the right, or to the left
// where the plot area ends; above the point, or under it when the mark asks so.
std::string markedPoints(const Plot& plot, const Scale& scale) {
  std::string svg;
  for (const PlotMark& mark : plot.marks) {
    const double px = scale.xPixel(mark.x);
    const double py = scale.yPixel(mark.y);
    svg += "<circle cx=\"" + pixel(px) + "\" cy=\"" + pixel(py) +
           "\" r=\"5\" fill=\"white\" stroke=\"black\" stroke-width=\"2\"/>\n";
    // The label starts 10 pixels beside the point and must end 4 pixels before the edge: with the
    // edge at 590, a label 100 pixels wide turns left once the point is beyond 476.
    const bool left = px + 10 + textWidth(mark.label) > scale.frame.right - 4;
    // A label above a point near the top is held down at top + 16, inside the plot area.
    const double baseline = mark.labelBelow ? py + 20 : std::max(py - 6, scale.frame.top + 16.0);
    svg += text(left ? px - 10 : px + 10, baseline, mark.label,
                std::string("text-anchor=\"") + (left ? "end" : "start") + "\" " + halo);
  }
  return svg;
}

std::string legend(const Plot& plot, const PlotFrame& frame) {
  // plotFrame uses the same test to give the legend's room to the plot area; the two must agree.
  if (plot.series.size() < 2) return "";
  std::string svg;
  const double left = frame.right + 20;
  double top = frame.top + 10;
  int colourIndex = 0;
  for (const PlotSeries& series : plot.series) {
    const char* colour = seriesColour(series, colourIndex);
    if (!series.emphasised) ++colourIndex;
    const std::string style = "stroke=\"" + std::string(colour) + "\" stroke-width=\"" +
                              (series.emphasised ? "3" : "2") + "\"" + dashStyle(series);
    svg += line(left, top, left + 28, top, style);
    svg += text(left + 36, top + 4, series.label, "");
    top += 20;
  }
  return svg;
}

}  // namespace

PlotFrame plotFrame(const Plot& plot) {
  PlotFrame frame;
  const int captionLines = static_cast<int>(plot.caption.size());
  // The default top has room for one caption line, and each further line moves the plot area down
  // by 16. With three captions and two notes the top is 102, the bottom 462 and the height 462 +
  // 70 + 36 = 568.
  frame.top += 16 * std::max(captionLines - 1, 0);
  frame.bottom = frame.top + 360;
  if (plot.series.size() < 2) frame.right = frame.width - 40;
  frame.height = frame.bottom + 70 + 18 * static_cast<int>(plot.notes.size());
  return frame;
}

// Needs hi above lo and a positive maxTicks. From 0 to 1080 with 8 ticks the power of ten is 100;
// 10.8 steps of 100 are too many, 5.4 steps of 200 fit, and hi becomes 1200. The rounding out
// comes after the choice of step and can add a tick or two.
std::vector<double> linearTicks(double& lo, double& hi, int maxTicks) {
  const double span = hi - lo;
  double step = std::pow(10.0, std::floor(std::log10(span / maxTicks)));
  for (double factor : {1.0, 2.0, 5.0, 10.0}) {
    if (span / (step * factor) <= maxTicks) {
      step *= factor;
      break;
    }
  }
  // The small allowance keeps an end that is already on a step in place: 0.3 / 0.1 comes out just
  // under 3, and floor alone would drop it to 2.
  lo = std::floor(lo / step + 1e-9) * step;
  hi = std::ceil(hi / step - 1e-9) * step;
  std::vector<double> ticks;
  // Each tick is computed from its index rather than by repeated adding, so rounding errors do not
  // build up; the allowance keeps the last tick.
  for (int i = 0; lo + i * step <= hi + step * 1e-9; ++i) ticks.push_back(lo + i * step);
  return ticks;
}

// Seven digits hide the rounding noise of computed ticks, and trailing zeros are dropped. From
// 10000000 on the text turns to exponent form.
std::string svgNumber(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", value);
  return text;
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
  // Without points the infinities are still in place and the test fails; a logarithmic axis then
  // gets 1, because it cannot hold 0.
  if (!(xLo <= xHi)) xLo = xHi = plot.logX ? 1 : 0;
  if (!(yLo <= yHi)) yLo = yHi = 0;
  // The share is taken of the range the axis will show, which includes 0: points from 20 to 500
  // give 500 + .08 * 500 = 540.
  const double yTop = yHi + headroom * (yHi - std::min(yLo, 0.0));
  const Scale scale{plotFrame(plot),
                    plot.logX ? logAxis(xLo, xHi, plot) : valueAxis(xLo, xHi, false),
                    valueAxis(yLo, yTop, true)};
  const PlotFrame& f = scale.frame;

  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(f.width) +
         "\" height=\"" + std::to_string(f.height) + "\" viewBox=\"0 0 " + std::to_string(f.width) +
         " " + std::to_string(f.height) +
         "\" font-family=\"DejaVu Sans, Arial, Helvetica, sans-serif\" font-size=\"12\">\n";
  svg += "<title>" + escaped(plot.title) + "</title>\n";
  svg += "<defs><clipPath id=\"plot-area\"><rect x=\"" + pixel(f.left) + "\" y=\"" + pixel(f.top) +
         "\" width=\"" + pixel(f.right - f.left) + "\" height=\"" + pixel(f.bottom - f.top) +
         "\"/></clipPath></defs>\n";
  svg += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
  svg += text(f.width / 2.0, 28, plot.title, "text-anchor=\"middle\" font-size=\"16\"");
  for (size_t i = 0; i < plot.caption.size(); ++i)
    svg += text(f.width / 2.0, 50 + 16 * static_cast<double>(i), plot.caption[i],
                "text-anchor=\"middle\"");
  svg += axes(plot, scale);
  svg += seriesLines(plot, scale);
  svg += pointLabels(plot, scale);
  svg += markedPoints(plot, scale);
  svg += legend(plot, f);
  // The last note's baseline ends up 14 pixels above the lower edge, as plotFrame adds the same 18
  // pixels per note.
  for (size_t i = 0; i < plot.notes.size(); ++i)
    svg += text(f.left, f.bottom + 74 + 18 * static_cast<double>(i), plot.notes[i], "");
  return svg + "</svg>\n";
}
