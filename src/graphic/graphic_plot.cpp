/*
 * Turns the storms of the shared record into the chart of peak discharge against return period,
 * and supplies the help lines for it. Both the storm count and the chart draw on the same
 * selection, so they agree on which storms exist. Nothing is kept between calls: each chart shows
 * the frequencies and peaks held at that moment.
 */
#include "graphic/graphic_plot.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/blank_trim.h"
#include "platform/number_text.h"
#include "record/shared_data.h"

namespace {

constexpr int stormCount = 7;
constexpr double headroom = 1.15;        // room above the highest point for its label
constexpr double frequencyMargin = 1.5;  // the axis reaches this factor past the storms

// (years, cfs) of the computed storms, in rising frequency: each one with a frequency and
// a rainfall, a peak of 0 (rain below the initial abstraction) too.
std::vector<std::pair<double, double>> stormPoints() {
  std::vector<std::pair<double, double>> points;
  for (int i = 1; i <= stormCount; ++i) {
    const double years = leadingNumber(shared.stormFrequency[i]);
    if (years > 0 && !trimmedBlanks(shared.stormRain[i]).empty())
      points.emplace_back(years, shared.stormPeak[i]);
  }
  // Pairs sort by years and then by cfs. The tick test in frequencyChart, and its use of the first
  // and last point as axis ends, depend on this order.
  std::sort(points.begin(), points.end());
  return points;
}

}  // namespace

int plottedStormCount() { return static_cast<int>(stormPoints().size()); }

Chart frequencyChart() {
  const auto points = stormPoints();
  Chart chart;
  chart.title = "PEAK DISCHARGE AGAINST RETURN PERIOD";
  chart.x.title = "Return period (years)";
  chart.x.logarithmic = true;
  double top = 0;
  for (const auto& [years, cfs] : points) {
    // Two storms of 10 years give two points but one tick; comparing with the last tick is enough
    // because the points are sorted.
    if (chart.x.ticks.empty() || chart.x.ticks.back() != years) {
      chart.x.ticks.push_back(years);
      chart.x.tickLabels.push_back(plotNumber(years, 2));
    }
    top = std::max(top, cfs);
  }
  // A logarithmic axis needs limits above 0, which dividing a positive frequency keeps. Storms of
  // 3 and 100 years give 2 to 150, and a single storm still gets an axis of some width.
  chart.x.lo = points.empty() ? 1 : points.front().first / frequencyMargin;
  chart.x.hi = points.empty() ? 100 : points.back().first * frequencyMargin;
  chart.y = valueAxis("Peak discharge (cfs)", top * headroom, 6);

  PlotSeries line;
  line.points = points;
  line.ink = PlotInk::primary;
  line.mark = 250;
  PlotSeries storms;
  storms.label = "Storm peak";
  storms.points = points;
  storms.joined = false;
  storms.ink = PlotInk::marker;
  storms.layer = 1;
  for (const auto& point : points)
    storms.pointLabels.push_back(plotNumber(std::round(point.second), 0));
  chart.series = {storms, line};
  chart.keys = {{"Esc", "Return"}, {"F1", "Help"}};
  return chart;
}

std::vector<std::string> frequencyPlotHelp() {
  return {
      "              >>>>> HELP for the Peak Discharge Plot <<<<<",
      "",
      "The plot shows the peak discharge (cfs) of every storm of the last",
      "compute against its return period (years).  The return period is drawn",
      "on a logarithmic scale whose ticks are the storms' own frequencies; each",
      "storm's point is marked and labelled with its peak discharge, and a line",
      "joins the points.  The peaks include the pond and swamp adjustment.",
      "",
      "<F1>           This help.",
      "<Esc>          Back to the input screen.",
  };
}
