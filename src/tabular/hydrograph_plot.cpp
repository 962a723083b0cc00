/*
 * Gathers the computed hydrographs of the shared record and arranges them as a chart for the plot
 * code to draw. tableHydrographs collects the outlet and subarea curves, addExactOutlet can append
 * to the outlet list, and hydrographChart then fits the axes to those curves and turns them into
 * layered series. The record's times and flows must already be computed when the curves are
 * collected.
 */
#include "tabular/hydrograph_plot.h"

#include <algorithm>
#include <cmath>

#include "hydrology/composite.h"
#include "platform/blank_trim.h"
#include "record/shared_data.h"

namespace {

constexpr int compositeRow = 11;
constexpr double headroom = 1.12;   // room above the highest curve for its label
constexpr double exactStep = 0.02;  // hours between the drawn points of the exact curve
constexpr uint8_t exactMark = 249;  // the exact curve's mark without colour, a small dot

std::vector<std::pair<double, double>> tableCurve(int row) {
  std::vector<std::pair<double, double>> points;
  // Times and flows are 1-based. A count of zero gives an empty curve, which timeAxis and seriesOf
  // both test for before they touch a point.
  for (int t = 1; t <= shared.hydroTimeCount; ++t)
    points.emplace_back(shared.hydroTime[t], shared.hydroFlow[row][t]);
  return points;
}

PlotSeries seriesOf(const HydrographCurve& curve, int layer) {
  PlotSeries series;
  series.label = curve.label;
  series.points = curve.points;
  series.ink = curve.ink;
  series.mark = curve.mark;
  series.layer = layer;
  if (curve.legendOnly) {
    series.joined = false;
    series.mark = ' ';
  }
  if (curve.markPeak && !curve.points.empty()) {
    // max_element returns the first of equal maxima, so a flat peak is labelled at its earliest
    // hour.
    const auto peak =
        std::max_element(curve.points.begin(), curve.points.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    series.peakLabel = peakText(peak->second, peak->first);
  }
  return series;
}

PlotAxis timeAxis(const HydrographPlot& plot) {
  PlotAxis axis;
  axis.title = "Time (hours)";
  bool any = false;
  for (const auto* curves : {&plot.outlet, &plot.subareas})
    for (const HydrographCurve& curve : *curves) {
      if (curve.points.empty()) continue;
      // The ends are enough because points rise in time: curves over 11 to 20 h and 12 to 26 h
      // give an axis of 11 to 26 h.
      axis.lo = any ? std::min(axis.lo, curve.points.front().first) : curve.points.front().first;
      axis.hi = any ? std::max(axis.hi, curve.points.back().first) : curve.points.back().first;
      any = true;
    }
  // A range without width, say a single time of 12 h, becomes 12 to 13 h so that the tick step is
  // not taken from zero.
  if (!(axis.hi > axis.lo)) axis.hi = axis.lo + 1;
  axis.ticks = ticksWithin(axis.lo, axis.hi, roundStep(axis.hi - axis.lo, 10));
  return axis;
}

double highestFlow(const HydrographPlot& plot) {
  double top = 0;
  for (const auto* curves : {&plot.outlet, &plot.subareas})
    for (const HydrographCurve& curve : *curves)
      for (const auto& point : curve.points) top = std::max(top, point.second);
  return top;
}

}  // namespace

HydrographPlot tableHydrographs() {
  HydrographPlot plot;
  HydrographCurve outlet;
  outlet.label = "Outlet";
  outlet.points = tableCurve(compositeRow);
  outlet.markPeak = true;
  plot.outlet.push_back(outlet);
  // Rows 1 to count are read as the named ones, which needs named rows without gaps;
  // tabularComputeRefusal turns gaps away.
  const int count = namedSubareaCount();
  for (int k = 1; k <= count; ++k) {
    HydrographCurve subarea;
    subarea.label = "Subarea " + shared.subareaName[k];
    subarea.points = tableCurve(k);
    subarea.ink = seriesInk(k);
    // The ten marks repeat: subarea 1 takes the plus sign, 10 the tilde, and an eleventh would
    // take the plus sign again.
    subarea.mark = static_cast<uint8_t>(subareaMarks[(k - 1) % 10]);
    plot.subareas.push_back(subarea);
  }
  return plot;
}

void addExactOutlet(HydrographPlot& plot, const ExactOutlet& exact) {
  HydrographCurve curve;
  if (!exact.available || shared.hydroTimeCount < 1) {
    curve.label = "No exact hydrograph for type " + trimmedBlanks(shared.tabRainType);
    curve.legendOnly = true;
    plot.outlet.push_back(curve);
    return;
  }
  // The label is set before any range test, so a peak outside the table's times is still named in
  // the legend.
  curve.label = "Outlet, exact: " + peakText(exact.peak.flow, exact.peak.hour);
  curve.ink = PlotInk::secondary;
  curve.mark = exactMark;
  curve.beneath = true;
  const double first = shared.hydroTime[1];
  const double last = shared.hydroTime[shared.hydroTimeCount];
  // Each hour is computed from first, so rounding errors do not add up. From 11.0 to 11.1 h the
  // loop gives 11.00 to 11.08; the tolerance keeps a rounded 11.1 out, because the last time is
  // appended separately below.
  for (int i = 0; first + i * exactStep < last - 1e-9; ++i) {
    const double hour = first + i * exactStep;
    curve.points.emplace_back(hour, hydrology::flowAtHour(exact.outlet, hour));
  }
  curve.points.emplace_back(last, hydrology::flowAtHour(exact.outlet, last));
  // The peak itself, which may fall between the drawn points.
  if (exact.peak.hour > first && exact.peak.hour < last) {
    const std::pair<double, double> peak{exact.peak.hour, exact.peak.flow};
    // Pairs compare by hour first, so the peak lands in time order and the curve still rises in
    // time for timeAxis.
    curve.points.insert(std::upper_bound(curve.points.begin(), curve.points.end(), peak), peak);
  }
  plot.outlet.push_back(curve);
}

Chart hydrographChart(const HydrographPlot& plot, int selected) {
  Chart chart;
  chart.title = "OUTLET HYDROGRAPH AND SUBAREA CONTRIBUTIONS";
  chart.x = timeAxis(plot);
  chart.y = valueAxis("Discharge (cfs)", highestFlow(plot) * headroom, 6);
  for (const HydrographCurve& curve : plot.outlet)
    chart.series.push_back(seriesOf(curve, curve.beneath ? 0 : 1));
  for (std::size_t k = 0; k < plot.subareas.size(); ++k) {
    const bool shown = static_cast<int>(k) == selected;
    // Layer 2 puts the selected subarea above the table's outlet curve on layer 1; the other
    // subareas share layer 0 with the exact curve. A selection outside the list emphasises none.
    PlotSeries series = seriesOf(plot.subareas[k], shown ? 2 : 0);
    series.emphasised = shown;
    chart.series.push_back(series);
  }
  chart.keys = {{"Esc", "Return"}, {"F1", "Help"}};
  if (plot.subareas.size() > 1) chart.keys.push_back({"PgDn PgUp", "Subarea drawn on top"});
  return chart;
}

std::string peakText(double cfs, double hours) {
  return plotNumber(std::round(cfs), 0) + " cfs at " + plotNumber(hours, 2) + " h";
}

std::vector<std::string> hydrographPlotHelp() {
  return {
      "               >>>>> HELP for the Hydrograph Plot <<<<<",
      "",
      "The plot shows the composite hydrograph at the watershed outlet over the",
      "whole time range of the results table, and the contribution of every",
      "subarea to it.  Discharge (cfs) is drawn against time (hours); each cell",
      "holds two points.  The outlet peak is marked and labelled with its",
      "discharge and time.",
      "",
      "Beneath it, in a colour of its own (without colours in dots), the exact",
      "outlet hydrograph: the tables' model at each subarea's own Tc, travel",
      "time and Ia/P; the legend gives its peak (types I, IA, II, III only).",
      "",
      "Each subarea has its own colour, or without colours its own mark; the",
      "legend names them.  One subarea at a time is drawn over the outlet",
      "curve and stands out in the legend.",
      "",
      "<PgDn> <PgUp>  Draw the next or the previous subarea on top (the arrow",
      "               keys do the same).",
      "<F1>           This help.",
      "<Esc>          Back to the results table as it was.",
  };
}
